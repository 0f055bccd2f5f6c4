#include "platform/online/rooms.h"

#include <nats/nats.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "platform/base/files.h"
#include "platform/core.h"
#include "platform/online/room_server.h"

// A room is a record in a key-value bucket, claimed by compare-and-set. Its kept calls and property changes are one
// subject of a stream, which a joiner reads from the start; heartbeats, positions and passing calls are plain
// messages of another subject.
//
// Anyone who reaches the server can write to a room, so nothing that a message or the record says is taken on its
// word. A player's id is its public signing key, made anew each run: every message is signed, and counts only as
// from the player whose key signs it, once, in the order it was sent on its subject. The room's master decides who
// is in the room: a listed id becomes a member once it has spoken, while there is a seat, and one who left stays
// left. The master writes that list back to the record.
namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr const char* kBucket = "drevalon_rooms";
constexpr const char* kStream = "DREVALON_ROOMS";
constexpr auto kBeat = std::chrono::milliseconds(400);
constexpr auto kRefresh = std::chrono::milliseconds(1000);  // of the room's record by its master
constexpr size_t kMostPending = 4000;  // events waiting for the main thread; a flood beyond is dropped
constexpr size_t kMostMessage = 16 * 1024;
constexpr size_t kMostText = 256, kMostList = 64;
constexpr size_t kMostHeld = 64;   // messages of a joiner not yet read in the room's record
constexpr size_t kMostHeard = 16;  // ids heard from that are not members, waiting for the record to list them
constexpr size_t kIdLength = 2 * crypto_sign_PUBLICKEYBYTES;
// A server that is back within this long finds the room where it stood.
constexpr auto kReconnectWindow = std::chrono::seconds(15);
// So long without hearing its own beats back, a player's line counts as silent.
constexpr auto kQuietLine = std::chrono::milliseconds(2000);
// The room stream: a room's kept messages go when it empties, or after ten minutes, or beyond the latest few
// thousand; no one of them is longer than any the game sends, and the stream as a whole stays small.
constexpr int kStreamAgeSeconds = 10 * 60;
constexpr int64_t kMostKeptInARoom = 5000;
constexpr size_t kMostKept = 4 * 1024;
constexpr int64_t kMostStreamBytes = int64_t(64) << 20;
constexpr double kAbandonedSeconds = 120;  // of a room that nobody refreshes: the next search ends it
constexpr size_t kMostSearched = 16;       // records that a search reads, the newest
constexpr uint64_t kMostChangesRead = 64;  // of the room store, the last, to find the newest records
// Compare-and-sets of a join lost to others' changes of the record.
constexpr int kMostJoinTries = 12;
constexpr int kJoinTriesBeforeWritingOver = 3;  // the first sets the clock
constexpr int kMostEditTries = 2;               // of a record by its master: the last over any change
// By a master alone in its room, for another like it.
constexpr auto kLookAgain = std::chrono::milliseconds(1500);
// For so long after making its room: two players who searched at about the same moment each made one, and a later
// search finds the waiting room by itself.
constexpr auto kLookingAlone = std::chrono::seconds(10);
constexpr int kMostLookedAt = 4;                                         // rooms like it, the newest
constexpr auto kStoreLook = std::chrono::seconds(5);                     // at the room store, by a player in a room
constexpr std::chrono::nanoseconds kKeptBeat = std::chrono::seconds(1);  // of the server that feeds the kept messages
constexpr auto kKeptAnswer = std::chrono::milliseconds(2000);  // the stream's answer for a kept message, at most
constexpr size_t kMostUnkept = 4000;                           // kept messages waiting to be sent again
constexpr size_t kMostMissing = 4096;  // numbers of a player's kept messages passed over, waiting to come

std::string Subject(const std::string& room, const char* part) {
  return fmt::format("drevalon.room.{}.{}", room, part);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string RandomHex(int bytes) {
  std::random_device device;
  std::string text;
  for (int i = 0; i < bytes; ++i) text += fmt::format("{:02x}", device() & 0xff);
  return text;
}

json Encode(const Rooms::Value& value) {
  return std::visit(
      [](const auto& held) -> json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, bool>) return {"b", held};
        if constexpr (std::is_same_v<T, int32_t>) return {"i", held};
        if constexpr (std::is_same_v<T, float>) return {"f", std::isfinite(held) ? json(held) : json()};
        if constexpr (std::is_same_v<T, double>) return {"d", std::isfinite(held) ? json(held) : json()};
        if constexpr (std::is_same_v<T, std::string>) return {"s", held};
        if constexpr (std::is_same_v<T, std::vector<int32_t>>) return {"ai", held};
      },
      value);
}

