#pragma once

#include <string>

/// A place where lands and farms stand: a row of `screens`.
struct DBScreenInfo {
  int screenid = 0;
  std::string screen_name;
  int back_decorid = 0;
  int last_fed = 0, last_cleaned = 0, last_tapped = 0, last_loved = 0;

  static DBScreenInfo Create(int pk);
  static void DeleteDatabase(int pk);

  /// Answers the new row's screenid; the record keeps its own.
  int InsertIntoDatabase() const;
  void UpdateDatabase() const;
};
