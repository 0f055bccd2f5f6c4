#include "core/store/prefs_x.h"

#include <bit>

#include "platform/online/utilities.h"

namespace {

static_assert(std::endian::native == std::endian::little && offsetof(Quat, w) == 12,
              "items are stored as they lie in memory");

template <class T, class... Types>
constexpr char IndexAmong() {
  char index = 0;
  return ((std::same_as<T, Types> ? false : ++index) && ...), index;
}
template <class T>
constexpr char kTypeCode = IndexAmong<T, float, int, bool, std::string, Vec2, Vec3, Quat, Color>();

/// What follows the type byte.
template <class T>
std::string Decode(std::string_view text) {
  std::string block = FromBase64(text).value_or("");
  return !block.empty() && block[0] == kTypeCode<T> ? block.substr(1) : "";
}

/// A count, then the items as bits.
std::vector<bool> ReadBits(const std::string& body) {
  uint32_t count = 0;
  if (body.size() < sizeof count) return {};
  std::memcpy(&count, body.data(), sizeof count);
  if (count > (body.size() - sizeof count) * 8) return {};
  std::vector<bool> items(count);
  for (size_t i = 0; i < count; ++i) items[i] = body[sizeof count + i / 8] >> i % 8 & 1;
  return items;
}

/// A block of lengths, "|", then the strings back to back.
std::vector<std::string> ReadStrings(const std::string& text) {
  size_t bar = text.find('|'), at = 0;
  if (bar == text.npos) return {};
  std::u16string joined = ToUtf16(text.substr(bar + 1));
  std::vector<std::string> items;
  for (unsigned char length : Decode<std::string>(text.substr(0, bar))) {
    if (at + length > joined.size()) return {};
    items.push_back(ToUtf8(joined.substr(std::exchange(at, at + length), length)));
  }
  return items;
}

}  // namespace

int64_t PrefsX::GetLong(const std::string& key, int64_t fallback) {
  uint32_t low = Store::GetInt(key + "_lowBits", static_cast<int>(fallback));
  int64_t high = Store::GetInt(key + "_highBits", static_cast<int>(fallback >> 32));
  return high << 32 | low;
}

void PrefsX::SetLong(const std::string& key, int64_t value) {
  Store::SetInt(key + "_lowBits", static_cast<int>(value));
  Store::SetInt(key + "_highBits", static_cast<int>(value >> 32));
}

template <class T>
std::vector<T> PrefsX::GetArray(std::string_view key) {
  std::string text = Store::GetText(key);
  if constexpr (std::same_as<T, std::string>) {
    return ReadStrings(text);
  } else if constexpr (std::same_as<T, bool>) {
    return ReadBits(Decode<T>(text));
  } else {
    std::string body = Decode<T>(text);
    std::vector<T> items(body.size() % sizeof(T) == 0 ? body.size() / sizeof(T) : 0);
    if (!items.empty()) std::memcpy(static_cast<void*>(items.data()), body.data(), body.size());
    return items;
  }
}

template <class T>
bool PrefsX::SetArray(std::string_view key, const std::vector<T>& items) {
  std::string block(1, kTypeCode<T>), tail;
  auto append = [&](const auto& item) { block.append(reinterpret_cast<const char*>(&item), sizeof item); };
  if constexpr (std::same_as<T, std::string>) {
    tail = "|";
    for (const std::string& item : items) {
      size_t length = ToUtf16(item).size();
      if (length > 255) return false;
      append(static_cast<uint8_t>(length));
      tail += item;
    }
  } else if constexpr (std::same_as<T, bool>) {
    append(static_cast<uint32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      if (i % 8 == 0) block += '\0';
      block.back() |= items[i] << i % 8;
    }
  } else {
    for (const T& item : items) append(item);
  }
  Store::SetText(key, ToBase64(block) + tail);
  return true;
}

#define STORABLE(T)                                           \
  template std::vector<T> PrefsX::GetArray(std::string_view); \
  template bool PrefsX::SetArray(std::string_view, const std::vector<T>&)
STORABLE(float);
STORABLE(int);
STORABLE(bool);
STORABLE(std::string);
STORABLE(Vec2);
STORABLE(Vec3);
STORABLE(Quat);
STORABLE(Color);
