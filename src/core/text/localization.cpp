/*
 * Holds one table of texts, a row for each key and a column for each language, and answers lookups
 * from the current column. The first access loads it from resources; a CSV or a flat list can
 * replace it later. Both ways of filling it end in the same step, which picks the column from the
 * stored language and then tells listeners. Overrides are kept apart from the table, so they
 * outlive a reload.
 */
#include "core/text/localization.h"

#include <regex>

#include "core/text/byte_reader.h"

namespace {

struct Table {
  std::vector<std::string> languages;
  std::unordered_map<std::string, std::vector<std::string>> rows;
  size_t column = 0;

  /// The number of languages when there is no such one.
  size_t ColumnOf(const std::string& language) const {
    return std::ranges::find(languages, language) - languages.begin();
  }

  size_t ColumnOrFirst(const std::string& language) const {
    if (ColumnOf(language) < languages.size()) return ColumnOf(language);
    Log::Warning("Language not found: {:.40}", language);
    return 0;
  }
};

Table table;
bool localizationHasBeenSet = false;
std::map<std::string, std::string, std::less<>> replacements;

Table& Loaded() {
  if (!localizationHasBeenSet) Localization::Reload();
  return table;
}

// Overrides win over the table. A merge that adds a language leaves the rows it does not mention
// shorter than the language list, hence the check of `column`; texts[0] relies on rows being
// filled with at least one text.
std::string Lookup(std::string_view key, size_t column) {
  if (auto replaced = replacements.find(key); replaced != replacements.end()) return replaced->second;
  auto row = table.rows.find(std::string(key));
  if (row == table.rows.end()) return std::string(key);
  const std::vector<std::string>& texts = row->second;
  return column < texts.size() && !texts[column].empty() ? texts[column] : texts[0];
}

void Installed() {
  // Must come before language(), which goes through Loaded(): with the flag unset, that would
  // start Reload and replace the table just filled.
  localizationHasBeenSet = true;
  table.column = table.ColumnOrFirst(Localization::kStoredLanguage.Get());
  SetTextLanguage(Localization::language());
  Localization::onLocalize();
}

// Strips what is correct and looks for remains: "<color=red>Hi {0}</color>" leaves "Hi ", while
// "{4}" keeps its braces. A colour tag inside another leaves the outer one behind and fails.
bool IsWellFormed(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[0-3]\})"), kColored("<color=[^<>]+>([^<>]*)</color>", std::regex::icase);
  std::string rest = std::regex_replace(std::regex_replace(text, kPlaceholder, ""), kColored, "$1");
  return rest.find_first_of("{}") == rest.npos && rest.find("</") == rest.npos &&
         ToLower(rest).find("color=") == rest.npos;
}

}  // namespace

namespace Localization {

void Reload() {
  // The last case below does not pass through Installed, so without this each later access would
  // try to load again.
  localizationHasBeenSet = true;
  Ref whole = Content::LoadResource<TextAsset>("Localization");
  if (whole && LoadCSV(whole->text)) return;
  if (Ref flat = Content::LoadResource<TextAsset>(kStoredLanguage.Get())) return Set(kStoredLanguage.Get(), flat->text);
  Log::Warning("No localization data present");
  table = {{"English"}};
}

bool LoadCSV(std::string_view text, bool merge) {
  ByteReader reader(text);
  std::vector<std::string> header = reader.ReadCSV().value_or(std::vector<std::string>());
  // Checked before the table is touched, so a text without languages leaves the present one in
  // place.
  if (header.size() < 2) return false;
  table = merge ? Loaded() : Table();
  for (const std::string& name : std::span(header).subspan(1)) {
    if (table.ColumnOf(name) == table.languages.size()) table.languages.push_back(name);
  }
  while (std::optional<std::vector<std::string>> cells = reader.ReadCSV()) {
    if (cells->size() < 2 || cells->front().empty()) continue;
    std::vector<std::string>& texts = table.rows[cells->front()];
    // Without merging, a repeated key starts from an empty row, so the later one wins whole. With
    // merging, columns that the new text lacks keep their old cells.
    if (!merge && !std::exchange(texts, {}).empty())
      Log::Warning("Localization key '{}' is already present", cells->front());
    texts.resize(table.languages.size());
    // Columns go by name, as a merged header may differ: with English and French loaded, a header
    // of key and French puts cell 1 into column 1. Cells beyond the header are ignored.
    for (size_t i = 1; i < std::min(cells->size(), header.size()); ++i) texts[table.ColumnOf(header[i])] = (*cells)[i];
  }
  Installed();
  return true;
}

void Set(const std::string& languageName, std::string_view flatTable) {
  table = {{languageName}};
  for (const auto& [key, text] : ByteReader(flatTable).ReadDictionary()) table.rows[key] = {text};
  // Stored before Installed, which picks the column by this value.
  kStoredLanguage.Set(languageName);
  Installed();
}

std::string Get(std::string_view key) { return Lookup(key, Loaded().column); }
std::string Get(std::string_view key, const std::string& language) {
  return Lookup(key, Loaded().ColumnOrFirst(language));
}
// A key also passes when the table has only its " Mobile" form; overrides do not count.
bool Exists(std::string_view key) {
  const Table& loaded = Loaded();
  return loaded.rows.contains(std::string(key) + " Mobile") || loaded.rows.contains(std::string(key));
}
std::string Name(std::string_view key) { return ReplaceAll(Get(key), " ", "\u00a0"); }  // with no-break spaces

std::string GetWithFormat(const std::string& text) {
  std::string result;
  size_t done = 0;
  // "Pay [COIN] now" becomes "Pay ", the text of COIN and " now". `done` stays 0 when there is no
  // complete pair, and the whole text is then taken as a key.
  for (size_t open, close; (close = text.find(']', open = text.find('[', done))) != text.npos; done = close + 1) {
    result += text.substr(done, open - done) + Get(text.substr(open + 1, close - open - 1));
  }
  return done == 0 ? Get(text) : result + text.substr(done);
}

// The left side is evaluated first, so `column` is read after any loading.
const std::string& language() { return knownLanguages()[table.column]; }
const std::vector<std::string>& knownLanguages() { return Loaded().languages; }

void SetLanguage(const std::string& name) {
  if (Loaded().ColumnOf(name) == table.languages.size()) return Log::Warning("Language not found: {:.40}", name);
  kStoredLanguage.Set(name);
  Installed();
}

void ReplaceKey(const std::string& key, const std::string& text) {
  replacements[key] = text;
  if (text.empty()) replacements.erase(key);
}

void ClearReplacements() { replacements.clear(); }

void Testlanguage() {
  for (const auto& [key, texts] : Loaded().rows) {
    for (const std::string& text : texts) {
      if (!IsWellFormed(text)) Log::Error("Localize Error {}    {}", text, key);
    }
  }
}

void RequireKey(Validator& validator, const std::string& key) {
  if (Exists(key)) return;
  std::vector<std::string> keys;
  // The table can be read directly here because Exists has already loaded it.
  for (const auto& row : table.rows) keys.push_back(row.first);
  validator.Fail(fmt::format("no text \"{}\"{}", key, DidYouMean(key, keys)));
}

}  // namespace Localization
