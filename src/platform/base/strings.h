#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view old, std::string_view replacement);
/// Takes the first letter off a UTF-8 text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeLetter(std::string_view& text);
std::string ToUtf8(char32_t letter);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
/// The whole text as a number, blanks round it aside.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// ` (did you mean "x"?)` with the name nearest to the mistyped one; empty when there are no names.
std::string DidYouMean(std::string_view mistyped, const std::vector<std::string>& names);
