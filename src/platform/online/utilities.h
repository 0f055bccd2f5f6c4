// Small services that libraries provide.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The value of an arithmetic formula such as "100 * level ^ 2". Nothing when it is malformed or not finite.
std::optional<double> EvaluateFormula(const std::string& formula, std::map<std::string, double> parameters = {});
/// As 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// From `min` up to but without `top`, drawn from the system's secure source rather than the game's seeded one.
int SecureRandom(int min, int top);
std::optional<std::string> FromBase64(std::string_view text);
/// The symbol that a country with that currency writes, such as "€" for "EUR".
std::optional<std::string> CurrencySymbol(std::string_view isoCode);
