#pragma once

#include "engine/scene/object.h"

/// The key board's two templates.
struct PgBoardSO {
  Template pgBoardPrefab;
  Template keyIconPrefab;

  static PgBoardSO Load();
  Object& GetPgBoardPanel(Object& parent) const { return Instantiate(pgBoardPrefab, &parent); }
  Object& GetKeyIconPrefab(Object& parent) const { return Instantiate(keyIconPrefab, &parent); }
};

class PgBoardLoader {
 public:
  static PgBoardLoader Instance() { return {}; }

  /// `parent` lies in a canvas and fills the screen. While a board is open, that one is answered.
  Object& GetPgBoard(Object& parent) const;
  Object& GetKeyIconPrefab(Object& parent) const { return PgBoardSO::Load().GetKeyIconPrefab(parent); }
};
