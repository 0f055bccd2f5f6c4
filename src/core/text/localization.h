#pragma once

#include "core/store/stored.h"

/// Every text that the game shows, by key. The table is the resource "Localization", baked from content/text/.
namespace Localization {

inline constexpr StoredText kStoredLanguage{"Language", "English"};
/// Raised when the language or the table changes.
inline Signal<> onLocalize;

/// A key that the table lacks gives itself; an empty cell gives the first language's text.
std::string Get(std::string_view key);
std::string Get(std::string_view key, const std::string& language);
bool Exists(std::string_view key);
/// A name to put into a sentence: its words are held on one line.
std::string Name(std::string_view key);
/// Translates each [key] in square brackets, or else the whole text.
std::string GetWithFormat(const std::string& text);

/// Puts the arguments in place of {0}, {1} and so on.
template <class... Args>
std::string Format(std::string_view key, const Args&... arguments) {
  std::string text = Get(key);
  [[maybe_unused]] int index = 0;
  ((text = ReplaceAll(text, fmt::format("{{{}}}", index++), fmt::format("{}", arguments))), ...);
  return text;
}

/// The stored one, or the table's first when the table lacks that.
const std::string& language();
/// Stores it. One that the table lacks is ignored.
void SetLanguage(const std::string& name);
const std::vector<std::string>& knownLanguages();

/// Reads a table whose first row names the languages, in place of the present one or merged into it.
bool LoadCSV(std::string_view text, bool merge = false);
/// Installs a table of one language, from lines of "key = text".
void Set(const std::string& languageName, std::string_view flatTable);
void Reload();
/// Overrides a key in every language; an empty text takes that back.
void ReplaceKey(const std::string& key, const std::string& text);
void ClearReplacements();

/// Logs an error for each text with a broken placeholder or colour tag.
void Testlanguage();
/// For `Validate` hooks.
void RequireKey(Validator& validator, const std::string& key);

}  // namespace Localization
