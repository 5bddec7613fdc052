#pragma once

// Both need the creature factory, which level 0 makes.
void BuildGulpfinLevel();
void BuildReefbiteLevel();
