#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Compound values travel as delimited text: "2,20;1,5", "8001-1,8002-0".

/// The pieces between separators, empty ones too: an empty text has one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);

/// Strictly a 32-bit decimal integer, with an optional sign and optional white space around it.
std::optional<int> TryParseInt(std::string_view text);
/// Throws std::invalid_argument where TryParseInt answers none.
int ParseInt(std::string_view text);
/// A finite decimal number with a point, whatever the locale.
std::optional<float> TryParseFloat(std::string_view text);
/// None unless every piece, empty ones too, is an integer.
std::optional<std::vector<int>> TryParseInts(std::string_view text, std::string_view separator);
