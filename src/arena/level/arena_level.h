#pragma once

class GameManager;

/// Builds the world of level 0: the showcase behind the start screen, both arenas, and the stages of the closing
/// scenes.
GameManager& AddArena();

// Its parts, each of which fills its fields of the manager.
void AddShowcase(GameManager& game);
void AddBeachWorld(GameManager& game);
void AddUnderWaterWorld(GameManager& game);
void AddEndStages(GameManager& game);
void AddSlideStage(GameManager& game);
