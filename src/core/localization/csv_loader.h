#pragma once

#include <map>
#include <string>
#include <string_view>

using TextTable = std::map<std::string, std::string, std::less<>>;

/// Reads the table of translations: a row for each key, a column for each language.
class CSVLoader {
 public:
  std::string csvFile;

  void LoadCSV();
  /// Whether a header cell contains the name, in any case.
  bool CheckAvailableLanguage(std::string_view attributeID) const;
  /// The first column whose header contains exactly that text; empty when there is none. A key's first row wins.
  TextTable GetDictionaryValues(std::string_view attributeID) const;
};

std::string ToLower(std::string_view text);
