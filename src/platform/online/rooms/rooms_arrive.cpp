#include "platform/online/rooms/rooms_link_internal.h"

#include <unordered_set>

namespace Rooms::Inside {

constexpr int kMostHeldEach = 8;  // messages of a joiner not yet read in the room's record, or to one not yet seated
// How far from now, on the network clock, the time of a message from a joiner may lie: a joiner sets its clock by the
// master's before it speaks, and a line that stalls holds its messages up.
constexpr double kFreshSeconds = 10;
constexpr size_t kMostMissing = 4096;      // numbers of a player's kept messages passed over, waiting to come
constexpr size_t kMostRemembered = 16384;  // of the live subject's last messages, by which a replay is known

namespace {

/// Every message that a game says on the live subject is new, numbered and stamped, and the server brings it once: one
/// that comes again, byte for byte, is a replay. A flood of replays fills the subject's queue, where the partner's
/// beats and positions wait behind it, so a replay is known by a keyed hash of what came, under a lock of its own,
/// before anything costlier: reading it, checking its signature or taking the room's lock.
class Replays {
 public:
  /// Remembers the message; true if it came before, as the first such is logged.
  bool Seen(const char* data, size_t length) {
    std::lock_guard lock(mutex_);
    if (!keyed_) crypto_shorthash_keygen(key_), keyed_ = true;
    uint64_t hash = 0;
    crypto_shorthash(reinterpret_cast<unsigned char*>(&hash), reinterpret_cast<const unsigned char*>(data), length,
                     key_);
    if (!seen_.insert(hash).second) {
      if (!std::exchange(told_, true)) Refuse("a message said again");
      return true;
    }
    if (order_.size() < kMostRemembered) {
      order_.push_back(hash);
    } else {
      seen_.erase(std::exchange(order_[oldest_], hash));
      oldest_ = (oldest_ + 1) % kMostRemembered;
    }
    return false;
  }

