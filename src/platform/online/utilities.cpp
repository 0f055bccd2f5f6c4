/*
 * Wraps muParser, OpenSSL and ICU in free functions that share no state and need no order of
 * calls. Input that cannot be evaluated, decoded or matched gives an empty optional, while
 * `SecureRandom` throws when OpenSSL supplies no bytes.
 */
#include "platform/online/utilities.h"

#include <muParser.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <unicode/dcfmtsym.h>

#include "platform/core.h"

std::optional<double> EvaluateFormula(const std::string& formula, std::map<std::string, double> parameters) {
  try {
    mu::Parser parser;
    // The parser keeps the address, not the value, so the loop must bind by reference to the map,
    // which outlives `Eval`.
    for (auto& [name, value] : parameters) parser.DefineVar(name, &value);
    parser.SetExpr(formula);
    double result = parser.Eval();
    return std::isfinite(result) ? std::optional(result) : std::nullopt;
  } catch (const mu::ParserError&) {
    return std::nullopt;
  }
}

int SecureRandom(int min, int top) {
  if (top <= min) return min;
  // Unsigned subtraction holds even the span from INT32_MIN to INT32_MAX. For a die, 1 to 7, the
  // span is 6 and the limit 4294967292: the four draws from there up are repeated, and a draw of 8
  // gives 1 + 8 % 6 = 3.
  uint32_t span = static_cast<uint32_t>(top) - static_cast<uint32_t>(min), draw = 0;
  // Draws above the last whole multiple of the span are thrown back, so that every value is as likely.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  do {
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&draw), sizeof draw) != 1)
      throw std::runtime_error("no secure random source");
  } while (draw >= limit);
  return static_cast<int>(static_cast<uint32_t>(min) + draw % span);
}

std::string Sha256(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus the closing zero that OpenSSL
  // writes: 4 bytes need 9, and 4 / 3 * 4 + 5 is 9.
  std::vector<unsigned char> text(bytes.size() / 3 * 4 + 5);
  int length = EVP_EncodeBlock(text.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::vector<unsigned char> bytes(text.size() + 3);
  int length =
      EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // "QQ==" decodes to 3 bytes, of which 1 is real. A failure is -1 and stays negative after the
  // subtraction.
  length -= text.ends_with("==") ? 2 : text.ends_with('=');  // the padding is decoded too
  return length < 0 ? std::nullopt : std::optional(std::string(bytes.begin(), bytes.begin() + length));
}

std::optional<std::string> CurrencySymbol(std::string_view isoCode) {
  using Symbols = icu::DecimalFormatSymbols;
  int count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (const icu::Locale& locale : std::span(locales, count)) {
    UErrorCode status = U_ZERO_ERROR;
    Symbols symbols(locale, status);
    // `toUTF8String` appends, so both strings must start empty for each locale.
    std::string code, symbol;
    if (!*locale.getCountry() || symbols.getSymbol(Symbols::kIntlCurrencySymbol).toUTF8String(code) != isoCode)
      continue;
    return symbols.getSymbol(Symbols::kCurrencySymbol).toUTF8String(symbol);
  }
  return std::nullopt;
}