/// Nothing for a value of a shape that no game sends.
std::optional<Rooms::Value> Decode(const json& pair) {
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return {};
  const std::string tag = pair[0];
  const json& value = pair[1];
  auto isInt = [](const json& v) {
    return v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
  };
  if (tag == "b" && value.is_boolean()) return value.get<bool>();
  if (tag == "i" && isInt(value)) return value.get<int32_t>();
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

/// Drops what it cannot read; gives false if anything was dropped.
bool DecodeTable(const json& object, Rooms::Table& table) {
  if (!object.is_object() || object.size() > kMostList) return false;
  bool whole = true;
  for (const auto& [key, pair] : object.items()) {
    std::optional<Rooms::Value> value = key.size() <= kMostText ? Decode(pair) : std::nullopt;
    value ? void(table[key] = *value) : void(whole = false);
  }
  return whole;
}

/// Logs each kind of bad message once a run.
void Refuse(const std::string& what) {
  static std::mutex mutex;
  static std::set<std::string> told;
  std::lock_guard lock(mutex);
  if (told.insert(what).second) Log::Warning("co-op: ignored {}", what);
}

bool IsId(const std::string& text) {
  return text.size() == kIdLength &&
         std::ranges::all_of(text, [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

/// The message as sent: its signature, and then its text.
std::string Sign(const std::string& text, const unsigned char* secretKey) {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
  return signature + text;
}

/// Nothing unless the key that its sender's id names signed it.
std::optional<json> Open(const char* data, size_t length) {
  if (length <= crypto_sign_BYTES) return {};
  const char* text = data + crypto_sign_BYTES;
  size_t textLength = length - crypto_sign_BYTES;
  json object = json::parse(text, text + textLength, nullptr, false);
  if (!object.is_object() || !object["from"].is_string() || !IsId(object["from"])) return {};
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  const std::string& from = object["from"].get_ref<const std::string&>();
  if (sodium_hex2bin(key, sizeof key, from.data(), from.size(), nullptr, nullptr, nullptr) != 0 ||
      crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(data),
                                  reinterpret_cast<const unsigned char*>(text), textLength, key) != 0) {
    return {};
  }
  return object;
}

/// A detached signature, in hex.
std::string SignatureOf(const std::string& text, const unsigned char* secretKey) {
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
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

  json ToJson() const {
    return {{"props", EncodeTable(properties)},
            {"players", players},
            {"seated", seated},
            {"max", maxPlayers},
            {"ttl", ttlMs},
            {"open", open},
            {"seen", seen},
            {"proof", proof}};
  }
  std::string Attested(const std::string& room) const {
    return json{{"room", room},     {"props", EncodeTable(properties)},
                {"seated", seated}, {"max", maxPlayers},
                {"ttl", ttlMs},     {"open", open},
                {"seen", seen}}
        .dump();
  }
  /// By the master, the first of the seated.
  void Sign(const std::string& room, const unsigned char* secretKey) { proof = SignatureOf(Attested(room), secretKey); }
  /// The master's signature holds.
  bool Proven(const std::string& room) const {
    return !seated.empty() && Verifies(Attested(room), proof, seated.front());
  }
  std::string Master() const { return seated.empty() ? std::string() : seated.front(); }
  static std::optional<Record> From(const void* data, int length) {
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
    DecodeTable(object["props"], record.properties);
    record.maxPlayers = object["max"];
    record.ttlMs = object["ttl"];
    record.open = object["open"];
    record.seen = object["seen"];
    record.proof = object["proof"];
    return record;
  }
};

struct Member {
  std::string userId;
  Rooms::Table properties;
  Clock::time_point lastBeat;
  bool heard = false;  // it has spoken since this player came in
  bool away = false;   // silent for the time-to-live: the others were told that it left
  bool saidBye = false;
  int64_t lastNumber[2] = {0, 0};  // of its last message on the live subject and on the kept one
  // Kept messages passed over by a later one: sent again after the server failed them, each still counts once.
  std::set<int64_t> missing;
};

/// A message from a player whom this one has not yet read in the room's record.
struct Held {
  json object;
  bool kept;
  Clock::time_point came;
};

/// What the threads of the link share. Everything below is guarded by `mutex`.
struct Link {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;  // run by the worker, in order
  std::vector<std::function<void()>> events;
  bool stopping = false, droppedEvents = false;

  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
  std::string servers, credentials, userId;
  natsConnection* connection = nullptr;
  jsCtx* jetStream = nullptr;
  kvStore* bucket = nullptr;
  bool connected = false, leaving = false, linkDown = false;
  // The line is silent: this player's own beats do not come back, though the link is not known to be down.
  bool quiet = false;
  bool silentLoss = false;  // the link went down after the line had gone silent
  bool timedOut = false;    // the link stopped answering for good, rather than closing
  Clock::time_point linkDownSince;
  double lastSeen = 0;     // of the newest record of the room that its master signed
  int64_t streamMade = 0;  // when the room stream that this player follows was made
  Clock::time_point nextStoreLook;
  int busy = 0;  // jobs not yet done

  std::string room;             // empty outside a room
  std::vector<Member> members;  // in the order of the room's record; the local player is among them
  Rooms::Table localProperties, roomProperties;
  bool seatedOnce = false;  // the master's record has shown this player among the seated
  int maxPlayers = 2, ttlMs = 3000;
  bool wantOpen = true;
  natsSubscription *live = nullptr, *kept = nullptr, *time = nullptr;
  std::vector<Held> held;                                // in the order they came
  std::set<std::string> gone;                            // left the room, or went silent: never a member again
  std::map<std::string, Clock::time_point> heard;        // ids not yet members, and when each last spoke
  std::map<std::string, Clock::time_point> listedSince;  // ids that the record lists and that have not spoken yet
  int64_t sentNumber[2] = {0, 0};                        // of this player's last message on each subject
  // Kept messages that the server failed or never answered for, by number, with their subject and text: sent again.
  std::map<int64_t, std::pair<std::string, std::string>> unkept;
  Clock::time_point nextSendAgain;
  Clock::time_point nextRefresh, nextLook;  // of the record; for a room like this one, while alone in it
  Clock::time_point lookUntil;              // a room made here, for a while after it was made
  std::atomic<double> timeOffset = 0;
  int lastViewId = 0;

  Link() {
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness for the co-op keys");
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    userId.resize(kIdLength + 1);
    sodium_bin2hex(userId.data(), userId.size(), publicKey, sizeof publicKey);
    userId.pop_back();
  }
};

Link state;
std::vector<Rooms::Listener> listeners;
std::thread worker, beater;

template <class F>
void Post(F&& event) {
  if (state.events.size() >= kMostPending) {
    if (!std::exchange(state.droppedEvents, true)) Log::Warning("co-op: a flood of messages was cut short");
    return;
  }
  state.events.push_back(std::forward<F>(event));
}

template <class Field, class... Args>
void Tell(Field field, Args... args) {
  for (const Rooms::Listener& listener : std::vector(listeners)) (listener.*field)(args...);
}

Member* FindMember(const std::string& userId) {
  auto found = std::ranges::find(state.members, userId, &Member::userId);
  return found == state.members.end() ? nullptr : &*found;
}

bool IsMaster() { return !state.members.empty() && state.members.front().userId == state.userId; }

/// The local player's own table is the one it last set, as the others will have it once it arrives.
Rooms::Player PlayerOf(const Member& member) {
  bool isLocal = member.userId == state.userId;
  return {.userId = member.userId,
          .isLocal = isLocal,
          .isMaster = !state.members.empty() && state.members.front().userId == member.userId,
          .properties = isLocal ? state.localProperties : member.properties};
}

/// A kept message, to the room stream. One that the server fails, or does not answer for within a few seconds, as when
/// its server dies in a cluster or the stream is gone, is sent again until the stream takes it: kept messages carry
/// hits and calls that both games must count. Its number, as its id, lets the stream take it once. The lock is held.
void PublishKept(int64_t number, const std::string& subject, const std::string& text) {
  jsPubOptions options;
  jsPubOptions_Init(&options);
  options.MaxWait = kKeptAnswer.count();
  std::string id = fmt::format("{}.{}.{}", state.room, state.userId.substr(0, 16), number);
  options.MsgId = id.c_str();
  if (js_PublishAsync(state.jetStream, subject.c_str(), text.data(), static_cast<int>(text.size()), &options) !=
      NATS_OK) {
    if (state.unkept.size() < kMostUnkept) state.unkept.emplace(number, std::pair(subject, text));
  }
}

/// What the stream answered for a kept message: one that it did not take waits to be sent again.
void OnKeptAnswer(jsCtx*, natsMsg* message, jsPubAck*, jsPubAckErr* failure, void*) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  if (!failure) return;
  const char* id = nullptr;
  if (natsMsgHeader_Get(message, "Nats-Msg-Id", &id) != NATS_OK || !id) return;
  std::string_view text(id);
  std::string room(text.substr(0, text.find('.')));
  std::optional<int> number = ParseInt(std::string(text.substr(text.rfind('.') + 1)));
  std::lock_guard lock(state.mutex);
  if (!number || room != state.room || state.unkept.size() >= kMostUnkept) return;
  state.nextStoreLook = std::min(state.nextStoreLook, Clock::now() + std::chrono::seconds(1));  // it may be gone
  state.unkept.emplace(*number, std::pair(std::string(natsMsg_GetSubject(message)),
                                          std::string(natsMsg_GetData(message), natsMsg_GetDataLength(message))));
}

/// The kept messages that the stream did not take, again and in order, while the link is up. The lock is held.
void SendAgain() {
  if (state.unkept.empty() || state.linkDown || !state.connected || !state.jetStream) return;
  if (Clock::now() < state.nextSendAgain) return;
  state.nextSendAgain = Clock::now() + kKeptAnswer;
  for (auto& [number, sent] : std::exchange(state.unkept, {})) PublishKept(number, sent.first, sent.second);
}

/// Numbered on its subject, and signed. The lock is held.
void Publish(const std::string& subject, json message, bool keep) {
  if (!state.connection || !state.connected) return;
  // What passes would come late, all at once, when the link is back: only what is kept waits for it.
  if (state.linkDown && !keep) return;
  message["n"] = ++state.sentNumber[keep];
  message["t"] = Rooms::NetworkTime();
  message["kept"] = keep;
  std::string text = Sign(message.dump(), state.secretKey);
  if (keep && text.size() > kMostKept)
    return Log::Error("co-op: {} bytes are too many for the room stream", text.size());
  if (keep && state.jetStream) {
    PublishKept(message["n"], subject, text);
  } else {
    natsConnection_Publish(state.connection, subject.c_str(), text.data(), static_cast<int>(text.size()));
  }
}

json Message(const char* kind, json more = json::object()) {
  more.update(json{{"room", state.room}, {"from", state.userId}, {"kind", kind}});
  return more;
}

/// The local player's table, to the room; the local listeners are told at once, in the order of the sends. The copy
/// that the stream brings back comes a round trip later, maybe after a newer send, and would undo that one. The lock
/// is held.
void SendProperties(const Rooms::Table& sent) {
  Publish(Subject(state.room, "kept"), Message("props", {{"props", EncodeTable(sent)}}), true);
  if (Member* local = FindMember(state.userId)) {
    Post([player = PlayerOf(*local), sent] { Tell(&Rooms::Listener::onPlayerProperties, player, sent); });
  }
}

// --- What arrives, on the client's threads.

/// What a member of the room said, once and in order: a message said again, by anyone, is dropped. The lock is held.
void Take(json& object, Member& member) {
  const std::string from = object["from"], kind = object["kind"];
  const bool kept = object["kept"];
  const int64_t number = object["n"];
  int64_t& last = member.lastNumber[kept];
  bool late = number <= last;
  if (late && !(kept && member.missing.erase(number))) return Refuse("a message said again");
  if (!late) {
    for (int64_t passed = last + 1; kept && passed < number && member.missing.size() < kMostMissing; ++passed) {
      member.missing.insert(passed);
    }
    last = number;
  }
  member.heard = true;
  if (kind == "bye") {
    member.saidBye = true;
    return;
  }
  member.lastBeat = Clock::now();
  if (std::exchange(member.away, false)) {
    // Its own key proves that it is the player who went silent, and it goes on where it stood.
    Log::Info("co-op: a player who went silent is back");
    Post([player = PlayerOf(member)] { Tell(&Rooms::Listener::onPlayerEntered, player); });
  }
  if (from == state.userId && state.quiet && !state.linkDown) {
    state.quiet = state.silentLoss = false;
    for (Member& each : state.members) each.lastBeat = Clock::now();  // nobody was heard meanwhile
    Log::Info("co-op: the line to the server carries again");
    Post([] { Tell(&Rooms::Listener::onLinkBack); });
  }
  if (kind == "hello" || kind == "beat") return;
  if (from == state.userId) return;  // told when it was sent; calls and streams go to the others
  if (kind == "props") {
    if (late) return;  // a later record of its sender, which holds every property, came first
    Rooms::Table sent;
    if (!DecodeTable(object["props"], sent)) Refuse("a property of a kind that the game never sends");
    for (const auto& [key, value] : sent) member.properties[key] = value;
    Post([player = PlayerOf(member), sent] { Tell(&Rooms::Listener::onPlayerProperties, player, sent); });
    return;
  }
  if (kind == "call" && object["name"].is_string() && object["args"].is_array() && object["args"].size() <= kMostList) {
    std::vector<Rooms::Value> arguments;
    for (const json& pair : object["args"]) {
      std::optional<Rooms::Value> value = Decode(pair);
      if (!value) return Refuse("a call with an argument of a kind that the game never sends");
      arguments.push_back(*value);
    }
    double now = Rooms::NetworkTime(), sent = object["t"].is_number() ? object["t"].get<double>() : now;
    Post([player = PlayerOf(member), name = object["name"].get<std::string>(), arguments,
          sentAt = std::isfinite(sent) ? std::min(sent, now) : now] {
      Tell(&Rooms::Listener::onCall, player, name, arguments, sentAt);
    });
    return;
  }
  if (kind == "stream" && object["view"].is_number_integer() && object["x"].is_number() && object["y"].is_number()) {
    Vec2 position(object["x"].get<float>(), object["y"].get<float>());
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return Refuse("a position that is not a number");
    Post([view = object["view"].get<int>(), position] { Tell(&Rooms::Listener::onStream, view, position); });
    return;
  }
  Refuse("a message of an unknown kind");
}

/// Remembers that a player not yet in the room spoke, for the next reading of the room's record. The lock is held.
void NoteHeard(const std::string& userId) {
  if (!state.heard.contains(userId) && state.heard.size() >= kMostHeard) {
    state.heard.erase(std::ranges::min_element(state.heard, {}, [](const auto& pair) { return pair.second; }));
  }
  state.heard[userId] = Clock::now();
  state.nextRefresh = Clock::now();  // look for it in the room's record
}

/// The live subject's messages come with no closure, the kept one's with one.
void OnRoomMessage(natsConnection*, natsSubscription*, natsMsg* message, void* kept) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  if (static_cast<size_t>(natsMsg_GetDataLength(message)) > kMostMessage) return Refuse("an oversized message");
  std::optional<json> opened = Open(natsMsg_GetData(message), natsMsg_GetDataLength(message));
  if (!opened) return Refuse("a message that its sender's key does not sign");
  json& object = *opened;
  if (!object["room"].is_string() || !object["kind"].is_string() || !object["n"].is_number_integer() ||
      object["kept"] != (kept != nullptr)) {
    return Refuse("a message that is not one of the game's");
  }
  std::lock_guard lock(state.mutex);
  if (object["room"] != state.room) return Refuse("a message for another room");
  const std::string from = object["from"], kind = object["kind"];
  if (state.gone.contains(from)) return;  // the last words of one who left
  if (Member* member = FindMember(from)) return Take(object, *member);
  // A joiner speaks as soon as it has put itself in the room's record, which the others read a moment later.
  NoteHeard(from);
  if (kind == "hello" || kind == "beat") return;
  if (state.held.size() >= kMostHeld) return Refuse("a message from a player who is not in the room");
  state.held.push_back({.object = std::move(object), .kept = kept != nullptr, .came = Clock::now()});
}

void OnTimeAsked(natsConnection* connection, natsSubscription*, natsMsg* message, void*) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  const char* reply = natsMsg_GetReply(message);
  std::string answer;
  {
    std::lock_guard lock(state.mutex);
    if (!IsMaster() || !reply) return;
    json said = {{"room", state.room}, {"from", state.userId}, {"time", WallSeconds() + state.timeOffset.load()}};
    answer = Sign(said.dump(), state.secretKey);
  }
  natsConnection_Publish(connection, reply, answer.data(), static_cast<int>(answer.size()));
}

