/*
 * Keeps the translations as one text and builds a map from key to text for one language. LoadCSV
 * must run first. The first line decides the column; then each line that reaches this column, the
 * header included, gives an entry.
 */
#include "core/localization/csv_loader.h"

#include <algorithm>
#include <vector>

#include "core/delimited_text.h"
#include "engine/resources/resources.h"

namespace {

constexpr char lineSeperator = '\n';
constexpr char surround = '"';
constexpr std::string_view fieldSeparator = "\",\"";

std::string_view HeaderOf(std::string_view table) { return table.substr(0, table.find(lineSeperator)); }

// Strips blanks and quotes in front, but quotes and carriage returns behind, so blanks at the end
// stay. When nothing is left to keep, npos + 1 is 0 and the cell is empty.
std::string Trimmed(std::string_view cell) {
  cell.remove_prefix(std::min(cell.find_first_not_of(" \""), cell.size()));
  return std::string(cell.substr(0, cell.find_last_not_of("\r\"") + 1));
}

/// A comma splits when an even number of quotes follows it.
std::vector<std::string> CellsOf(std::string_view line) {
  std::vector<std::string> cells;
  // Holds the quotes still ahead. In "a","b,c" the first comma has two ahead and splits; the
  // second has one and stays in its cell.
  auto quotesLeft = std::ranges::count(line, surround);
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == surround) --quotesLeft;
    if (line[i] != ',' || quotesLeft % 2) continue;
    cells.push_back(Trimmed(line.substr(start, i - start)));
    start = i + 1;
  }
  cells.push_back(Trimmed(line.substr(start)));
  return cells;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  // Only ASCII letters change, so the bytes of other UTF-8 characters pass through intact.
  for (char& letter : lower) letter += letter >= 'A' && letter <= 'Z' ? 'a' - 'A' : 0;
  return lower;
}

// Without the resource the table is empty, and lookups by a language name find no column.
void CSVLoader::LoadCSV() { csvFile = Resources::LoadText("Localization").value_or(""); }

bool CSVLoader::CheckAvailableLanguage(std::string_view attributeID) const {
  return ToLower(HeaderOf(csvFile)).find(ToLower(attributeID)) != std::string::npos;
}

TextTable CSVLoader::GetDictionaryValues(std::string_view attributeID) const {
  const auto headers = Split(HeaderOf(csvFile), fieldSeparator);
  // The outermost headers keep a quote at one end, which a search for contained text tolerates.
  const auto names = [&](const std::string& header) { return header.find(attributeID) != std::string::npos; };
  const size_t column = std::ranges::find_if(headers, names) - headers.begin();
  if (column == headers.size()) return {};

  TextTable values;
  for (const std::string& line : SplitNonEmpty(csvFile, {&lineSeperator, 1})) {
    // A row too short for the column is left out.
    if (const auto cells = CellsOf(line); cells.size() > column) values.emplace(cells.front(), cells[column]);
  }
  return values;
}
