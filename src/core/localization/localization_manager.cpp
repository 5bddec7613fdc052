/*
 * Finds the texts for the device's language and shapes them for display. Constructing the manager
 * loads the table, settles the language and fills valueMap, which getLocalizedString then
 * searches; PopulateValue can add entries but replaces none. LocalizationSystem keeps its own
 * English and French tables, loaded at the first lookup.
 */
#include "core/localization/localization_manager.h"

#include <fmt/format.h>

#include "core/delimited_text.h"
#include "engine/scene/engine.h"
#include "platform/files.h"

namespace {

/// Character by character; the bytes of each keep their order.
std::string Reversed(std::string_view utf8) {
  std::string reversed;
  // Walks backwards. A byte of the form 10xxxxxx continues a character, so the walk goes on to the
  // character's first byte and then copies it whole.
  for (size_t end = utf8.size(), start = end; start-- > 0;) {
    if ((utf8[start] & 0xC0) == 0x80) continue;
    reversed += utf8.substr(start, end - start);
    end = start;
  }
  return reversed;
}

/// The text of the next element of that name, after which `xml` then begins.
std::optional<std::string_view> TakeElement(std::string_view& xml, const std::string& name) {
  const size_t open = xml.find("<" + name + ">");
  // If the opening tag is missing, the search starts at npos and fails too, so one test covers
  // both tags.
  const size_t close = xml.find("</" + name + ">", open);
  if (close == std::string_view::npos) return {};

  // The 2 counts the angle brackets: the text of "<key>" starts 5 characters after the tag does.
  const size_t start = open + name.size() + 2;
  const std::string_view text = xml.substr(start, close - start);
  xml.remove_prefix(close);
  return text;
}

}  // namespace

LocalizationManager& LocalizationManager::getInstance() { return ProcessState<LocalizationManager>(); }

// Reads everything again, which also drops the entries that PopulateValue added.
bool LocalizationManager::init() {
  Initialized();
  return true;
}

void LocalizationManager::Initialized() {
  csvLoader.LoadCSV();
  // Set first, so that English remains when the table lacks the device's language.
  setEnglishAsLocalLanguage();
  currentLanguageCode = TheDevice().Language();
  // This check ignores case but the column search below does not, so a column is found only if its
  // header has the name in lower case.
  if (csvLoader.CheckAvailableLanguage(currentLanguageCode)) localeLanguage = ToLower(currentLanguageCode);
  valueMap = csvLoader.GetDictionaryValues(localeLanguage);
}

std::string LocalizationManager::getLocalizedString(std::string_view key) const {
  const auto found = valueMap.find(key);
  if (found == valueMap.end()) return std::string(key);
  return localeLanguage == "arabic" ? Reversed(found->second) : found->second;
}

std::string LocalizationManager::getParseAbleString(std::string_view value) {
  std::string result;
  // Starts at -1 because no placeholder precedes the first piece: "%@ beats %@" splits into "", "
  // beats " and "", and becomes "{0} beats {1}".
  for (int index = -1; std::string piece : Split(value, "%@")) {
    if (index >= 0) result += "{" + std::to_string(index) + "}";
    // Erasing from the piece, not from the result, spares the braces of the placeholders.
    std::erase(piece, '{');
    result += piece;
    ++index;
  }
  return result;
}

void LocalizationManager::PopulateValue() {
  if (const auto file = platform::FindAsset("localization.plist"))
    PopulateValue(platform::ReadFile(*file).value_or(""));
}

void LocalizationManager::PopulateValue(std::string_view plist) {
  const auto findLanguage = [&] { return plist.find("<key>" + localeLanguage + "</key>"); };
  // Changes localeLanguage itself, so the search below looks for English. If that is missing too,
  // nothing is left to read and no entry is added.
  if (findLanguage() == std::string_view::npos) setEnglishAsLocalLanguage();
  plist.remove_prefix(std::min(findLanguage(), plist.size()));

  std::string_view pairs = TakeElement(plist, "dict").value_or("");
  while (const auto key = TakeElement(pairs, "key")) valueMap.emplace(*key, TakeElement(pairs, "string").value_or(""));
}

std::string Sentence(std::vector<std::string> pieces) {
  // Each Arabic text is already reversed by itself; reversing the order of the pieces as well
  // makes the whole line run from the right.
  if (LocalizationManager::getInstance().localeLanguage == "arabic") std::ranges::reverse(pieces);
  return fmt::to_string(fmt::join(pieces, " "));
}

void LocalizationSystem::Init() {
  CSVLoader loader;
  loader.LoadCSV();
  localisedEN = loader.GetDictionaryValues("en");
  localisedFR = loader.GetDictionaryValues("fr");
  isInit = true;
}

std::optional<std::string> LocalizationSystem::GetLocalisedValue(std::string_view key) {
  if (!isInit) Init();
  // Japanese has no table and answers the key itself, while a key missing from the other tables
  // gives none.
  if (language == Language::Japanese) return std::string(key);

  const TextTable& table = language == Language::French ? localisedFR : localisedEN;
  const auto found = table.find(key);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}