void OnLinkDown(natsConnection*, void*) {
  std::lock_guard lock(state.mutex);
  if (state.leaving || state.linkDown) return;
  state.linkDown = true;
  // A line that went silent first has been down since then, and the game was told.
  if (std::exchange(state.quiet, false)) return void(state.silentLoss = true);
  state.linkDownSince = Clock::now();
  Post([] { Tell(&Rooms::Listener::onLinkDown); });
}

void OnLinkBack(natsConnection*, void*) {
  std::lock_guard lock(state.mutex);
  if (!std::exchange(state.linkDown, false)) return;
  state.quiet = false;
  for (Member& member : state.members) member.lastBeat = Clock::now();  // we heard nothing while away
  state.nextRefresh = Clock::now();                                     // and the beats go on by themselves
  Log::Info("co-op: the link to the server is back");
  Post([] { Tell(&Rooms::Listener::onLinkBack); });
}

void OnLinkClosed(natsConnection*, void*) {
  std::lock_guard lock(state.mutex);
  if (state.leaving || !state.connected) return;
  state.connected = false;
  state.jobs.push_back([] {});  // wake the worker to tidy up
  state.wake.notify_all();
}

// --- The worker's jobs. Each takes the lock only around the shared state, never around a request.

/// What the lock gave up, to be destroyed once it is let go: the client's threads may be waiting for it.
struct Leftovers {
  std::vector<natsSubscription*> subscriptions;
  kvStore* bucket = nullptr;
  jsCtx* jetStream = nullptr;
  natsConnection* connection = nullptr;

  Leftovers() = default;
  Leftovers(Leftovers&& other) noexcept { std::swap(*this, other); }
  Leftovers& operator=(Leftovers&& other) noexcept {
    std::swap(subscriptions, other.subscriptions);
    std::swap(bucket, other.bucket);
    std::swap(jetStream, other.jetStream);
    std::swap(connection, other.connection);
    return *this;
  }
  ~Leftovers() {
    for (natsSubscription* subscription : subscriptions) natsSubscription_Destroy(subscription);
    if (bucket) kvStore_Destroy(bucket);
    if (jetStream) jsCtx_Destroy(jetStream);
    if (connection) natsConnection_Destroy(connection);
  }
};

Leftovers ForgetRoom() {
  Leftovers leftovers;
  for (natsSubscription** subscription : {&state.live, &state.kept, &state.time}) {
    if (*subscription) leftovers.subscriptions.push_back(std::exchange(*subscription, nullptr));
  }
  state.room.clear();
  state.members.clear();
  state.held.clear();
  state.unkept.clear();
  state.gone.clear();
  state.heard.clear();
  state.listedSince.clear();
  state.quiet = state.silentLoss = false;
  return leftovers;
}

Leftovers CloseConnection() {
  Leftovers leftovers = ForgetRoom();
  leftovers.bucket = std::exchange(state.bucket, nullptr);
  leftovers.jetStream = std::exchange(state.jetStream, nullptr);
  leftovers.connection = std::exchange(state.connection, nullptr);
  RoomServer::Release();
  return leftovers;
}

/// What may be logged or shown of a server's address: never its password.
std::string WithoutCredentials(std::string url) {
  size_t scheme = url.find("://"), at = url.rfind('@');
  if (scheme != std::string::npos && at != std::string::npos && at > scheme) url.erase(scheme + 3, at - scheme - 2);
  return url;
}

/// What a file of credentials holds: the server's own credentials of a user, or a user and a password.
struct Credentials {
  bool serverFile = false;
  std::string user, password;
};

/// Credentials are a few lines at most: reading more, or from a pipe or a device, would only hold the worker.
constexpr size_t kMostCredentialBytes = 16 << 10;

std::variant<Credentials, std::string> ReadCredentials(const std::string& file) {
  std::optional<std::string> text = ReadPlainFile(file, kMostCredentialBytes);
  if (!text) {
    std::error_code error;
    if (!fs::exists(file, error)) return fmt::format("there is no file {}", file);
    if (!fs::is_regular_file(file, error)) return fmt::format("{} is not a plain file", file);
    if (fs::file_size(file, error) > kMostCredentialBytes)
      return fmt::format("{} is larger than {} KB, which no credentials are", file, kMostCredentialBytes >> 10);
    return fmt::format("cannot read {}", file);
  }
  std::string line = text->substr(0, text->find('\n'));
  if (line.ends_with('\r')) line.pop_back();
  if (line.starts_with("-----BEGIN")) return Credentials{.serverFile = true};
  size_t colon = line.find(':');
  if (colon == std::string::npos || colon == 0) return fmt::format("{} holds no USER:PASSWORD", file);
  return Credentials{.user = line.substr(0, colon), .password = line.substr(colon + 1)};
}

