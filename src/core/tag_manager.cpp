/*
 * Defines the getters and the table of defaults by including remote_switches.inc once for each,
 * with a different macro. Every getter reads through ReadText, which asks the hook only when
 * Unsafe() is false.
 */
#include "core/tag_manager.h"

#include "core/core_hooks.h"
#include "core/delimited_text.h"

namespace TagManager {
namespace {

Text ReadText(std::string_view key, std::string_view builtIn) {
  return Unsafe() ? Text(builtIn) : CoreHooks::Instance().remoteValue(key);
}

// While the service is not ready the text is empty, which does not parse and so yields the
// built-in number.
Int ReadInt(std::string_view key, int builtIn) { return TryParseInt(ReadText(key, "")).value_or(builtIn); }

Flag ReadFlag(std::string_view key, int builtIn) { return ReadInt(key, builtIn) == 1; }

IntList ReadIntList(std::string_view key, std::string_view builtIn) {
  if (auto remote = TryParseInts(ReadText(key, builtIn), ",")) return *remote;
  // One bad piece rejects the whole remote list. The built-in text must parse, since value()
  // throws otherwise.
  return TryParseInts(builtIn, ",").value();
}

constexpr Default kDefaults[]{
#define REMOTE_SWITCH(Kind, Getter, stem, key, value) {KEY_##stem, VALUE_##stem},
#include "core/remote_switches.inc"
#undef REMOTE_SWITCH
};

}  // namespace

// The kind's name picks the reader, so a new kind needs a Read function of that name.
#define REMOTE_SWITCH(Kind, Getter, stem, key, value) \
  Kind Getter() { return Read##Kind(KEY_##stem, VALUE_##stem); }
#include "core/remote_switches.inc"
#undef REMOTE_SWITCH

std::string Default::AsText() const {
  const int* number = std::get_if<int>(&value);
  return number ? std::to_string(*number) : std::string(std::get<std::string_view>(value));
}

std::span<const Default> Defaults() { return kDefaults; }

bool IsInitiated() {
  const auto& isReady = CoreHooks::Instance().isRemoteConfigReady;
  // Calling an unset function would throw, so unset counts as not ready.
  return isReady && isReady();
}

bool IsNull() { return !CoreHooks::Instance().remoteValue; }

// When this is false, remoteValue is set and ReadText can call it.
bool Unsafe() { return IsNull() || !IsInitiated(); }

}  // namespace TagManager
