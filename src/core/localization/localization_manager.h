#pragma once

#include <optional>
#include <vector>

#include "core/localization/csv_loader.h"

/// The texts of the device's language, read once. A key is its English wording, and answers itself when it has no row.
class LocalizationManager {
 public:
  LocalizationManager() { Initialized(); }
  static LocalizationManager& getInstance();

  TextTable valueMap;
  /// The column in use, in lower case.
  std::string localeLanguage;
  /// The device language's English name.
  std::string currentLanguageCode;

  /// Arabic comes reversed, ready for a renderer that writes from left to right.
  std::string getLocalizedString(std::string_view key) const;
  static std::string getLocalizedStringForNumber(std::string_view key) { return std::string(key); }
  /// Turns each "%@" into {0}, {1}, ... and drops every other opening brace.
  static std::string getParseAbleString(std::string_view value);

  bool init();
  /// Adds the texts of "localization.plist", where the package has one, in English if it lacks the language.
  void PopulateValue();
  void PopulateValue(std::string_view plist);
  void setEnglishAsLocalLanguage() { localeLanguage = "english"; }

 private:
  void Initialized();

  CSVLoader csvLoader;
};

inline std::string Localize(std::string_view key) { return LocalizationManager::getInstance().getLocalizedString(key); }

/// Joins the pieces of a sentence with blanks, so that they read in the order given: from the right in Arabic.
std::string Sentence(std::vector<std::string> pieces);

/// A second lookup, by a chosen language instead of the device's.
class LocalizationSystem {
 public:
  enum class Language { English, French, Japanese };

  Language language = Language::French;

  void Init();
  std::optional<std::string> GetLocalisedValue(std::string_view key);

 private:
  TextTable localisedEN;
  TextTable localisedFR;
  bool isInit = false;
};