void SetCredentials(natsOptions* options, const std::string& file) {
  std::variant<Credentials, std::string> read = ReadCredentials(file);
  if (auto* problem = std::get_if<std::string>(&read)) return Log::Warning("co-op: {}", *problem);
  const Credentials& credentials = std::get<Credentials>(read);
  if (credentials.serverFile) {
    natsOptions_SetUserCredentialsFromFiles(options, file.c_str(), nullptr);
  } else {
    natsOptions_SetUserInfo(options, credentials.user.c_str(), credentials.password.c_str());
  }
}

natsStatus Open(natsConnection** connection) {
  natsOptions* options = nullptr;
  natsOptions_Create(&options);
  bool local = state.servers.empty();
  std::vector<std::string> urls = Split(local ? RoomServer::Url() : state.servers, ',');
  std::vector<const char*> names;
  for (const std::string& url : urls) names.push_back(url.c_str());
  natsOptions_SetServers(options, names.data(), static_cast<int>(names.size()));
  natsOptions_SetName(options, "drevalon");
  if (local) natsOptions_SetUserInfo(options, RoomServer::kUser, RoomServer::Secret().c_str());
  if (!local && !state.credentials.empty()) SetCredentials(options, state.credentials);
  // The client goes over to TLS whenever a server asks for it, and checks its certificate against the machine's;
  // "tls://" also refuses a server that does not.
  if (std::ranges::any_of(urls, [](const std::string& url) { return url.starts_with("tls://"); })) {
    natsOptions_SetSecure(options, true);
  }
  natsOptions_SetTimeout(options, 1000);
  // A line that stalls for two seconds is not yet a lost one: the room's own time-to-live decides that.
  natsOptions_SetPingInterval(options, 1000);
  natsOptions_SetMaxPingsOut(options, 4);
  // For as long as `kReconnectWindow`, which `Tend` keeps, however long each try takes. Not to the game's own server:
  // nothing starts it again while a game uses it, and whatever took its port meanwhile would be sent the secret.
  natsOptions_SetAllowReconnect(options, !local);
  natsOptions_SetMaxReconnect(options, -1);
  natsOptions_SetReconnectWait(options, 250);
  natsOptions_SetDisconnectedCB(options, &OnLinkDown, nullptr);
  natsOptions_SetReconnectedCB(options, &OnLinkBack, nullptr);
  natsOptions_SetClosedCB(options, &OnLinkClosed, nullptr);
  natsStatus status = natsConnection_Connect(connection, options);
  natsOptions_Destroy(options);
  return status;
}

/// The game's own server, started when nobody listens on its port. A server there that is another user's, or that
/// lets in a client with no credentials, is not the game's: nothing is sent to it.
natsStatus OpenLocal(natsConnection** connection) {
  RoomServer::Hold();
  if (RoomServer::WhoListens() == RoomServer::Owner::Nobody && !RoomServer::Start()) return NATS_NO_SERVER;
  natsStatus status = NATS_NO_SERVER;
  for (int i = 0; i < 30 && status != NATS_OK; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (RoomServer::WhoListens() == RoomServer::Owner::SomeoneElse) {
      Log::Warning("co-op: port {} is another user's; no co-op without a server", RoomServer::Port());
      return NATS_NOT_PERMITTED;
    }
    status = Open(connection);
  }
  if (status == NATS_OK && RoomServer::TakesStrangers()) {
    Log::Warning("co-op: the server on port {} lets anyone in; it is not the game's", RoomServer::Port());
    natsConnection_Destroy(std::exchange(*connection, nullptr));
    status = NATS_NOT_PERMITTED;
  }
  return status;
}

/// Replicated over three servers where there are three, or kept on the one.
template <class Make>
bool MakeReplicated(Make make) {
  return make(3) == NATS_OK || make(1) == NATS_OK;
}

/// The limits of the room stream, which a stream made by an older game is brought to as well.
void LimitStream(jsStreamConfig& config) {
  config.MaxAge = int64_t(kStreamAgeSeconds) * 1'000'000'000;
  config.MaxMsgsPerSubject = kMostKeptInARoom;
  config.MaxMsgSize = static_cast<int32_t>(kMostMessage);
  config.MaxBytes = kMostStreamBytes;
  config.Discard = js_DiscardOld;
}

bool MakeBucket(jsCtx* jetStream, kvStore** bucket) {
  return MakeReplicated([&](int replicas) {
    kvConfig config;
    kvConfig_Init(&config);
    config.Bucket = kBucket;
    config.History = 1;
    config.TTL = int64_t(600) * 1'000'000'000;  // a room nobody refreshes goes in ten minutes
    config.MaxValueSize = static_cast<int32_t>(kMostMessage);
    config.MaxBytes = kMostStreamBytes / 16;
    config.Replicas = replicas;
    return js_CreateKeyValue(bucket, jetStream, &config);
  });
}

/// When the stream was made, in nanoseconds; 0 if it is not there, and nothing if the server does not answer.
std::optional<int64_t> StreamMade(jsCtx* jetStream, const char* name) {
  jsStreamInfo* info = nullptr;
  jsErrCode error = static_cast<jsErrCode>(0);
  natsStatus status = js_GetStreamInfo(&info, jetStream, name, nullptr, &error);
  std::optional<int64_t> made;
  if (status == NATS_OK) made = info->Created;
  if (status == NATS_NOT_FOUND || error == JSStreamNotFoundErr) made = 0;
  if (info) jsStreamInfo_Destroy(info);
  return made;
}

bool OpenStream(jsCtx* jetStream) {
  jsStreamInfo* info = nullptr;
  bool ready = false;
  if (js_GetStreamInfo(&info, jetStream, kStream, nullptr, nullptr) == NATS_OK) {
    jsStreamConfig* config = info->Config;
    ready = true;
    if (config->MaxAge != int64_t(kStreamAgeSeconds) * 1'000'000'000 || config->MaxMsgsPerSubject != kMostKeptInARoom ||
        config->MaxMsgSize != static_cast<int32_t>(kMostMessage) || config->MaxBytes != kMostStreamBytes) {
      LimitStream(*config);
      jsStreamInfo* updated = nullptr;
      if (js_UpdateStream(&updated, jetStream, config, nullptr, nullptr) != NATS_OK) {
        Log::Warning("co-op: cannot bound the room stream");
      }
      if (updated) jsStreamInfo_Destroy(updated);
    }
  } else {
    ready = MakeReplicated([&](int replicas) {
      jsStreamConfig config;
      jsStreamConfig_Init(&config);
      const char* subjects[] = {"drevalon.room.*.kept"};
      config.Name = kStream;
      config.Subjects = subjects;
      config.SubjectsLen = 1;
      config.Storage = js_FileStorage;
      config.Replicas = replicas;
      LimitStream(config);
      return js_AddStream(&info, jetStream, &config, nullptr, nullptr);
    });
  }
  if (info) jsStreamInfo_Destroy(info);
  return ready;
}

void DoConnect() {
  natsConnection* connection = nullptr;
  bool local = state.servers.empty();
  natsStatus status = local ? OpenLocal(&connection) : Open(&connection);
  jsCtx* jetStream = nullptr;
  kvStore* bucket = nullptr;
  if (status == NATS_OK) {
    jsOptions options;
    jsOptions_Init(&options);
    options.PublishAsync.AckHandler = &OnKeptAnswer;
    natsConnection_JetStream(&jetStream, connection, &options);
    bool ready = js_KeyValue(&bucket, jetStream, kBucket) == NATS_OK || MakeBucket(jetStream, &bucket);
    if (!ready || !OpenStream(jetStream)) {
      Log::Warning("co-op: the server has no room store (is JetStream on?)");
      status = NATS_ERR;
    }
  }
  std::lock_guard lock(state.mutex);
  if (status != NATS_OK) {
    if (bucket) kvStore_Destroy(bucket);
    if (jetStream) jsCtx_Destroy(jetStream);
    if (connection) natsConnection_Destroy(connection);
    if (local) RoomServer::Release();
    if (status == NATS_CONNECTION_AUTH_FAILED) {
      Log::Warning("co-op: the server refused the credentials");
      return Post([] { Tell(&Rooms::Listener::onDisconnected, Rooms::Cause::Refused); });
    }
    Log::Info("co-op: no server answers ({})", natsStatus_GetText(status));
    return Post([] { Tell(&Rooms::Listener::onDisconnected, Rooms::Cause::ClientTimeout); });
  }
  state.connection = connection;
  state.jetStream = jetStream;
  state.bucket = bucket;
  state.connected = true;
  state.leaving = false;
  state.linkDown = state.timedOut = false;
  char url[256] = "";
  natsConnection_GetConnectedUrl(connection, url, sizeof url);
  Log::Info("co-op: connected to {}", WithoutCredentials(url));
  Post([] { Tell(&Rooms::Listener::onConnected); });
}

