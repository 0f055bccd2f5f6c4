#include "platform/online/rooms/rooms_link_internal.h"

namespace Rooms::Inside {

constexpr auto kRefresh = std::chrono::milliseconds(1000);    // of the room's record by its master
constexpr auto kSeatLook = std::chrono::milliseconds(200);    // at the record, by a joiner not yet seated
constexpr auto kSpeakAgain = std::chrono::milliseconds(500);  // its properties, as a seated player's game sends them
constexpr auto kSeatWait = std::chrono::seconds(5);           // for the seat, as a game waits for its link
// By a master alone in its room, for another like it.
constexpr auto kLookAgain = std::chrono::milliseconds(1500);
constexpr auto kStoreLook = std::chrono::seconds(5);  // at the room store, by a player in a room

/// Who is in the room, from what the record lists: the members first, in their order, and then, while there is a
/// seat, each listed id that has spoken and said its properties, as a game does as it comes in. Listed ids that have
/// not yet take no seat, but stay listed for a moment, a few at most, for a joiner to speak. The lock is held.
struct Roster {
  std::vector<std::string> seated, waiting;
};
Roster RosterOf(const std::vector<std::string>& listed) {
  ForgetQuietJoiners();
  Clock::time_point now = Clock::now();
  Roster roster;
  for (const Member& member : state.room.members) roster.seated.push_back(member.userId);
  std::map<std::string, Clock::time_point> stillListed;
  for (const std::string& userId : listed) {
    if (!IsId(userId) || state.arrivals.gone.contains(userId) ||
        std::ranges::find(roster.seated, userId) != roster.seated.end() ||
        std::ranges::find(roster.waiting, userId) != roster.waiting.end()) {
      continue;
    }
    if (auto heard = state.arrivals.heard.find(userId);
        heard != state.arrivals.heard.end() && heard->second.saidProperties) {
      if (static_cast<int>(roster.seated.size()) < state.room.maxPlayers) roster.seated.push_back(userId);
      continue;
    }
    auto since = state.tending.listedSince.try_emplace(userId, now).first->second;
    if (now - since > std::chrono::milliseconds(state.room.ttlMs) || roster.waiting.size() >= kMostHeard) continue;
    stillListed[userId] = since;
    roster.waiting.push_back(userId);
  }
  state.tending.listedSince = std::move(stillListed);
  return roster;
}

/// Those listed who have spoken become members, and what they said meanwhile is taken. The lock is held.
void Admit(const std::vector<std::string>& roster) {
  for (const std::string& userId : roster) {
    if (FindMember(userId) || !state.arrivals.heard.contains(userId)) continue;
    state.arrivals.heard.erase(userId);
    state.room.members.push_back({.userId = userId, .lastBeat = Clock::now(), .heard = true});
    Post([player = PlayerOf(state.room.members.back())] { Tell(&Rooms::Listener::onPlayerEntered, player); });
  }
  Clock::time_point now = Clock::now();
  std::vector<Held> waiting;
  for (Held& held : std::exchange(state.arrivals.held, {})) {
    const std::string from = held.object["from"];
    if (Member* member = FindMember(from)) {
      Take(held.object, *member);
    } else if (!state.arrivals.gone.contains(from) && now - held.came < std::chrono::milliseconds(state.room.ttlMs)) {
      waiting.push_back(std::move(held));
    } else {
      Refuse("a message from a player who is not in the room");
    }
  }
  state.arrivals.held = std::move(waiting);
}

/// The room store may vanish under a fight, as its operator may delete it: a game makes it again and carries on. A
/// room stream made anew is followed from its start, and a master whose record is gone writes it again.
void TendStore(const std::string& room, bool master) {
  std::optional<int64_t> made = StreamMade(state.line.jetStream, kStream);
  if (made == 0) {
    Log::Info("co-op: the room stream is gone; making it again");
    if (!OpenStream(state.line.jetStream)) return;
    made = StreamMade(state.line.jetStream, kStream);
  }
  if (made && *made != 0 && *made != state.tending.streamMade) {
    natsSubscription* old = nullptr;
    {
      std::lock_guard lock(state.mutex);
      if (state.room.id != room) return;
      old = std::exchange(state.room.kept, nullptr);
      state.tending.streamMade = *made;
    }
    if (old) {
      Leftovers gone;  // the view of the stream that was
      gone.subscriptions.push_back(old);
    }
    natsSubscription* kept = nullptr;
    if (FollowKept(room, &kept) != NATS_OK) Log::Warning("co-op: cannot follow the room's messages");
    std::lock_guard lock(state.mutex);
    state.room.kept = kept;
  }
  if (!master) return;
  kvEntry* entry = nullptr;
  natsStatus got = kvStore_Get(&entry, state.line.bucket, RoomKey(room).c_str());
  if (entry) kvEntry_Destroy(entry);
  if (got == NATS_OK) return;
  bool bucketGone = StreamMade(state.line.jetStream, (std::string("KV_") + kBucket).c_str()) == 0;
  if (got != NATS_NOT_FOUND && !bucketGone) return;  // no answer now
  if (bucketGone) {
    Log::Info("co-op: the room records are gone; making them again");
    kvStore* remade = nullptr;
    if (!MakeBucket(state.line.jetStream, &remade)) return;
    kvStore_Destroy(remade);
  }
  Record record;
  {
    std::lock_guard lock(state.mutex);
    if (state.room.id != room) return;
    for (const Member& member : state.room.members) record.seated.push_back(member.userId);
    record.players = record.seated;
    record.properties = state.room.roomProperties;
    record.maxPlayers = state.room.maxPlayers;
    record.ttlMs = state.room.ttlMs;
    record.open = state.room.wantOpen;
    record.seen = WallSeconds();
    record.Sign(room, state.secretKey);
  }
  std::string text = record.ToJson().dump();
  kvStore_Create(nullptr, state.line.bucket, RoomKey(room).c_str(), text.data(), static_cast<int>(text.size()));
}

/// Now and then, and within a second of a kept message that the stream did not take.
void LookAtStore(const std::string& room, bool master) {
  {
    std::lock_guard lock(state.mutex);
    if (Clock::now() < state.tending.nextStoreLook) return;
    state.tending.nextStoreLook = Clock::now() + kStoreLook;
  }
  TendStore(room, master);
}

/// The master gave this player's seat up while its line was silent: the others are gone for it, and it plays on
/// alone in the room. The lock is held.
void LetGo() {
  Log::Info("co-op: the room's master gave this player's seat up");
  for (const Member& member : state.room.members) {
    if (member.userId == state.userId) continue;
    if (member.heard && !member.away) {
      Post([player = PlayerOf(member)] { Tell(&Rooms::Listener::onPlayerLeft, player); });
    }
    state.arrivals.gone.insert(member.userId);
  }
  std::erase_if(state.room.members, [](const Member& member) { return member.userId != state.userId; });
}

void Unseat(const std::string& userId) {
  Member* member = FindMember(userId);
  if (!member) return;
  if (member->heard && !member->away) {
    Post([player = PlayerOf(*member)] { Tell(&Rooms::Listener::onPlayerLeft, player); });
  }
  state.arrivals.gone.insert(userId);
  std::erase_if(state.room.members, [&](const Member& each) { return each.userId == userId; });
}

/// The others are told of a link that the server has dropped for good, or that this player gave up. The lock is held.
void TellLost(Rooms::Cause cause) {
  if (!state.room.id.empty()) {
    Log::Info("co-op: the link to the server {}",
              cause == Rooms::Cause::ClientTimeout ? "stopped answering" : "was lost");
  }
  Post([cause] { Tell(&Rooms::Listener::onDisconnected, cause); });
}

void GiveUpALostLine() {
  if (!(state.line.linkDown || state.line.quiet) || !state.line.connected ||
      Clock::now() - state.line.linkDownSince <= kReconnectWindow) {
    return;
  }
  // A line that went silent, rather than one that closed, has stopped answering: the client timed out.
  bool timedOut = state.line.quiet || state.line.silentLoss;
  state.line.linkDown = state.line.quiet = false;
  state.line.connected = false;
  state.line.toldLost = true;
  TellLost(timedOut ? Rooms::Cause::ClientTimeout : Rooms::Cause::ServerLost);
}

void Tend() {
  std::string room;
  bool refresh = false, master = false, open = true, alone = false;
  const char* passOver = nullptr;
  Leftovers leftovers;
  {
    std::lock_guard lock(state.mutex);
    GiveUpALostLine();
    // The link was up, and the server went for good, or this player gave the link up.
    if (!state.line.connected && state.line.connection) {
      if (!std::exchange(state.line.toldLost, false)) TellLost(Rooms::Cause::ServerLost);
      leftovers = CloseConnection();
      return;
    }
    room = state.room.id;
    // While this player's own line is silent, the others' silence says nothing of them.
    if (room.empty() || state.line.linkDown || state.line.quiet) return;
    Clock::time_point now = Clock::now();
    std::vector<std::string> gone;
    for (Member& member : state.room.members) {
      if (member.userId == state.userId) continue;
      auto silence = now - member.lastBeat;
      bool silent = silence > std::chrono::milliseconds(state.room.ttlMs);
      // One listed when this player came in who never said a word was never there.
      if (member.saidBye || silence > kReconnectWindow || (silent && !member.heard)) {
        gone.push_back(member.userId);
      } else if (silent && !member.away) {
        // The others are told at once and play on; it keeps its seat for as long as a link is waited for.
        member.away = true;
        Post([player = PlayerOf(member)] { Tell(&Rooms::Listener::onPlayerLeft, player); });
      }
    }
    for (const std::string& userId : gone) Unseat(userId);
    // A master seats one who has spoken within a second or two, over a slow line too: a joiner is not held in a room
    // that no honest game keeps, nor left as the master of one whose master went before seating it.
    if (!state.tending.seatedOnce && (IsMaster() || now - state.tending.enteredAt > kSeatWait)) {
      passOver = "the room's master gave this player no seat";
    }
    refresh = now >= state.tending.nextRefresh;
    // Not much more often: a joiner's compare-and-set must fit between two refreshes, over a slow line too. A joiner's
    // hello asks for one at once.
    if (refresh) state.tending.nextRefresh = now + (state.tending.seatedOnce ? kRefresh : kSeatLook);
    master = IsMaster();
    open = state.room.wantOpen;
  }
  if (passOver) return PassOver(room, passOver);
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
          record.properties = state.room.roomProperties;
          record.maxPlayers = state.room.maxPlayers;
          record.ttlMs = state.room.ttlMs;
          record.open = open;
          record.seen = WallSeconds();
          record.Sign(room, state.secretKey);
        },
        /*orAnew=*/true);
    if (!kept) return TendStore(room, master);
  } else {
    kvEntry* entry = nullptr;
    // The records may be gone with the room stream, which is then made again.
    if (kvStore_Get(&entry, state.line.bucket, RoomKey(room).c_str()) != NATS_OK) return LookAtStore(room, master);
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    kvEntry_Destroy(entry);
    if (!record) return;
    bool unlisted = false;
    {
      std::lock_guard lock(state.mutex);
      if (state.room.id != room) return;
      // A record older than one already read may be an old one written again by someone else.
      if (record->Proven(room) && record->seen > state.tending.lastSeen) {
        state.tending.lastSeen = record->seen;
        bool seated = std::ranges::find(record->seated, state.userId) != record->seated.end();
        if (!seated && state.tending.seatedOnce) return LetGo();
        // The game hears that it has joined once it has a seat, and then what the others said meanwhile.
        if (seated && !std::exchange(state.tending.seatedOnce, true)) {
          Post([] { Tell(&Rooms::Listener::onJoinedRoom); });
        }
        // Others took the seats first, as when three players look for a room at the same moment.
        if (!seated && static_cast<int>(record->seated.size()) >= record->maxPlayers) {
          passOver = "the room's seats went to others first";
        }
      }
      // Its game, which has not heard of the room yet, says nothing: the master, who may have had no ear free for its
      // first words among others, hears its properties again.
      if (!state.tending.seatedOnce && Clock::now() >= state.tending.nextSpeak) {
        state.tending.nextSpeak = Clock::now() + kSpeakAgain;
        SendProperties(state.room.localProperties, /*tellHere=*/false);
      }
      roster = RosterOf(record->players);
      unlisted = !state.tending.seatedOnce && std::ranges::find(record->players, state.userId) == record->players.end();
    }
    if (passOver) return PassOver(room, passOver);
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
    if (state.room.id != room) return;
    if (state.tending.seatedOnce) Admit(roster.seated);
    alone = master && open && state.room.members.size() == 1 && state.arrivals.heard.empty() && roster.waiting.empty();
  }
  LookAtStore(room, master);
  if (alone && Clock::now() >= state.tending.nextLook && Clock::now() < state.tending.lookUntil) {
    state.tending.nextLook = Clock::now() + kLookAgain;
    JoinASmallerRoom(room, state.room.roomProperties);
  }
}

}  // namespace Rooms::Inside
