#pragma once

#include <string>
#include <vector>

/// A balance: a row of `resources`. Change it through ResourcesData.
struct DBResourceInfo {
  int resid = 0;
  std::string res_name;
  std::string display_name;
  int amount = 0;
  int capacity = 0;
  /// The worth of one unit, in hundredths of a buck.
  int bucks_value = 0;
  std::string challenge_time_info;
  std::string challenge_time_stamp;
  /// In the coins' row: values that other files mirror, as "key,value;key,value" (ResourcesData::LedgerEntry).
  std::string c3;
  std::string c4, c5;

  static DBResourceInfo Create(int primaryKey);
  static std::vector<DBResourceInfo> All();
  static void DeleteDatabase(int primarykey);

  /// Answers the new row's resid.
  int InsertIntoDatabase() const;
  /// Inserts the row under the record's own resid.
  void InsertIntoDataBaseByPK() const;
  void UpdateDatabase() const;
  std::string CsvOfMyValues() const;
};
