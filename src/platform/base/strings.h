#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Lowers ASCII letters only.
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
/// The whole text as a number, blanks round it aside.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);
/// ` (did you mean "x"?)` with the name nearest to the mistyped one; empty when there are no names.
std::string DidYouMean(std::string_view mistyped, const std::vector<std::string>& names);
