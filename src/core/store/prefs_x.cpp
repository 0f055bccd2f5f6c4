/*
 * Keeps typed arrays and 64-bit numbers in a store of ints and texts. An array becomes a block, a
 * type byte and then the raw items, saved as Base64; `Decode` checks that byte and strips it on
 * the way back. Bools are packed as bits behind a count, while strings keep a block of lengths
 * followed by their joined text. Writers and readers must change together, because saved data
 * outlives the run. Data that fails a check is logged and read as an empty array.
 */
#include "core/store/prefs_x.h"

#include <bit>

#include "platform/online/utilities.h"

namespace {

static_assert(std::endian::native == std::endian::little && offsetof(Quat, w) == 12,
              "items are stored as they lie in memory");

template <class T, class... Types>
constexpr char IndexAmong() {
  char index = 0;
  // The fold stops at the first match, so `index` counts the types before T: 0 for float, 3 for
  // std::string.
  return ((std::same_as<T, Types> ? false : ++index) && ...), index;
}
// This position is the byte saved in front of each block. Reordering the list would make stored
// arrays read as another type, and the two name tables below follow the same order.
template <class T>
constexpr char kTypeCode = IndexAmong<T, float, int, bool, std::string, Vec2, Vec3, Quat, Color>();

/// By type code.
constexpr const char* kTypeNames[] = {"float", "int", "boolean", "string", "Vec2", "Vec3", "Quat", "Color"};
constexpr const char* kNotA[] = {" is not a float array",  " is not a int array",  " is not a boolean array",
                                 " is not a string array", " is not a Vec2 array", " is not a Vec3 array",
                                 " is not a Quat array",   " is not a Color array"};

void ReportCorrupt(std::string_view key) { Log::Warning("Corrupt preference file for {}", key); }

/// What follows the type byte, or nothing for a block that is damaged or of another type.
template <class T>
std::optional<std::string> Decode(std::string_view key, std::string_view text) {
  std::optional<std::string> block = FromBase64(text);
  bool fits = block && !block->empty();
  if constexpr (std::same_as<T, bool>) {
    // One type byte and a four-byte count; `ReadBits` relies on this when it copies the count.
    fits = fits && block->size() >= 5;
  } else if constexpr (!std::same_as<T, std::string>) {
    // Only whole items fit: for int, 9 bytes hold two, and 10 are refused.
    fits = fits && (block->size() - 1) % sizeof(T) == 0;
  }
  if (!fits) {
    ReportCorrupt(key);
    return std::nullopt;
  }
  if ((*block)[0] != kTypeCode<T>) {
    Log::Warning("{}{}", key, kNotA[kTypeCode<T>]);
    return std::nullopt;
  }
  return block->substr(1);
}

/// A count, then the items as bits. Items past the stored bits are false.
std::vector<bool> ReadBits(std::string_view key, const std::string& body) {
  int32_t count = 0;
  std::memcpy(&count, body.data(), sizeof count);
  if (count < 0) {
    ReportCorrupt(key);
    return {};
  }
  // With a count of 10 and one byte of bits, 8 are read and the last two stay false.
  size_t stored = std::min<size_t>(count, (body.size() - sizeof count) * 8);
  std::vector<bool> items(count);
  // Item 10 is bit 2 of the second byte after the count.
  for (size_t i = 0; i < stored; ++i) items[i] = body[sizeof count + i / 8] >> i % 8 & 1;
  return items;
}

/// A block of lengths, "|", then the strings back to back.
std::vector<std::string> ReadStrings(std::string_view key, const std::string& text) {
  size_t bar = text.find('|'), at = 0;
  // Base64 has no "|", so the first bar is the separator even when the strings contain bars. Even
  // an empty array has a type byte, which takes four characters with padding.
  if (bar == text.npos || bar < 4) {
    ReportCorrupt(key);
    return {};
  }
  std::optional<std::string> lengths = Decode<std::string>(key, std::string_view(text).substr(0, bar));
  if (!lengths) return {};
  // Lengths count UTF-16 units, not UTF-8 bytes, so the text is converted before it is cut.
  std::u16string joined = ToUtf16(text.substr(bar + 1));
  std::vector<std::string> items;
  // Unsigned, since lengths go up to 255 and a signed char would turn those above 127 negative.
  for (unsigned char length : *lengths) {
    if (at + length > joined.size()) {
      ReportCorrupt(key);
      return {};
    }
    // `exchange` yields the old start and moves `at` on: lengths 3 and 2 cut at 0 and 3.
    items.push_back(ToUtf8(joined.substr(std::exchange(at, at + length), length)));
  }
  return items;
}

}  // namespace

