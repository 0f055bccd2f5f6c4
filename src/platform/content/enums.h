#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An enum whose names are known at run time: `ENUM(Rank, D, C, B = 5, Best = B);`
/// A value is an integer literal or an earlier name. Inside a class, use NESTED_ENUM.
#define ENUM(Name, ...)                                                            \
  enum class Name { __VA_ARGS__ };                                                 \
  [[maybe_unused]] constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

#define NESTED_ENUM(Name, ...)                                                            \
  enum class Name { __VA_ARGS__ };                                                        \
  [[maybe_unused]] friend constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  static_assert(true)

template <class E>
concept NamedEnum = requires(E value) { EnumSource(value); };

struct EnumTable {
  explicit EnumTable(std::string_view source);
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

  std::vector<std::string> names;
  std::vector<int> values;
};

template <NamedEnum E>
const EnumTable& TableOf() {
  static const EnumTable table(EnumSource(E{}));
  return table;
}

/// The first name with that value, or else the number.
template <NamedEnum E>
std::string NameOf(E value) {
  return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  std::optional<int> value = TableOf<E>().ValueOf(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order declared.
template <NamedEnum E>
std::vector<E> ValuesOf() {
  std::vector<E> values;
  for (int value : TableOf<E>().values) values.push_back(static_cast<E>(value));
  return values;
}
