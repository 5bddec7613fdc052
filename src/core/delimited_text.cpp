/*
 * Splits delimited text and reads numbers strictly. The integer and float readers share one
 * template, which trims blanks and demands that all the rest be a number. They answer none on bad
 * input, and ParseInt turns that into an exception.
 */
#include "core/delimited_text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and fails
  // instead of passing as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Both tests are needed: "99999999999" overflows an int and sets the error, while "12x" gives 12
  // but stops before the end.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 for ever, so the whole text becomes one piece.
  while (!separator.empty()) {
    const size_t at = text.find(separator);
    if (at == text.npos) break;
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
  auto pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

int ParseInt(std::string_view text) {
  if (const auto number = TryParseInt(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not an integer", text));
}

std::optional<float> TryParseFloat(std::string_view text) {
  const auto number = TryParse<float>(text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::vector<int>> TryParseInts(std::string_view text, std::string_view separator) {
  std::vector<int> numbers;
  // An empty text has one empty piece, so it answers none, not an empty list.
  for (const std::string& piece : Split(text, separator)) {
    const auto number = TryParseInt(piece);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}
