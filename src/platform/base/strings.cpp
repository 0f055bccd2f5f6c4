/*
 * Works on UTF-8 bytes and hands the harder Unicode work to ICU. The number parsers share one
 * template, which trims the text first and accepts it only when it is used up to its end. The name
 * suggestion lowers both sides before it counts the edits between them.
 */
#include "platform/base/strings.h"

#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace {

// Keeps one row of the table: row[i] is the cost of turning the part of a read so far into the
// first i bytes of b. From "ab" to "b" the row goes 0 1, then 1 1, then 2 1, so the answer is 1.
size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i <= b.size(); ++i) {
      size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])});
      diagonal = row[i];
      row[i] = best;
    }
  }
  return row.back();
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus sign but no plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1.5" read as an int stops at the point, so end falls short. The last test turns down "inf"
  // and "nan", which from_chars accepts for a double.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
  return upper;
}

std::string ReplaceAll(std::string text, std::string_view old, std::string_view replacement) {
  // Going on after the replacement keeps it from being searched again, so "a" can become "aa". An
  // empty old would match everywhere, so it changes nothing.
  for (size_t at = 0; !old.empty() && (at = text.find(old, at)) != text.npos; at += replacement.size()) {
    text.replace(at, old.size(), replacement);
  }
  return text;
}

char32_t TakeLetter(std::string_view& text) {
  int used = 0, length = static_cast<int>(std::min<size_t>(text.size(), U8_MAX_LENGTH));
  UChar32 letter;
  U8_NEXT_OR_FFFD(text.data(), used, length, letter);
  text.remove_prefix(used);
  return letter;
}

std::string ToUtf8(char32_t letter) {
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, letter);
  return {bytes, length};
}

std::u16string ToUtf16(std::string_view text) {
  icu::UnicodeString wide = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
  return {wide.getBuffer(), static_cast<size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
  std::string narrow;
  return icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(narrow);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  size_t first = text.find_first_not_of(kBlanks);
  // The result points into the caller's bytes and must not outlive them.
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Reaching text.size() gives the empty piece after a final separator: "a," makes "a" and "".
  for (size_t start = 0; start <= text.size();) {
    size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return Parse<int64_t>(text); }
std::optional<double> ParseNumber(std::string_view text) { return Parse<double>(text); }

std::string DidYouMean(std::string_view mistyped, const std::vector<std::string>& names) {
  auto distance = [lower = ToLower(mistyped)](const std::string& name) { return EditDistance(lower, ToLower(name)); };
  auto nearest = std::ranges::min_element(names, {}, distance);
  return nearest == names.end() ? "" : " (did you mean \"" + *nearest + "\"?)";
}
