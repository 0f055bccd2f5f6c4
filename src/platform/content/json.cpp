/*
 * Turns JSON text into Json values and back, with the nlohmann library doing the parsing and
 * writing. Parse and ToString each go through one of the two Convert overloads, which rebuild the
 * value level by level. Edit and Append first replace a value that is not yet a map or a list, so
 * list items and map members never exist side by side in one value.
 */
#include "platform/content/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Parsed = nlohmann::ordered_json;
// Convert recurses once per level, so this bounds the stack a parsed text can use. The parser's
// callback throws beyond it, before any conversion starts, and Parse turns that into its error.
constexpr int kDeepest = 100;

Json Convert(const Parsed& parsed) {
  if (parsed.is_boolean()) return parsed.get<bool>();
  if (parsed.is_number()) return parsed.get<double>();
  if (parsed.is_string()) return parsed.get<std::string>();
  Json json;
  if (parsed.is_array()) {
    json = Json::NewList();
    for (const Parsed& item : parsed) json.Append(Convert(item));
  } else if (parsed.is_object()) {
    json = Json::NewMap();
    for (const auto& member : parsed.items()) json.Edit(member.key()) = Convert(member.value());
  }
  return json;
}

Parsed Convert(const Json& json) {
  if (json.IsBool()) return json.Bool();
  if (json.IsText()) return json.Text();
  if (json.IsNumber()) {
    double number = json.Number();
    // Numbers are held as doubles, which are exact for whole values in this range, so 3.0 is
    // written as 3 and 2.5 stays 2.5. NaN and infinity fail the test and skip the integer cast,
    // which would be undefined for them.
    bool whole = std::abs(number) < 9e15 && number == std::floor(number);
    return whole ? Parsed(static_cast<int64_t>(number)) : Parsed(number);
  }
  Parsed parsed = json.IsList() ? Parsed::array() : json.IsMap() ? Parsed::object() : Parsed();
  for (const Json& item : json.Items()) parsed.push_back(Convert(item));
  for (const auto& [key, value] : json.Members()) parsed[key] = Convert(value);
  return parsed;
}

}  // namespace

Json::Json() = default;
// A bool shares number_ as 0 or 1, and kind_ alone tells it from a number.
Json::Json(bool value) : kind_(Kind::Bool), number_(value) {}
Json::Json(int value) : Json(static_cast<double>(value)) {}
Json::Json(int64_t value) : Json(static_cast<double>(value)) {}
Json::Json(double value) : kind_(Kind::Number), number_(value) {}
Json::Json(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json Json::NewList() {
  Json json;
  json.kind_ = Kind::List;
  return json;
}

Json Json::NewMap() {
  Json json;
  json.kind_ = Kind::Map;
  return json;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  auto limitDepth = [](int depth, Parsed::parse_event_t, Parsed&) {
    return depth <= kDeepest ? true : throw std::length_error("nested too deep");
  };
  try {
    return Convert(Parsed::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

// Invalid UTF-8 in a text is written as the replacement character; the library's default would
// throw here.
std::string Json::ToString() const { return Convert(*this).dump(-1, ' ', false, Parsed::error_handler_t::replace); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null serves every miss, so chained lookups such as json["a"]["b"] work even when
  // "a" is absent.
  static const Json kAbsent;
  auto member = std::ranges::find(members_, key, &Member::key);
  return member == members_.end() ? kAbsent : member->value;
}

bool Json::Has(std::string_view key) const { return std::ranges::find(members_, key, &Member::key) != members_.end(); }

Json& Json::Edit(std::string_view key) {
  if (!IsMap()) *this = NewMap();
  auto member = std::ranges::find(members_, key, &Member::key);
  // The reference points into a vector: adding another member to this same map may move it.
  return member != members_.end() ? member->value : members_.emplace_back(Member{std::string(key), {}}).value;
}

void Json::Erase(std::string_view key) {
  std::erase_if(members_, [&](const Member& member) { return member.key == key; });
}

void Json::Append(Json item) {
  if (!IsList()) *this = NewList();
  items_.push_back(std::move(item));
}
