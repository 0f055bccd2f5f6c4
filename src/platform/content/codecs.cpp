/*
 * Reads JSON into the plain field types. A value that does not fit is reported through the reader
 * and not stored. Numbers, alone or inside vectors and bounds, pass one template that checks their
 * kind, range and wholeness.
 */
#include "platform/content/codecs.h"

#include <limits>

namespace {

template <class T>
void ReadNumber(T& value, const Json& json, Reader& reader) {
  double number = json.Number();
  bool whole = std::is_integral_v<T>;
  // The largest int64_t becomes 2^63 as a double, one more than the type can hold, so the limit is
  // set lower.
  double limit = std::same_as<T, int64_t> ? 9e18 : static_cast<double>(std::numeric_limits<T>::max());
  // An int field takes 3.0 but neither 2.5 nor 2147483648.
  if (!json.IsNumber() || std::abs(number) > limit || (whole && number != std::floor(number))) {
    return reader.Expected(whole ? "a whole number" : "a number", json);
  }
  value = static_cast<T>(number);
}

/// Reads the leading components; the others stay as they are.
template <class V>
void ReadVector(V& vector, const Json& json, Reader& reader) {
  const auto& items = json.Items();
  // A Vec3 takes two or three numbers, so [1, 2] sets x and y and leaves z alone.
  if (items.size() < 2 || std::ssize(items) > V::length()) return reader.Expected("[x, y]", json);
  for (size_t i = 0; i < items.size(); ++i) ReadNumber(vector[i], items[i], reader);
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, Reader& reader) {
  if (!json.IsBool()) return reader.Expected("true or false", json);
  value = json.Bool();
}

void Codec<std::string>::Read(std::string& value, const Json& json, Reader& reader) {
  if (!json.IsText()) return reader.Expected("a text", json);
  value = json.Text();
}

void Codec<Color>::Read(Color& value, const Json& json, Reader& reader) {
  std::optional<Color> color = ParseColor(json.Text());
  if (!color) return reader.Expected("a colour such as \"#ff8800\" or \"#ff880080\"", json);
  value = *color;
}

void Codec<int>::Read(int& value, const Json& json, Reader& reader) { ReadNumber(value, json, reader); }
void Codec<int64_t>::Read(int64_t& value, const Json& json, Reader& reader) { ReadNumber(value, json, reader); }
void Codec<float>::Read(float& value, const Json& json, Reader& reader) { ReadNumber(value, json, reader); }
void Codec<double>::Read(double& value, const Json& json, Reader& reader) { ReadNumber(value, json, reader); }
void Codec<Vec2>::Read(Vec2& value, const Json& json, Reader& reader) { ReadVector(value, json, reader); }
void Codec<Vec3>::Read(Vec3& value, const Json& json, Reader& reader) { ReadVector(value, json, reader); }
void Codec<Json>::Read(Json& value, const Json& json, Reader&) { value = json; }

void Codec<Bounds>::Read(Bounds& value, const Json& json, Reader& reader) {
  if (json.Items().size() != 4) return reader.Expected("[left, bottom, right, top]", json);
  // The first two numbers go to min and the others to max: [0, 1, 4, 5] gives min (0, 1) and max
  // (4, 5).
  for (int i = 0; i < 4; ++i) ReadNumber((i < 2 ? value.min : value.max)[i % 2], json.Items()[i], reader);
}