std::string RoomKey(const std::string& room) { return "room_" + room; }

/// The room's kept messages, from the start of the stream, in order, and carried on across a reconnection.
natsStatus FollowKept(const std::string& room, natsSubscription** kept) {
  jsSubOptions options;
  jsSubOptions_Init(&options);
  options.Stream = kStream;  // named, not looked up: a player may not list the server's streams
  options.Ordered = true;
  options.Config.DeliverPolicy = js_DeliverAll;
  // The server that feeds it may die in a cluster, with no word: the client finds that out only when its beats stop,
  // and meanwhile the partner's kept hits and calls wait. A second's beat finds it within a few.
  options.Config.Heartbeat = kKeptBeat.count();
  return js_Subscribe(kept, state.jetStream, Subject(room, "kept").c_str(), &OnRoomMessage, &state, nullptr, &options,
                      nullptr);
}

bool Subscribe(const std::string& room) {
  natsSubscription *live = nullptr, *kept = nullptr, *time = nullptr;
  bool done = natsConnection_Subscribe(&live, state.connection, Subject(room, "live").c_str(), &OnRoomMessage,
                                       nullptr) == NATS_OK &&
              natsConnection_Subscribe(&time, state.connection, Subject(room, "time").c_str(), &OnTimeAsked, nullptr) ==
                  NATS_OK &&
              FollowKept(room, &kept) == NATS_OK;
  std::optional<int64_t> made = StreamMade(state.jetStream, kStream);
  std::lock_guard lock(state.mutex);
  state.live = live;
  state.kept = kept;
  state.time = time;
  state.streamMade = made.value_or(0);
  return done;
}

void EnterRoom(const std::string& room, const Record& record) {
  {
    std::lock_guard lock(state.mutex);
    state.room = room;
    state.maxPlayers = record.maxPlayers;
    state.ttlMs = record.ttlMs;
    state.wantOpen = record.open;
    state.roomProperties = record.properties;
    state.members.clear();
    state.seatedOnce = std::ranges::find(record.seated, state.userId) != record.seated.end();
    state.lastSeen = record.seen;
    for (const std::string& userId : record.seated) {
      if (IsId(userId) && static_cast<int>(state.members.size()) < state.maxPlayers && !FindMember(userId)) {
        state.members.push_back({.userId = userId, .lastBeat = Clock::now()});
      }
    }
    if (!FindMember(state.userId)) state.members.push_back({.userId = state.userId, .lastBeat = Clock::now()});
    state.sentNumber[0] = state.sentNumber[1] = 0;
    state.unkept.clear();
    state.nextRefresh = Clock::now();
  }
  if (!Subscribe(room)) Log::Warning("co-op: cannot follow the room's messages");
  std::lock_guard lock(state.mutex);
  Publish(Subject(room, "live"), Message("hello"), false);
  SendProperties(state.localProperties);
}

/// Asks the master for its clock a few times, and keeps the answer with the shortest round trip.
/// Only the master's signed answers count.
void SetClockFromMaster(const std::string& room, const std::string& master) {
  double bestTrip = INFINITY, offset = 0;
  for (int i = 0; i < 5; ++i) {
    natsMsg* reply = nullptr;
    double asked = WallSeconds();
    if (natsConnection_RequestString(&reply, state.connection, Subject(room, "time").c_str(), "?", 1000) != NATS_OK) {
      continue;
    }
    double answered = WallSeconds();
    std::optional<json> said = Open(natsMsg_GetData(reply), natsMsg_GetDataLength(reply));
    natsMsg_Destroy(reply);
    if (!said || (*said)["from"] != master || (*said)["room"] != room || !(*said)["time"].is_number()) {
      Refuse("a clock's answer that is not the room master's");
      continue;
    }
    double masterTime = (*said)["time"];
    if (std::isfinite(masterTime) && answered - asked < bestTrip) {
      bestTrip = answered - asked;
      offset = masterTime + bestTrip / 2 - answered;
    }
  }
  if (std::isfinite(bestTrip)) state.timeOffset = offset;
}

/// The room's kept messages, once nobody is left to read them.
void DropRoomStream(const std::string& room) {
  jsOptions options;
  jsOptions_Init(&options);
  std::string subject = Subject(room, "kept");
  options.Stream.Purge.Subject = subject.c_str();
  if (js_PurgeStream(state.jetStream, kStream, &options, nullptr) != NATS_OK) {
    Log::Info("co-op: the room's stream is left to age");
  }
}

/// By compare-and-set, or else over whatever is there now. Someone who rewrites a record faster than a compare-and-set
/// goes to the server and back over a slow line would make every one fail, and keep a waiting master's record from
/// being refreshed and a joiner from taking its seat; what the writer just read is written over it then, the last
/// change of someone else's with it.
natsStatus WriteRecord(const std::string& key, const std::string& text, uint64_t revision, bool overAnyChange) {
  if (overAnyChange) return kvStore_PutString(nullptr, state.bucket, key.c_str(), text.c_str());
  return kvStore_Update(nullptr, state.bucket, key.c_str(), text.data(), static_cast<int>(text.size()), revision);
}

/// Changes the room's record by compare-and-set, and at the last try over any change; false if it is gone.
/// A record that someone else made unreadable is, for its master, one to write anew (`orAnew`).
template <class Change>
bool EditRecord(const std::string& room, Change change, bool orAnew = false) {
  for (int attempt = 0; attempt < kMostEditTries; ++attempt) {
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, state.bucket, RoomKey(room).c_str()) != NATS_OK) return false;
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    uint64_t revision = kvEntry_Revision(entry);
    kvEntry_Destroy(entry);
    if (!record && orAnew) record.emplace();
    if (!record) return false;
    change(*record);
    natsStatus status;
    if (record->players.empty()) {
      status = kvStore_Delete(state.bucket, RoomKey(room).c_str());
    } else {
      std::string text = record->ToJson().dump();
      status = WriteRecord(RoomKey(room), text, revision, attempt == kMostEditTries - 1);
    }
    if (status == NATS_OK) return true;
  }
  return false;
}

/// The rooms of the store, newest first, so many at most: the keys of the last few changes of the records, read
/// without their values. A master refreshes its room's record each second, so a waiting room is among the newest
/// whatever else the store holds, and a search takes as long with five thousand records as with five.
std::vector<std::string> NewestRoomKeys() {
  const std::string stream = std::string("KV_") + kBucket, prefix = std::string("$KV.") + kBucket + ".";
  jsStreamInfo* info = nullptr;
  if (natsStatus status = js_GetStreamInfo(&info, state.jetStream, stream.c_str(), nullptr, nullptr);
      status != NATS_OK) {
    Log::Info("co-op: cannot list the rooms ({})", natsStatus_GetText(status));
    return {};
  }
  uint64_t last = info->State.LastSeq;
  jsStreamInfo_Destroy(info);
  if (last == 0) return {};
  jsSubOptions options;
  jsSubOptions_Init(&options);
  options.Stream = stream.c_str();
  options.Ordered = true;
  options.Config.DeliverPolicy = js_DeliverByStartSequence;
  options.Config.OptStartSeq = last > kMostChangesRead ? last - kMostChangesRead + 1 : 1;
  options.Config.HeadersOnly = true;
  natsSubscription* changes = nullptr;
  if (js_SubscribeSync(&changes, state.jetStream, (prefix + ">").c_str(), nullptr, &options, nullptr) != NATS_OK) {
    Log::Info("co-op: cannot list the rooms");
    return {};
  }
  std::map<std::string, uint64_t> newest;
  for (auto limit = Clock::now() + std::chrono::seconds(2); Clock::now() < limit;) {
    natsMsg* change = nullptr;
    if (natsSubscription_NextMsg(&change, changes, 500) != NATS_OK) break;
    jsMsgMetaData* meta = nullptr;
    const char* operation = nullptr;
    uint64_t sequence = 0;
    if (natsMsg_GetMetaData(&meta, change) == NATS_OK) sequence = meta->Sequence.Stream;
    if (meta) jsMsgMetaData_Destroy(meta);
    std::string key = std::string(natsMsg_GetSubject(change)).substr(prefix.size());
    bool deleted = natsMsgHeader_Get(change, "KV-Operation", &operation) == NATS_OK;
    natsMsg_Destroy(change);
    if (key.starts_with(RoomKey(""))) deleted ? void(newest.erase(key)) : void(newest[key] = sequence);
    if (sequence >= last) break;
  }
  natsSubscription_Unsubscribe(changes);
  natsSubscription_Destroy(changes);
  std::vector<std::pair<uint64_t, std::string>> found;
  for (auto& [key, sequence] : newest) found.emplace_back(sequence, key);
  std::ranges::sort(found, std::greater{});
  if (found.size() > kMostSearched) found.resize(kMostSearched);
  std::vector<std::string> keys;
  for (auto& [sequence, key] : found) keys.push_back(std::move(key));
  return keys;
}

