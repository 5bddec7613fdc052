/*
 * Measures how deep the brackets of a text nest in one pass, without recursion.
 */
#include "platform/json.h"

namespace platform {

bool IsNestedWithin(std::string_view text, int mostDepth) {
  int depth = 0;
  bool isInText = false;
  bool isEscaped = false;
  for (const char each : text) {
    if (isInText) {
      if (isEscaped) {
        // The byte after a backslash is skipped, so \" does not end the string and brackets in it
        // stay uncounted.
        isEscaped = false;
      } else if (each == '\\') {
        isEscaped = true;
      } else if (each == '"') {
        isInText = false;
      }
    } else if (each == '"') {
      isInText = true;
    } else if (each == '[' || each == '{') {
      if (++depth > mostDepth) return false;
    } else if (each == ']' || each == '}') {
      --depth;
    }
  }
  return true;
}

}  // namespace platform
