#include "platform/online/utilities.h"

#include <muParser.h>
#include <openssl/sha.h>
#include <unicode/dcfmtsym.h>

#include "platform/core.h"

std::optional<double> EvaluateFormula(const std::string& formula, std::map<std::string, double> parameters) {
  try {
    mu::Parser parser;
    for (auto& [name, value] : parameters) parser.DefineVar(name, &value);
    parser.SetExpr(formula);
    double result = parser.Eval();
    return std::isfinite(result) ? std::optional(result) : std::nullopt;
  } catch (const mu::ParserError&) {
    return std::nullopt;
  }
}

std::string Sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> CurrencySymbol(std::string_view isoCode) {
  using Symbols = icu::DecimalFormatSymbols;
  int count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (const icu::Locale& locale : std::span(locales, count)) {
    UErrorCode status = U_ZERO_ERROR;
    Symbols symbols(locale, status);
    std::string code, symbol;
    if (!*locale.getCountry() || symbols.getSymbol(Symbols::kIntlCurrencySymbol).toUTF8String(code) != isoCode)
      continue;
    return symbols.getSymbol(Symbols::kCurrencySymbol).toUTF8String(symbol);
  }
  return std::nullopt;
}
