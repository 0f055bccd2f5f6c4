/*
 * Turns property tables, room messages and room records into signed JSON and reads them back from
 * bytes that anyone may have written. A message goes out through `Sign`, which puts the raw
 * signature before the text, and comes in through `Read` and `SignedBy`, which `Open` joins. A
 * record instead carries a hex signature in `proof`, made over the text of `Attested`. The readers
 * report malformed input with an empty optional or false. The one thing kept between calls is the
 * set of warnings that `Refuse` has logged.
 */
#include "platform/online/rooms/rooms_wire_internal.h"

#include <random>
#include <set>

#include "platform/core.h"

namespace Rooms::Inside {

std::string Subject(const std::string& room, const char* part) {
  return fmt::format("drevalon.room.{}.{}", room, part);
}

// Taken from the system clock, not the steady `Clock`, whose zero point differs between machines:
// a time such as `Record::seen` is read by other players too.
double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string RandomHex(int bytes) {
  std::random_device device;
  std::string text;
  for (int i = 0; i < bytes; ++i) text += fmt::format("{:02x}", device() & 0xff);
  return text;
}

// The tag keeps types apart that JSON would merge: an int 1 is ["i",1], a double 1 is ["d",1.0]. A
// type added to `Rooms::Value` needs a branch here and one in `Decode`.
json Encode(const Rooms::Value& value) {
  return std::visit(
      [](const auto& held) -> json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, bool>) return {"b", held};
        if constexpr (std::is_same_v<T, int32_t>) return {"i", held};
        // JSON has no NaN or infinity. They go out as null, which `Decode` refuses, so the
        // receiver drops that entry.
        if constexpr (std::is_same_v<T, float>) return {"f", std::isfinite(held) ? json(held) : json()};
        if constexpr (std::is_same_v<T, double>) return {"d", std::isfinite(held) ? json(held) : json()};
        if constexpr (std::is_same_v<T, std::string>) return {"s", held};
        if constexpr (std::is_same_v<T, std::vector<int32_t>>) return {"ai", held};
      },
      value);
}