 private:
  std::mutex mutex_;
  unsigned char key_[crypto_shorthash_KEYBYTES];
  bool keyed_ = false, told_ = false;
  std::unordered_set<uint64_t> seen_;
  std::vector<uint64_t> order_;  // a ring, from `oldest_`
  size_t oldest_ = 0;
};

Replays replays;

}  // namespace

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
  if (from == state.userId && state.line.quiet && !state.line.linkDown) {
    state.line.quiet = state.line.silentLoss = false;
    for (Member& each : state.room.members) each.lastBeat = Clock::now();  // nobody was heard meanwhile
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

void ForgetQuietJoiners() {
  Clock::time_point now = Clock::now();
  std::erase_if(state.arrivals.heard, [&](const auto& pair) {
    return now - pair.second.spoke > std::chrono::milliseconds(state.room.ttlMs);
  });
}

/// Anyone may replay what a joiner signed, or sign messages with keys made for the purpose: a message of one who is not
/// in the room counts once however often it comes, and only while fresh. The lock is held.
bool CountsForNothing(const json& object, bool kept) {
  auto time = object.find("t");
  const double sent = time != object.end() && time->is_number() ? time->get<double>() : NAN;
  if (!(std::abs(sent - Rooms::NetworkTime()) < kFreshSeconds)) return true;
  auto heard = state.arrivals.heard.find(object["from"].get<std::string>());
  return heard != state.arrivals.heard.end() && object["n"].get<int64_t>() <= heard->second.lastNumber[kept];
}

/// Remembers that a player not yet in the room spoke, for the next reading of the room's record; false if what it said
/// counts for nothing. One who spoke keeps its place among the few heard, however many others speak, for as long as it
/// goes on speaking; one that the record lists finds a place whatever others said first. The lock is held.
bool NoteHeard(const json& object, bool kept) {
  ForgetQuietJoiners();
  if (CountsForNothing(object, kept)) return false;
  const std::string& from = object["from"].get_ref<const std::string&>();
  auto [found, isNew] = state.arrivals.heard.try_emplace(from);
  if (isNew && state.arrivals.heard.size() > kMostHeard && !state.tending.listedSince.contains(from)) {
    state.arrivals.heard.erase(found);
    return false;
  }
  Heard& heard = found->second;
  heard.lastNumber[kept] = object["n"];
  heard.spoke = Clock::now();
  // Look for it in the room's record, to seat it once it has said where it stands.
  bool saysWhereItStands = object["kind"] == "props" && !std::exchange(heard.saidProperties, true);
  if (isNew || saysWhereItStands) state.tending.nextRefresh = Clock::now();
  return true;
}

void OnRoomMessage(natsConnection*, natsSubscription*, natsMsg* message, void* kept) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  const char* data = natsMsg_GetData(message);
  const size_t length = natsMsg_GetDataLength(message);
  if (length > kMostMessage) return Refuse("an oversized message");
  if (!kept && replays.Seen(data, length)) return;
  std::optional<json> read = Read(data, length);
  if (!read) return Refuse("a message that its sender's key does not sign");
  json& object = *read;
  if (!object["room"].is_string() || !object["kind"].is_string() || !object["n"].is_number_integer() ||
      object["kept"] != (kept != nullptr)) {
    return Refuse("a message that is not one of the game's");
  }
  const std::string from = object["from"], kind = object["kind"];
  // A flood, of replays above all, is passed over before the costlier check of its signature; nothing is changed by
  // what a message says until that check holds.
  {
    std::lock_guard lock(state.mutex);
    if (object["room"] != state.room.id) return Refuse("a message for another room");
    if (!FindMember(from) && CountsForNothing(object, kept != nullptr)) {
      return Refuse("a message from a player who is not in the room");
    }
  }
  if (!SignedBy(data, length, from)) return Refuse("a message that its sender's key does not sign");
  std::lock_guard lock(state.mutex);
  if (object["room"] != state.room.id) return Refuse("a message for another room");
  if (state.arrivals.gone.contains(from)) return;  // the last words of one who left
  if (Member* member = FindMember(from)) {
    if (state.tending.seatedOnce || from == state.userId || kind == "hello" || kind == "beat") {
      return Take(object, *member);
    }
    // A joiner hears the room only once its master has written the seat, which may go to another first: the game
    // would take the master of a room that it is not in for its partner. Meanwhile the newest words wait.
    auto fromIt = [&](const Held& held) { return held.object["from"] == from; };
    if (std::ranges::count_if(state.arrivals.held, fromIt) >= kMostHeldEach) {
      state.arrivals.held.erase(std::ranges::find_if(state.arrivals.held, fromIt));
    }
    state.arrivals.held.push_back({.object = std::move(object), .kept = kept != nullptr, .came = Clock::now()});
    return;
  }
  // A joiner speaks as soon as it has put itself in the room's record, which the others read a moment later.
  if (!NoteHeard(object, kept != nullptr)) return Refuse("a message from a player who is not in the room");
  if (kind == "hello" || kind == "beat") return;
  auto fromIt = [&](const Held& held) { return held.object["from"] == from; };
  if (std::ranges::count_if(state.arrivals.held, fromIt) >= kMostHeldEach) {
    return Refuse("a message from a player who is not in the room");
  }
  state.arrivals.held.push_back({.object = std::move(object), .kept = kept != nullptr, .came = Clock::now()});
}

void OnTimeAsked(natsConnection* connection, natsSubscription*, natsMsg* message, void*) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  const char* reply = natsMsg_GetReply(message);
  std::string answer;
  {
    std::lock_guard lock(state.mutex);
    if (!IsMaster() || !reply) return;
    json said = {
        {"room", state.room.id}, {"from", state.userId}, {"time", WallSeconds() + state.room.timeOffset.load()}};
    answer = Sign(said.dump(), state.secretKey);
  }
  natsConnection_Publish(connection, reply, answer.data(), static_cast<int>(answer.size()));
}

void OnLinkDown(natsConnection*, void*) {
  std::lock_guard lock(state.mutex);
  if (state.line.leaving || state.line.linkDown) return;
  state.line.linkDown = true;
  // A line that went silent first has been down since then, and the game was told.
  if (std::exchange(state.line.quiet, false)) return void(state.line.silentLoss = true);
  state.line.linkDownSince = Clock::now();
  Post([] { Tell(&Rooms::Listener::onLinkDown); });
}

void OnLinkBack(natsConnection*, void*) {
  std::lock_guard lock(state.mutex);
  if (!std::exchange(state.line.linkDown, false)) return;
  state.line.quiet = false;
  for (Member& member : state.room.members) member.lastBeat = Clock::now();  // we heard nothing while away
  state.tending.nextRefresh = Clock::now();                                  // and the beats go on by themselves
  Log::Info("co-op: the link to the server is back");
  Post([] { Tell(&Rooms::Listener::onLinkBack); });
}

void OnLinkClosed(natsConnection*, void*) {
  std::lock_guard lock(state.mutex);
  if (state.line.leaving || !state.line.connected) return;
  state.line.connected = false;
  state.jobs.push_back([] {});  // wake the worker to tidy up
  state.wake.notify_all();
}

}  // namespace Rooms::Inside
