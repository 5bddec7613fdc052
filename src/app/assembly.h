#pragma once

class UIManager;

/// Connects every signal and hook by which lower code reaches higher or sideways code.
void ConnectFloors();
void DefineLevels();
/// Gives the hub the template of each of its panels.
void FillPanelTable(UIManager& hub);
