/*
 * Turns the source text of an enum into matching lists of names and values, both searched from the
 * front, so of two names with one value the first is given back.
 */
#include "platform/content/enums.h"

#include <algorithm>

#include "platform/base/strings.h"

EnumTable::EnumTable(std::string_view source) {
  int value = 0;
  for (const std::string& entry : Split(source, ',')) {
    std::vector<std::string> sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    if (sides.size() > 1) {
      // For "D, C, B = 5, Best = B" the values are 0, 1, 5 and 5.
      std::optional<int> earlier = ValueOf(Trim(sides[1]));
      value = earlier ? *earlier : std::stoi(sides[1], nullptr, 0);
    }
    names.emplace_back(Trim(sides[0]));
    values.push_back(value++);
  }
}

std::string EnumTable::NameOf(int value) const {
  auto found = std::ranges::find(values, value);
  return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  auto found = std::ranges::find(names, name);
  return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}
