#pragma once

#include <string>
#include <vector>

/// How hard one element hits another: a row of `element_factor`.
struct DBElementFactor {
  int eleid = 0;
  /// The attacker's.
  int elementid1 = 0;
  /// The defender's.
  int elementid2 = 0;
  double factor = 0;
  std::string c1, c2, c3, c4, c5;

  /// The catalogue's last row for an attacker and a defender; without one the factor is 1.
  static DBElementFactor Create(int pk1, int pk2);
  void Show() const;

  // The rest works on the player file's table of the same name.

  /// The eleid of the last row in which the element attacks strongly, or 0.
  static int IntstrongElementOfElement(int pk);
  static int WeakElementOfElement(int pk);
  /// The catalogue's record of each pair listed there.
  static std::vector<DBElementFactor> GetAllElementFactorsdatabase();
  static void DeleteDatabase(int pk);
  /// Answers the new row's eleid.
  int InsertIntoDatabase() const;
  void UpdateDatabase() const;
};