/// Seconds since the master last saw to the room; a record dated ahead of now is as stale as one long past.
double Age(const Record& record) {
  double age = WallSeconds() - record.seen;
  return age < -record.ttlMs / 1000.0 ? INFINITY : age;
}

bool Fits(const std::string& room, const Record& record, const Rooms::Table& wanted) {
  return record.open && static_cast<int>(record.seated.size()) < record.maxPlayers &&
         Age(record) < record.ttlMs / 1000.0 && record.Proven(room) &&
         std::ranges::all_of(
             wanted,
             [&](const auto& pair) {
               auto found = record.properties.find(pair.first);
               return found != record.properties.end() && found->second == pair.second;
             });
}

/// Leaves the room that this player is alone in, with no word to anyone: its record and kept messages go.
void DropOwnRoom() {
  std::string room;
  Leftovers leftovers;
  {
    std::lock_guard lock(state.mutex);
    room = std::exchange(state.room, "");
    leftovers = ForgetRoom();
  }
  kvStore_Delete(state.bucket, RoomKey(room).c_str());
  DropRoomStream(room);
}

/// Takes a seat in the room of this record by compare-and-set, reading it again whenever its master's refresh or
/// another joiner changed it first. A player who is in a room of its own leaves it once the seat is taken.
bool TryJoin(const std::string& key, const Rooms::Table& wanted) {
  std::string room = key.substr(RoomKey("").size());
  bool clockSet = false;
  for (int attempt = 0; attempt < kMostJoinTries; ++attempt) {
    kvEntry* entry = nullptr;
    if (natsStatus got = kvStore_Get(&entry, state.bucket, key.c_str()); got != NATS_OK) {
      Log::Info("co-op: cannot read a room ({})", natsStatus_GetText(got));
      return false;
    }
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    uint64_t revision = kvEntry_Revision(entry);
    kvEntry_Destroy(entry);
    if (!record || !Fits(room, *record, wanted)) {
      if (record && record->Proven(room)) {
        Log::Info("co-op: passed over a room ({} of {}, {}, {:.1f} s since it was seen)", record->seated.size(),
                  record->maxPlayers, record->open ? "open" : "closed", Age(*record));
      }
      // Its master would have kept it fresh, through any outage that a room outlives: its games are gone.
      if (record && Age(*record) > kAbandonedSeconds) {
        kvStore_Delete(state.bucket, key.c_str());
        DropRoomStream(room);
      }
      return false;
    }
    // The clock is set before the seat is taken, not after: once the master lists a joiner it gives it only a few
    // seconds to say where it stands, and the joiner's game hears that it has joined only once the clock is set.
    // The record has moved on meanwhile, so it is read again.
    if (!std::exchange(clockSet, true)) {
      SetClockFromMaster(room, record->Master());
      continue;
    }
    record->players.push_back(state.userId);
    std::string text = record->ToJson().dump();
    if (WriteRecord(key, text, revision, attempt >= kJoinTriesBeforeWritingOver) != NATS_OK) {
      continue;  // someone else changed it first: look again
    }
    if (Rooms::InRoom()) DropOwnRoom();
    EnterRoom(room, *record);
    std::lock_guard lock(state.mutex);
    Post([] { Tell(&Rooms::Listener::onJoinedRoom); });
    return true;
  }
  return false;
}

void DoJoinRandom(Rooms::Table wanted) {
  std::vector<std::string> keys = NewestRoomKeys();
  Log::Info("co-op: {} rooms looked at", keys.size());
  for (const std::string& key : keys) {
    if (TryJoin(key, wanted)) return;
  }
  std::lock_guard lock(state.mutex);
  Post([] { Tell(&Rooms::Listener::onJoinRandomFailed); });
}

/// Two players who looked at the same moment may each have found nothing and made a room. A master who waits alone
/// looks again, and of two such rooms both keep the one whose id is smaller: the master of the other closes its own,
/// moves into that one, and is told that it joined, as after a search.
void JoinASmallerRoom(const std::string& room, const Rooms::Table& properties) {
  // Briefly: the master's refresh of its own record waits meanwhile.
  int read = 0;
  auto limit = Clock::now() + std::chrono::seconds(1);
  for (const std::string& key : NewestRoomKeys()) {
    std::string other = key.substr(RoomKey("").size());
    if (other >= room) continue;
    if (++read > kMostLookedAt || Clock::now() > limit) return;
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, state.bucket, key.c_str()) != NATS_OK) continue;
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    kvEntry_Destroy(entry);
    if (!record || !Fits(other, *record, properties) || record->seated.size() != 1) continue;
    // Closed first, while no one else is in it, so that nobody joins a room that its master is leaving.
    bool alone = false;
    EditRecord(room, [&](Record& own) {
      std::lock_guard lock(state.mutex);
      alone = own.players.size() == 1 && own.players.front() == state.userId && state.members.size() == 1 &&
              state.heard.empty();
      own.open = own.open && !alone;
      own.seen = WallSeconds();
      own.Sign(room, state.secretKey);
    });
    if (!alone) return;
    Log::Info("co-op: another player waits alone in a room like this one; moving into it");
    if (TryJoin(key, properties)) return;
    EditRecord(room, [&](Record& own) {
      std::lock_guard lock(state.mutex);
      own.open = state.wantOpen;
      own.seen = WallSeconds();
      own.Sign(room, state.secretKey);
    });
    return;
  }
}

void DoCreate(Rooms::RoomOptions options) {
  std::string room = RandomHex(16);  // cannot be guessed
  Record record{.properties = options.properties,
                .players = {state.userId},
                .seated = {state.userId},
                .maxPlayers = options.maxPlayers,
                .ttlMs = options.playerTtlMs,
                .seen = WallSeconds()};
  record.Sign(room, state.secretKey);
  std::string text = record.ToJson().dump();
  if (kvStore_Create(nullptr, state.bucket, RoomKey(room).c_str(), text.data(), static_cast<int>(text.size())) !=
      NATS_OK) {
    std::lock_guard lock(state.mutex);
    return Post([] { Tell(&Rooms::Listener::onJoinRandomFailed); });
  }
  state.timeOffset = 0;
  state.lookUntil = Clock::now() + kLookingAlone;
  EnterRoom(room, record);
  std::lock_guard lock(state.mutex);
  Post([] {
    Tell(&Rooms::Listener::onCreatedRoom);
    Tell(&Rooms::Listener::onJoinedRoom);
  });
}

void DoLeave(bool tell) {
  std::string room;
  std::vector<std::string> present;
  bool reachable;
  {
    std::lock_guard lock(state.mutex);
    room = state.room;
    if (room.empty()) return;
    Publish(Subject(room, "live"), Message("bye"), false);
    for (const Member& member : state.members) {
      if (member.userId != state.userId && !member.away) present.push_back(member.userId);
    }
    reachable = state.connected && !state.linkDown;
  }
  if (reachable) {
    // Those who went silent are not waited for either: the last one out ends the room.
    bool emptied = false;
    EditRecord(room, [&](Record& record) {
      auto absent = [&](const std::string& userId) { return std::ranges::find(present, userId) == present.end(); };
      std::erase_if(record.players, absent);
      std::erase_if(record.seated, absent);
      emptied = record.players.empty();
    });
    if (emptied) DropRoomStream(room);
    natsConnection_FlushTimeout(state.connection, 500);
  }
  Leftovers leftovers;
  std::lock_guard lock(state.mutex);
  leftovers = ForgetRoom();
  if (tell) Post([] { Tell(&Rooms::Listener::onLeftRoom); });
}

void DoDisconnect() {
  DoLeave(true);
  Leftovers leftovers;
  std::lock_guard lock(state.mutex);
  bool wasConnected = state.connection != nullptr;
  state.leaving = true;
  state.connected = false;
  leftovers = CloseConnection();
  if (wasConnected) Post([] { Tell(&Rooms::Listener::onDisconnected, Rooms::Cause::Requested); });
}

