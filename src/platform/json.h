#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

/// Deeper than any file of the game nests, and shallow enough that no text costs more than one look at its bytes.
inline constexpr int kMostJsonDepth = 64;

/// Whether no array or object of the text lies more than `mostDepth` deep. It looks at the brackets only, so it answers
/// for any text, JSON or not.
bool IsNestedWithin(std::string_view text, int mostDepth = kMostJsonDepth);

/// Every JSON text that the game reads from a file or a server is parsed here. A text that is no JSON, or that nests
/// deeper than `kMostJsonDepth`, answers a discarded value; reading a member or a type of it then throws, as for any
/// value of the wrong kind.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
  if (!IsNestedWithin(text)) return Json(Json::value_t::discarded);
  return Json::parse(text, nullptr, false);
}

}  // namespace platform