int64_t PrefsX::GetLong(const std::string& key, int64_t fallback) {
  // Unsigned, so that a low half with its top bit set does not spread ones over the high half when
  // the two are joined. Each half falls back by itself.
  uint32_t low = Store::GetInt(key + "_lowBits", static_cast<int>(fallback));
  int64_t high = Store::GetInt(key + "_highBits", static_cast<int>(fallback >> 32));
  return high << 32 | low;
}

void PrefsX::SetLong(const std::string& key, int64_t value) {
  // 5000000000 is stored as low 705032704 and high 1.
  Store::SetInt(key + "_lowBits", static_cast<int>(value));
  Store::SetInt(key + "_highBits", static_cast<int>(value >> 32));
}

template <class T>
std::vector<T> PrefsX::GetArray(std::string_view key) {
  if (!Store::Has(key)) return {};
  std::string text = Store::GetText(key);
  if constexpr (std::same_as<T, std::string>) {
    return ReadStrings(key, text);
  } else {
    std::optional<std::string> body = Decode<T>(key, text);
    if (!body) return {};
    if constexpr (std::same_as<T, bool>) {
      return ReadBits(key, *body);
    } else {
      std::vector<T> items(body->size() / sizeof(T));
      // An empty vector may have a null data pointer, which memcpy must not get even for zero
      // bytes.
      if (!items.empty()) std::memcpy(static_cast<void*>(items.data()), body->data(), body->size());
      return items;
    }
  }
}

template <class T>
bool PrefsX::SetArray(std::string_view key, const std::vector<T>& items) {
  std::string block(1, kTypeCode<T>);
  auto append = [&](const auto& item) { block.append(reinterpret_cast<const char*>(&item), sizeof item); };
  if constexpr (std::same_as<T, std::string>) {
    return SetStringArray(key, std::vector<std::optional<std::string>>(items.begin(), items.end()));
  } else if constexpr (std::same_as<T, bool>) {
    // Four bytes, as `ReadBits` expects. Ten items make 7 bytes in all: type, count and two bytes
    // of bits.
    append(static_cast<uint32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      if (i % 8 == 0) block += '\0';
      block.back() |= items[i] << i % 8;
    }
  } else {
    for (const T& item : items) append(item);
  }
  return Store::SetText(key, ToBase64(block));
}

bool PrefsX::SetStringArray(std::string_view key, const std::vector<std::optional<std::string>>& items) {
  std::string lengths(1, kTypeCode<std::string>), joined;
  for (const std::optional<std::string>& item : items) {
    if (!item) {
      Log::Warning("Can't save null entries in the string array when setting {}", key);
      // Leaves before anything is stored, so the key keeps its earlier value; so does the length
      // check below.
      return false;
    }
    size_t length = ToUtf16(*item).size();
    // Each length has to fit into a single byte of the block.
    if (length > 255) {
      Log::Warning("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    lengths += static_cast<char>(length);
    joined += *item;
  }
  return Store::SetText(key, ToBase64(lengths) + "|" + joined);
}

void PrefsX::ShowArrayType(std::string_view key) {
  std::string text = Store::GetText(key);
  // For a string array this takes the block of lengths; without a bar, `find` gives npos and the
  // whole text is taken.
  std::optional<std::string> block = FromBase64(std::string_view(text).substr(0, text.find('|')));
  // A text that does not decode gets 8, one past the last name, and so shares the corrupt report
  // below.
  auto code = block && !block->empty() ? static_cast<size_t>((*block)[0]) : std::size(kTypeNames);
  if (code >= std::size(kTypeNames)) return ReportCorrupt(key);
  Log::Info("{} is a {} array", key, kTypeNames[code]);
}

// The template bodies stand in this source, so each item type is instantiated here for other
// sources to link. A new type also needs a type code and its two names.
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