// Tag and shape must both fit before `get` is called, since `get` throws on a wrong type:
// ["i",2.5] and ["b",1] both give nothing.
std::optional<Rooms::Value> Decode(const json& pair) {
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return {};
  const std::string tag = pair[0];
  const json& value = pair[1];
  auto isInt = [](const json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  };
  if (tag == "b" && value.is_boolean()) return value.get<bool>();
  if (tag == "i" && isInt(value)) return value.get<int32_t>();
  // The bound lies just under the largest float, about 3.4e38, so narrowing the double cannot
  // overflow.
  if (tag == "f" && value.is_number() && std::isfinite(value.get<double>()) && std::abs(value.get<double>()) < 3e38) {
    return value.get<float>();
  }
  if (tag == "d" && value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
  if (tag == "s" && value.is_string() && value.get_ref<const std::string&>().size() <= kMostText) {
    return value.get<std::string>();
  }
  if (tag == "ai" && value.is_array() && value.size() <= kMostList && std::ranges::all_of(value, isInt)) {
    return value.get<std::vector<int32_t>>();
  }
  return {};
}

json EncodeTable(const Rooms::Table& table) {
  json object = json::object();
  for (const auto& [key, value] : table) object[key] = Encode(value);
  return object;
}

// Adds to `table` without clearing it. With {"hp":["i",5],"x":["i",3000000000]} it stores hp,
// skips x, which does not fit 32 bits, and gives false. An object of more than 64 entries is
// refused whole, the table untouched.
bool DecodeTable(const json& object, Rooms::Table& table) {
  if (!object.is_object() || object.size() > kMostList) return false;
  bool whole = true;
  for (const auto& [key, pair] : object.items()) {
    std::optional<Rooms::Value> value = key.size() <= kMostText ? Decode(pair) : std::nullopt;
    value ? void(table[key] = *value) : void(whole = false);
  }
  return whole;
}

// Each distinct text stays in the set until the program ends, so `what` should name a kind of
// message: with an id or a number in it, every variant would be logged and kept.
void Refuse(const std::string& what) {
  static std::mutex mutex;
  static std::set<std::string> told;
  std::lock_guard lock(mutex);
  if (told.insert(what).second) Log::Warning("co-op: ignored {}", what);
}

// Upper case is refused so that a key has a single spelling and ids can be compared as plain
// strings.
bool IsId(const std::string& text) {
  return text.size() == kIdLength &&
         std::ranges::all_of(text, [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// The signature is 64 raw bytes that may include zeros, so the result must be sent by its length,
// not as a C string.
std::string Sign(const std::string& text, const unsigned char* secretKey) {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
  return signature + text;
}

std::optional<json> Read(const char* data, size_t length) {
  if (length <= crypto_sign_BYTES) return {};
  // With exceptions off, bad JSON gives a discarded value, which fails `is_object`. A missing
  // "from" is inserted as null by the subscript and fails `is_string`.
  json object = json::parse(data + crypto_sign_BYTES, data + length, nullptr, false);
  if (!object.is_object() || !object["from"].is_string() || !IsId(object["from"])) return {};
  return object;
}

// `IsId` comes first: exactly 64 hex digits fill all 32 bytes of the key. The check covers the
// bytes as received, not the parsed JSON written out again, which could differ in spacing or key
// order.
bool SignedBy(const char* data, size_t length, const std::string& from) {
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  return length > crypto_sign_BYTES && IsId(from) &&
         sodium_hex2bin(key, sizeof key, from.data(), from.size(), nullptr, nullptr, nullptr) == 0 &&
         crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(data),
                                     reinterpret_cast<const unsigned char*>(data + crypto_sign_BYTES),
                                     length - crypto_sign_BYTES, key) == 0;
}

// The key comes from the message itself, so success shows who wrote it, not that the writer
// belongs in the room.
std::optional<json> Open(const char* data, size_t length) {
  std::optional<json> object = Read(data, length);
  if (!object || !SignedBy(data, length, (*object)["from"])) return {};
  return object;
}

std::string SignatureOf(const std::string& text, const unsigned char* secretKey) {
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
  // `sodium_bin2hex` also writes a closing zero: 129 characters are reserved, and dropping the
  // last leaves 128 digits.
  std::string hex(2 * crypto_sign_BYTES + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), signature, sizeof signature);
  hex.pop_back();
  return hex;
}

bool Verifies(const std::string& text, const std::string& signatureHex, const std::string& userId) {
  unsigned char key[crypto_sign_PUBLICKEYBYTES], signature[crypto_sign_BYTES];
  return IsId(userId) && signatureHex.size() == 2 * crypto_sign_BYTES &&
         sodium_hex2bin(key, sizeof key, userId.data(), userId.size(), nullptr, nullptr, nullptr) == 0 &&
         sodium_hex2bin(signature, sizeof signature, signatureHex.data(), signatureHex.size(), nullptr, nullptr,
                        nullptr) == 0 &&
         crypto_sign_verify_detached(signature, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                     key) == 0;
}

json Record::ToJson() const {
  return {{"props", EncodeTable(properties)},
          {"players", players},
          {"seated", seated},
          {"max", maxPlayers},
          {"ttl", ttlMs},
          {"open", open},
          {"seen", seen},
          {"proof", proof}};
}

// `players` is left out because joiners add themselves there without the master's key. The room's
// id is included so that a record's proof does not hold for another room. The JSON object sorts
// its keys, so signer and reader build the same text.
std::string Record::Attested(const std::string& room) const {
  return json{{"room", room},     {"props", EncodeTable(properties)},
              {"seated", seated}, {"max", maxPlayers},
              {"ttl", ttlMs},     {"open", open},
              {"seen", seen}}
      .dump();
}

// Must run after the last change to an attested field and before `ToJson`, which writes `proof` as
// it stands.
void Record::Sign(const std::string& room, const unsigned char* secretKey) {
  proof = SignatureOf(Attested(room), secretKey);
}

bool Record::Proven(const std::string& room) const {
  return !seated.empty() && Verifies(Attested(room), proof, seated.front());
}

// Checks shape only; the proof is left to `Proven`, which needs the room's id.
std::optional<Record> Record::From(const void* data, int length) {
  json object = json::parse(static_cast<const char*>(data), static_cast<const char*>(data) + length, nullptr, false);
  Record record;
  if (!object.is_object() || !object["players"].is_array() || !object["seated"].is_array() ||
      !object["max"].is_number_integer() || !object["ttl"].is_number_integer() || !object["open"].is_boolean() ||
      !object["seen"].is_number() || !object["proof"].is_string()) {
    return {};
  }
  // Others may have listed any number of ids: the first few are read, which the master's next refresh leaves.
  for (const json& player : object["players"]) {
    if (player.is_string() && record.players.size() < kMostList) record.players.push_back(player);
  }
  for (const json& player : object["seated"]) {
    if (player.is_string() && record.seated.size() < kMostList) record.seated.push_back(player);
  }
  // The result is ignored, but a dropped property is then missing from `Attested` as well, so the
  // proof no longer matches.
  DecodeTable(object["props"], record.properties);
  record.maxPlayers = object["max"];
  record.ttlMs = object["ttl"];
  record.open = object["open"];
  record.seen = object["seen"];
  record.proof = object["proof"];
  return record;
}

}  // namespace Rooms::Inside
