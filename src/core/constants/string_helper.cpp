/*
 * Turns numbers, colours and item kinds into text, each function working from its arguments alone.
 */
#include "core/constants/string_helper.h"

// Works on the absolute value and puts the sign back last: -1234.5 becomes "1234.50", "1,234.50",
// "1,234.5" and then "-1,234.5".
std::string StringHelper::StringPretty(double number) {
  std::string text = fmt::format("{:.2f}", std::round(std::abs(number) * 100) / 100);
  // Commas go in from right to left, so an insertion doesn't shift the places still to come. The
  // test at > 0 keeps a comma from leading: 123 stays 123.
  for (int at = static_cast<int>(text.find('.')) - 3; at > 0; at -= 3) text.insert(at, ",");
  // The two fixed decimals make this stop at the point at the latest, so 100.00 becomes "100." and
  // not "1".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // -0.001 has been rounded to "0" by now and gets no minus.
  return number < 0 && text != "0" ? "-" + text : text;
}

std::string StringHelper::StringColor(const std::string& text, std::string_view color) {
  return color == "yellow" || color == "green" ? fmt::format("<color={}>{}</color>", color, text) : text;
}

std::string StringHelper::StringColorHexan(const std::string& text, std::string_view hexan) {
  return fmt::format("<color=\"{}\">{}</color>", hexan, text);
}

std::string StringHelper::ToRGBHex(Color color) {
  auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string StringHelper::GetNameItem(ItemType kind) {
  using enum ItemType;
  switch (kind) {
    case Upgrade:
    case Max:
    case UpTo5:
      return "Cannon";
    case Diamod:
      return "Crystal";
    case Bomb:
    case Pow:
    case Shield:
    case Coin:
      return NameOf(kind);
    case CardShip_All:
      return "SS Card Unit";
    case CardMiniShip_All:
      return "WS Card Unit";
    case UniverseKey:
      return "Universe Key";
    case EndlessTicket:
      return "Enless Ticket";
    case TreasureKey:
      return "Treasure Key";
    default:
      return "";
  }
}
