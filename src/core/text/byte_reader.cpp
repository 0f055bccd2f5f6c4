/*
 * Consumes a text from the front, line by line; records and key-value entries are both built on
 * the line reader.
 */
#include "core/text/byte_reader.h"

namespace {
std::string WithLineBreaks(std::string_view text) { return ReplaceAll(std::string(text), "\\n", "\n"); }
}  // namespace

std::optional<std::string> ByteReader::ReadLine(bool skipEmptyLines) {
  while (skipEmptyLines && canRead() && static_cast<unsigned char>(rest_[0]) < ' ') rest_.remove_prefix(1);
  if (!canRead()) return std::nullopt;
  std::string line(rest_.substr(0, rest_.find_first_of("\r\n")));
  // Takes one character of the line end; the "\n" of a "\r\n" falls to the next call's skipping.
  // The minimum covers a last line without an end.
  rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
  return line;
}

std::optional<std::vector<std::string>> ByteReader::ReadCSV() {
  std::vector<std::string> cells(1);
  bool inQuotes = false, wasQuoted = false;
  do {
    std::optional<std::string> line = ReadLine(!inQuotes);
    if (!line) return std::nullopt;
    if (inQuotes) cells.back() += '\n';
    for (size_t i = 0; i < line->size(); ++i) {
      char letter = (*line)[i];
      // At the last letter, i + 1 reads the string's terminating zero. Inside quotes a doubled
      // quote adds one and skips the other: "a""b" gives a"b.
      if (letter == '"' && !(inQuotes && (*line)[i + 1] == '"')) {
        inQuotes = !inQuotes;
        wasQuoted = true;
      } else if (letter == ',' && !inQuotes) {
        cells.emplace_back();
        wasQuoted = false;
      } else {
        cells.back() += letter;
        i += letter == '"';
      }
    }
  } while (inQuotes);
  // A trailing comma adds no cell, but a quoted empty one stays.
  if (cells.back().empty() && !wasQuoted) cells.pop_back();
  for (std::string& cell : cells) cell = WithLineBreaks(cell);
  return cells;
}

std::map<std::string, std::string> ByteReader::ReadDictionary() {
  std::map<std::string, std::string> entries;
  while (std::optional<std::string> line = ReadLine()) {
    size_t equals = line->find('=');
    // Also skips lines without "=" and those with nothing after it, such as "key=".
    if (line->starts_with("//") || equals == 0 || equals >= line->size() - 1) continue;
    entries[std::string(Trim(line->substr(0, equals)))] = WithLineBreaks(Trim(line->substr(equals + 1)));
  }
  return entries;
}
