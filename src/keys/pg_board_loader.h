#pragma once

#include "engine/scene/object.h"

/// The key board's two templates.
struct PgBoardSO {
  Template pgBoardPrefab;
  Template keyIconPrefab;

  static PgBoardSO Load();
};

class PgBoardLoader {
 public:
  static PgBoardLoader Instance() { return {}; }

  /// `parent` lies in a canvas and fills the screen. While a board is open, that one is answered.
  Object& GetPgBoard(Object& parent) const;
  Object& GetKeyIconPrefab(Object& parent) const { return Instantiate(PgBoardSO::Load().keyIconPrefab, &parent); }
};