/// Who is in the room, from what the record lists: the members first, in their order, and then, while there is a
/// seat, each listed id that has spoken. Listed ids that have not spoken yet take no seat, but stay listed for a
/// moment, a few at most, for a joiner to speak. The lock is held.
struct Roster {
  std::vector<std::string> seated, waiting;
};
Roster RosterOf(const std::vector<std::string>& listed) {
  Clock::time_point now = Clock::now();
  Roster roster;
  for (const Member& member : state.members) roster.seated.push_back(member.userId);
  std::map<std::string, Clock::time_point> stillListed;
  for (const std::string& userId : listed) {
    if (!IsId(userId) || state.gone.contains(userId) ||
        std::ranges::find(roster.seated, userId) != roster.seated.end() ||
        std::ranges::find(roster.waiting, userId) != roster.waiting.end()) {
      continue;
    }
    if (state.heard.contains(userId)) {
      if (static_cast<int>(roster.seated.size()) < state.maxPlayers) roster.seated.push_back(userId);
      continue;
    }
    auto since = state.listedSince.try_emplace(userId, now).first->second;
    if (now - since > std::chrono::milliseconds(state.ttlMs) || roster.waiting.size() >= kMostHeard) continue;
    stillListed[userId] = since;
    roster.waiting.push_back(userId);
  }
  state.listedSince = std::move(stillListed);
  return roster;
}

/// Those listed who have spoken become members, and what they said meanwhile is taken. The lock is held.
void Admit(const std::vector<std::string>& roster) {
  for (const std::string& userId : roster) {
    if (FindMember(userId) || !state.heard.contains(userId)) continue;
    state.heard.erase(userId);
    state.members.push_back({.userId = userId, .lastBeat = Clock::now(), .heard = true});
    Post([player = PlayerOf(state.members.back())] { Tell(&Rooms::Listener::onPlayerEntered, player); });
  }
  Clock::time_point now = Clock::now();
  std::vector<Held> waiting;
  for (Held& held : std::exchange(state.held, {})) {
    const std::string from = held.object["from"];
    if (Member* member = FindMember(from)) {
      Take(held.object, *member);
    } else if (!state.gone.contains(from) && now - held.came < std::chrono::milliseconds(state.ttlMs)) {
      waiting.push_back(std::move(held));
    } else {
      Refuse("a message from a player who is not in the room");
    }
  }
  state.held = std::move(waiting);
}

/// The room store may vanish under a fight, as its operator may delete it: a game makes it again and carries on. A
/// room stream made anew is followed from its start, and a master whose record is gone writes it again.
void TendStore(const std::string& room, bool master) {
  std::optional<int64_t> made = StreamMade(state.jetStream, kStream);
  if (made == 0) {
    Log::Info("co-op: the room stream is gone; making it again");
    if (!OpenStream(state.jetStream)) return;
    made = StreamMade(state.jetStream, kStream);
  }
  if (made && *made != 0 && *made != state.streamMade) {
    natsSubscription* old = nullptr;
    {
      std::lock_guard lock(state.mutex);
      if (state.room != room) return;
      old = std::exchange(state.kept, nullptr);
      state.streamMade = *made;
    }
    if (old) {
      natsSubscription_Unsubscribe(old);
      natsSubscription_Destroy(old);
    }
    natsSubscription* kept = nullptr;
    if (FollowKept(room, &kept) != NATS_OK) Log::Warning("co-op: cannot follow the room's messages");
    std::lock_guard lock(state.mutex);
    state.kept = kept;
  }
  if (!master) return;
  kvEntry* entry = nullptr;
  natsStatus got = kvStore_Get(&entry, state.bucket, RoomKey(room).c_str());
  if (entry) kvEntry_Destroy(entry);
  if (got == NATS_OK) return;
  bool bucketGone = StreamMade(state.jetStream, (std::string("KV_") + kBucket).c_str()) == 0;
  if (got != NATS_NOT_FOUND && !bucketGone) return;  // no answer now
  if (bucketGone) {
    Log::Info("co-op: the room records are gone; making them again");
    kvStore* remade = nullptr;
    if (!MakeBucket(state.jetStream, &remade)) return;
    kvStore_Destroy(remade);
  }
  Record record;
  {
    std::lock_guard lock(state.mutex);
    if (state.room != room) return;
    for (const Member& member : state.members) record.seated.push_back(member.userId);
    record.players = record.seated;
    record.properties = state.roomProperties;
    record.maxPlayers = state.maxPlayers;
    record.ttlMs = state.ttlMs;
    record.open = state.wantOpen;
    record.seen = WallSeconds();
    record.Sign(room, state.secretKey);
  }
  std::string text = record.ToJson().dump();
  kvStore_Create(nullptr, state.bucket, RoomKey(room).c_str(), text.data(), static_cast<int>(text.size()));
}

/// Now and then, and within a second of a kept message that the stream did not take.
void LookAtStore(const std::string& room, bool master) {
  {
    std::lock_guard lock(state.mutex);
    if (Clock::now() < state.nextStoreLook) return;
    state.nextStoreLook = Clock::now() + kStoreLook;
  }
  TendStore(room, master);
}

/// The master gave this player's seat up while its line was silent: the others are gone for it, and it plays on
/// alone in the room. The lock is held.
void LetGo() {
  Log::Info("co-op: the room's master gave this player's seat up");
  for (const Member& member : state.members) {
    if (member.userId == state.userId) continue;
    if (member.heard && !member.away) {
      Post([player = PlayerOf(member)] { Tell(&Rooms::Listener::onPlayerLeft, player); });
    }
    state.gone.insert(member.userId);
  }
  std::erase_if(state.members, [](const Member& member) { return member.userId != state.userId; });
}

/// Every player reads the room's record now and then and learns of those who joined; the master also writes back who
/// is in the room. Everyone drops those who went silent.
void Tend() {
  std::string room;
  bool refresh = false, master = false, open = true, alone = false;
  Leftovers leftovers;
  natsConnection* givenUp = nullptr;
  {
    std::lock_guard lock(state.mutex);
    if ((state.linkDown || state.quiet) && state.connected && Clock::now() - state.linkDownSince > kReconnectWindow) {
      givenUp = state.connection;
      // A line that went silent, rather than one that closed, has stopped answering: the client timed out.
      state.timedOut = state.quiet || state.silentLoss;
      state.linkDown = state.quiet = false;
    }
  }
  if (givenUp) return natsConnection_Close(givenUp);  // and then, as for a link that the client gave up
  {
    std::lock_guard lock(state.mutex);
    if (!state.connected && state.connection) {  // the link was up, and the server went for good
      bool inRoom = !state.room.empty();
      Rooms::Cause cause =
          std::exchange(state.timedOut, false) ? Rooms::Cause::ClientTimeout : Rooms::Cause::ServerLost;
      leftovers = CloseConnection();
      if (inRoom) {
        Log::Info("co-op: the link to the server {}",
                  cause == Rooms::Cause::ClientTimeout ? "stopped answering" : "was lost");
      }
      return Post([cause] { Tell(&Rooms::Listener::onDisconnected, cause); });
    }
    room = state.room;
    // While this player's own line is silent, the others' silence says nothing of them.
    if (room.empty() || state.linkDown || state.quiet) return;
    Clock::time_point now = Clock::now();
    std::vector<std::string> gone;
    for (Member& member : state.members) {
      if (member.userId == state.userId) continue;
      auto silence = now - member.lastBeat;
      bool silent = silence > std::chrono::milliseconds(state.ttlMs);
      // One listed when this player came in who never said a word was never there.
      if (member.saidBye || silence > kReconnectWindow || (silent && !member.heard)) {
        gone.push_back(member.userId);
      } else if (silent && !member.away) {
        // The others are told at once and play on; it keeps its seat for as long as a link is waited for.
        member.away = true;
        Post([player = PlayerOf(member)] { Tell(&Rooms::Listener::onPlayerLeft, player); });
      }
    }
    for (const std::string& userId : gone) {
      Member* member = FindMember(userId);
      if (member->heard && !member->away) {
        Post([player = PlayerOf(*member)] { Tell(&Rooms::Listener::onPlayerLeft, player); });
      }
      state.gone.insert(userId);
      std::erase_if(state.members, [&](const Member& each) { return each.userId == userId; });
    }
    refresh = now >= state.nextRefresh;
    // Not much more often: a joiner's compare-and-set must fit between two refreshes, over a slow line too. A joiner's
    // hello asks for one at once.
    if (refresh) state.nextRefresh = now + kRefresh;
    master = IsMaster();
    open = state.wantOpen;
  }
  if (!refresh) return;
  Roster roster;
  if (master) {
    bool kept = EditRecord(
        room,
        [&](Record& record) {
          std::lock_guard lock(state.mutex);
          roster = RosterOf(record.players);
          record.seated = roster.seated;
          record.players = roster.seated;
          record.players.insert(record.players.end(), roster.waiting.begin(), roster.waiting.end());
          record.properties = state.roomProperties;
          record.maxPlayers = state.maxPlayers;
          record.ttlMs = state.ttlMs;
          record.open = open;
          record.seen = WallSeconds();
          record.Sign(room, state.secretKey);
        },
        /*orAnew=*/true);
    if (!kept) return TendStore(room, master);
  } else {
    kvEntry* entry = nullptr;
    // The records may be gone with the room stream, which is then made again.
    if (kvStore_Get(&entry, state.bucket, RoomKey(room).c_str()) != NATS_OK) return LookAtStore(room, master);
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    kvEntry_Destroy(entry);
    if (!record) return;
    bool unlisted = false;
    {
      std::lock_guard lock(state.mutex);
      if (state.room != room) return;
      // A record older than one already read may be an old one written again by someone else.
      if (record->Proven(room) && record->seen > state.lastSeen) {
        state.lastSeen = record->seen;
        bool seated = std::ranges::find(record->seated, state.userId) != record->seated.end();
        if (seated) state.seatedOnce = true;
        if (!seated && state.seatedOnce) return LetGo();
      }
      roster = RosterOf(record->players);
      unlisted = !state.seatedOnce && std::ranges::find(record->players, state.userId) == record->players.end();
    }
    // A joiner whose listing a master wrote over, as it may when others keep rewriting the record, lists itself again.
    if (unlisted) {
      EditRecord(room, [&](Record& again) {
        if (std::ranges::find(again.players, state.userId) == again.players.end())
          again.players.push_back(state.userId);
      });
    }
  }
  {
    std::lock_guard lock(state.mutex);
    if (state.room != room) return;
    Admit(roster.seated);
    alone = master && open && state.members.size() == 1 && state.heard.empty() && roster.waiting.empty();
  }
  LookAtStore(room, master);
  if (alone && Clock::now() >= state.nextLook && Clock::now() < state.lookUntil) {
    state.nextLook = Clock::now() + kLookAgain;
    JoinASmallerRoom(room, state.roomProperties);
  }
}

