#pragma once

#include "platform/engine.h"

/// Reads text tables. In any cell, a backslash and an n stand for a line break.
class ByteReader {
 public:
  explicit ByteReader(std::string_view text) : rest_(text) {}

  bool canRead() const { return !rest_.empty(); }
  std::optional<std::string> ReadLine(bool skipEmptyLines = true);
  /// The cells of the next record. A quoted cell may hold commas, doubled quotes and line ends.
  std::optional<std::vector<std::string>> ReadCSV();
  /// Lines of "key = text"; those that start with "//" are comments.
  std::map<std::string, std::string> ReadDictionary();

 private:
  std::string_view rest_;
};
