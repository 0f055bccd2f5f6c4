#pragma once

#include <sodium.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/rooms/rooms.h"

// The room layer's wire format: how values and tables are written, how a message is signed and opened, and a room's
// record. Nothing here holds any state.
namespace Rooms::Inside {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr size_t kMostMessage = 16 * 1024;
constexpr size_t kMostText = 256, kMostList = 64;
constexpr size_t kIdLength = 2 * crypto_sign_PUBLICKEYBYTES;

std::string Subject(const std::string& room, const char* part);
double WallSeconds();
std::string RandomHex(int bytes);

json Encode(const Rooms::Value& value);
/// Nothing for a value of a shape that no game sends.
std::optional<Rooms::Value> Decode(const json& pair);
json EncodeTable(const Rooms::Table& table);
/// Drops what it cannot read; gives false if anything was dropped.
bool DecodeTable(const json& object, Rooms::Table& table);

/// Logs each kind of bad message once a run.
void Refuse(const std::string& what);

/// A player's id: its public signing key, in lower-case hex.
bool IsId(const std::string& text);
/// The message as sent: its signature, and then its text.
std::string Sign(const std::string& text, const unsigned char* secretKey);
/// Nothing unless the key that its sender's id names signed it.
std::optional<json> Open(const char* data, size_t length);
/// What a message says and who it says sent it, its signature not yet checked.
std::optional<json> Read(const char* data, size_t length);
/// The message as sent was signed by the key of this id.
bool SignedBy(const char* data, size_t length, const std::string& from);
/// A detached signature, in hex.
std::string SignatureOf(const std::string& text, const unsigned char* secretKey);
bool Verifies(const std::string& text, const std::string& signatureHex, const std::string& userId);

/// A room's record. Anyone may write it, so what counts is what its master signed: who sits in the room (those who
/// have spoken, the master first), its properties, seats, whether it is open, and when the master last saw to it.
/// The other ids that it lists are joiners on their way, who take no seat until the master has heard them.
struct Record {
  Rooms::Table properties;
  std::vector<std::string> players;  // the seated first
  std::vector<std::string> seated;
  int maxPlayers = 2, ttlMs = 3000;
  bool open = true;
  double seen = 0;  // wall seconds of the master's last refresh
  std::string proof;

  json ToJson() const;
  std::string Attested(const std::string& room) const;
  /// By the master, the first of the seated.
  void Sign(const std::string& room, const unsigned char* secretKey);
  /// The master's signature holds.
  bool Proven(const std::string& room) const;
  std::string Master() const { return seated.empty() ? std::string() : seated.front(); }
  static std::optional<Record> From(const void* data, int length);
};

}  // namespace Rooms::Inside