void Work() {
  std::unique_lock lock(state.mutex);
  while (!state.stopping || !state.jobs.empty()) {
    state.wake.wait_for(lock, std::chrono::milliseconds(50), [] { return state.stopping || !state.jobs.empty(); });
    while (!state.jobs.empty()) {
      std::function<void()> job = std::move(state.jobs.front());
      state.jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
      --state.busy;
    }
    lock.unlock();
    Tend();
    lock.lock();
  }
}

/// Beats go out on a thread of their own: over a poor line the worker may wait seconds for the room store to answer,
/// and a player who stops beating for the time-to-live is gone for the others.
void Beat() {
  std::unique_lock lock(state.mutex);
  while (!state.stopping) {
    state.wake.wait_for(lock, kBeat, [] { return state.stopping; });
    if (!state.stopping && !state.room.empty() && !state.linkDown) {
      Publish(Subject(state.room, "live"), Message("beat"), false);
      SendAgain();
      // Its own beats come back through the server: when they stop, the line is silent, whoever else is.
      Member* local = FindMember(state.userId);
      if (local && !state.quiet && Clock::now() - local->lastBeat > kQuietLine) {
        state.quiet = true;
        state.linkDownSince = local->lastBeat;
        Log::Info("co-op: the line to the server is silent");
        Post([] { Tell(&Rooms::Listener::onLinkDown); });
      }
    }
  }
}

void Queue(std::function<void()> job) {
  std::lock_guard lock(state.mutex);
  if (!worker.joinable()) worker = std::thread(&Work), beater = std::thread(&Beat);
  ++state.busy;
  state.jobs.push_back(std::move(job));
  state.wake.notify_all();
}

}  // namespace

void Rooms::Listen(Listener listener) {
  std::erase_if(listeners, [](const Listener& each) {
    return !each.onConnected && !each.onJoinRandomFailed && !each.onCreatedRoom && !each.onJoinedRoom &&
           !each.onLeftRoom && !each.onPlayerEntered && !each.onPlayerLeft && !each.onDisconnected &&
           !each.onPlayerProperties && !each.onCall && !each.onStream && !each.onLinkDown && !each.onLinkBack;
  });
  listeners.push_back(std::move(listener));
}

void Rooms::SetServers(const std::string& servers, const std::string& credentials) {
  std::lock_guard lock(state.mutex);
  state.servers = servers;
  state.credentials = credentials;
}

std::string Rooms::ServersProblem(const std::string& servers) {
  if (servers.empty()) return "";
  for (const std::string& url : Split(servers, ',')) {
    std::string_view rest = url;
    bool known = rest.starts_with("nats://") || rest.starts_with("tls://");
    rest.remove_prefix(known ? rest.find("://") + 3 : 0);
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // The port may be left out, for the usual one; an address of IPv6 is in brackets.
    size_t colon = rest.rfind(':');
    if (colon != std::string_view::npos && rest.find(']', colon) != std::string_view::npos)
      colon = std::string_view::npos;
    std::string_view host = rest.substr(0, colon);
    std::optional<int> port = colon == std::string_view::npos ? 4222 : ParseInt(rest.substr(colon + 1));
    bool hostFits = !host.empty() && host.find_first_of("/?# ") == std::string_view::npos;
    if (!known || !hostFits || !port || *port < 1 || *port > 65535)
      return fmt::format("\"{}\" is not a server's address such as nats://HOST:PORT", WithoutCredentials(url));
  }
  return "";
}

std::string Rooms::CredentialsProblem(const std::string& file) {
  std::variant<Credentials, std::string> read = ReadCredentials(file);
  auto* problem = std::get_if<std::string>(&read);
  return problem ? *problem : "";
}

void Rooms::Connect() { Queue(&DoConnect); }

void Rooms::Disconnect() { Queue(&DoDisconnect); }

bool Rooms::IsConnected() {
  std::lock_guard lock(state.mutex);
  return state.connected;
}

std::string Rooms::ConnectedUrl() {
  std::lock_guard lock(state.mutex);
  char url[256] = "";
  if (state.connection && state.connected) natsConnection_GetConnectedUrl(state.connection, url, sizeof url);
  return WithoutCredentials(url);
}

bool Rooms::InRoom() {
  std::lock_guard lock(state.mutex);
  return !state.room.empty();
}

bool Rooms::IsIdle() {
  std::lock_guard lock(state.mutex);
  return state.busy == 0 && state.events.empty() && !state.connection;
}

void Rooms::JoinRandom(const Table& properties) {
  Queue([properties] {
    if (state.connected) DoJoinRandom(properties);
  });
}

void Rooms::CreateRoom(const RoomOptions& options) {
  Queue([options] {
    if (state.connected) DoCreate(options);
  });
}

void Rooms::SetRoomOpen(bool open) {
  std::lock_guard lock(state.mutex);
  state.wantOpen = open;
  state.nextRefresh = Clock::now();
}

std::vector<Rooms::Player> Rooms::PlayersInRoom() {
  std::lock_guard lock(state.mutex);
  std::vector<Player> players;
  for (const Member& member : state.members) {
    if (!member.away) players.insert(member.userId == state.userId ? players.begin() : players.end(), PlayerOf(member));
  }
  return players;
}

const std::string& Rooms::UserId() { return state.userId; }

void Rooms::SetLocalProperties(const Table& properties) {
  std::lock_guard lock(state.mutex);
  state.localProperties = properties;
  if (!state.room.empty()) SendProperties(properties);
}

void Rooms::Call(const std::string& name, const std::vector<Value>& arguments, bool keep) {
  std::lock_guard lock(state.mutex);
  if (state.room.empty()) return;
  json encoded = json::array();
  for (const Value& argument : arguments) encoded.push_back(Encode(argument));
  Publish(Subject(state.room, keep ? "kept" : "live"), Message("call", {{"name", name}, {"args", encoded}}), keep);
}

int Rooms::AllocateViewId() {
  std::lock_guard lock(state.mutex);
  // Ids of different players differ by the player's place in the room.
  int place = static_cast<int>(std::ranges::find(state.members, state.userId, &Member::userId) - state.members.begin());
  return (place + 1) * 1000 + ++state.lastViewId % 1000;
}

void Rooms::WriteStream(int viewId, Vec2 position) {
  std::lock_guard lock(state.mutex);
  if (state.room.empty()) return;
  Publish(Subject(state.room, "live"), Message("stream", {{"view", viewId}, {"x", position.x}, {"y", position.y}}),
          false);
}

double Rooms::NetworkTime() { return WallSeconds() + state.timeOffset.load(); }

void Rooms::Deliver() {
  std::vector<std::function<void()>> events;
  {
    std::lock_guard lock(state.mutex);
    if (state.events.empty()) return;
    events.swap(state.events);
    state.droppedEvents = false;
  }
  for (const auto& event : events) event();
}

void Rooms::Close() {
  if (!worker.joinable()) return;
  Queue(&DoDisconnect);
  {
    std::lock_guard lock(state.mutex);
    state.stopping = true;
    state.wake.notify_all();
  }
  worker.join();
  beater.join();
  worker = {};
  beater = {};
  std::lock_guard lock(state.mutex);
  state.events.clear();
  state.stopping = false;
}
