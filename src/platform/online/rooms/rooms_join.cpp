#include "platform/online/rooms/rooms_link_internal.h"

namespace Rooms::Inside {

constexpr double kAbandonedSeconds = 120;  // of a room that nobody refreshes: the next search ends it
constexpr size_t kMostSearched = 16;       // records that a search reads, the newest
constexpr uint64_t kMostChangesRead = 64;  // of the room store, the last, to find the newest records
// Compare-and-sets of a join lost to others' changes of the record.
constexpr int kMostJoinTries = 12;
constexpr int kJoinTriesBeforeWritingOver = 3;  // the first sets the clock
constexpr int kMostEditTries = 2;               // of a record by its master: the last over any change
constexpr int kMostLookedAt = 4;                // rooms like it, the newest
constexpr std::chrono::nanoseconds kKeptBeat = std::chrono::seconds(1);  // of the server that feeds the kept messages

Leftovers ForgetRoom() {
  Leftovers leftovers;
  for (natsSubscription** subscription : {&state.room.live, &state.room.kept, &state.room.time}) {
    if (*subscription) leftovers.subscriptions.push_back(std::exchange(*subscription, nullptr));
  }
  state.room.id.clear();
  state.room.members.clear();
  state.arrivals.held.clear();
  state.sending.unkept.clear();
  state.arrivals.gone.clear();
  state.arrivals.heard.clear();
  state.tending.listedSince.clear();
  state.line.quiet = state.line.silentLoss = false;
  return leftovers;
}

std::string RoomKey(const std::string& room) { return "room_" + room; }

natsStatus FollowKept(const std::string& room, natsSubscription** kept) {
  jsSubOptions options;
  jsSubOptions_Init(&options);
  options.Stream = kStream;  // named, not looked up: a player may not list the server's streams
  options.Ordered = true;
  options.Config.DeliverPolicy = js_DeliverAll;
  // The server that feeds it may die in a cluster, with no word: the client finds that out only when its beats stop,
  // and meanwhile the partner's kept hits and calls wait. A second's beat finds it within a few.
  options.Config.Heartbeat = kKeptBeat.count();
  return js_Subscribe(kept, state.line.jetStream, Subject(room, "kept").c_str(), &OnRoomMessage, &state, nullptr,
                      &options, nullptr);
}

bool Subscribe(const std::string& room) {
  natsSubscription *live = nullptr, *kept = nullptr, *time = nullptr;
  bool done = natsConnection_Subscribe(&live, state.line.connection, Subject(room, "live").c_str(), &OnRoomMessage,
                                       nullptr) == NATS_OK &&
              natsConnection_Subscribe(&time, state.line.connection, Subject(room, "time").c_str(), &OnTimeAsked,
                                       nullptr) == NATS_OK &&
              FollowKept(room, &kept) == NATS_OK;
  std::optional<int64_t> made = StreamMade(state.line.jetStream, kStream);
  std::lock_guard lock(state.mutex);
  state.room.live = live;
  state.room.kept = kept;
  state.room.time = time;
  state.tending.streamMade = made.value_or(0);
  return done;
}

void EnterRoom(const std::string& room, const Record& record) {
  {
    std::lock_guard lock(state.mutex);
    state.room.id = room;
    state.room.maxPlayers = record.maxPlayers;
    state.room.ttlMs = record.ttlMs;
    state.room.wantOpen = record.open;
    state.room.roomProperties = record.properties;
    state.room.members.clear();
    state.tending.seatedOnce = std::ranges::find(record.seated, state.userId) != record.seated.end();
    state.tending.lastSeen = record.seen;
    state.tending.enteredAt = Clock::now();
    for (const std::string& userId : record.seated) {
      if (IsId(userId) && static_cast<int>(state.room.members.size()) < state.room.maxPlayers && !FindMember(userId)) {
        state.room.members.push_back({.userId = userId, .lastBeat = Clock::now()});
      }
    }
    if (!FindMember(state.userId)) state.room.members.push_back({.userId = state.userId, .lastBeat = Clock::now()});
    state.sending.sentNumber[0] = state.sending.sentNumber[1] = 0;
    state.sending.unkept.clear();
    state.tending.nextRefresh = Clock::now();
  }
  if (!Subscribe(room)) Log::Warning("co-op: cannot follow the room's messages");
  std::lock_guard lock(state.mutex);
  Publish(Subject(room, "live"), Message("hello"), false);
  SendProperties(state.room.localProperties);
}

/// Asks the master for its clock a few times, and keeps the answer with the shortest round trip.
/// Only the master's signed answers count.
void SetClockFromMaster(const std::string& room, const std::string& master) {
  double bestTrip = INFINITY, offset = 0;
  for (int i = 0; i < 5; ++i) {
    natsMsg* reply = nullptr;
    double asked = WallSeconds();
    if (natsConnection_RequestString(&reply, state.line.connection, Subject(room, "time").c_str(), "?", 1000) !=
        NATS_OK) {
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
  if (std::isfinite(bestTrip)) state.room.timeOffset = offset;
}

/// The room's kept messages, once nobody is left to read them.
void DropRoomStream(const std::string& room) {
  jsOptions options;
  jsOptions_Init(&options);
  std::string subject = Subject(room, "kept");
  options.Stream.Purge.Subject = subject.c_str();
  if (js_PurgeStream(state.line.jetStream, kStream, &options, nullptr) != NATS_OK) {
    Log::Info("co-op: the room's stream is left to age");
  }
}

/// By compare-and-set, or else over whatever is there now. Someone who rewrites a record faster than a compare-and-set
/// goes to the server and back over a slow line would make every one fail, and keep a waiting master's record from
/// being refreshed and a joiner from taking its seat; what the writer just read is written over it then, the last
/// change of someone else's with it.
natsStatus WriteRecord(const std::string& key, const std::string& text, uint64_t revision, bool overAnyChange) {
  if (overAnyChange) return kvStore_PutString(nullptr, state.line.bucket, key.c_str(), text.c_str());
  return kvStore_Update(nullptr, state.line.bucket, key.c_str(), text.data(), static_cast<int>(text.size()), revision);
}

bool EditRecord(const std::string& room, const std::function<void(Record&)>& change, bool orAnew) {
  for (int attempt = 0; attempt < kMostEditTries; ++attempt) {
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, state.line.bucket, RoomKey(room).c_str()) != NATS_OK) return false;
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    uint64_t revision = kvEntry_Revision(entry);
    kvEntry_Destroy(entry);
    if (!record && orAnew) record.emplace();
    if (!record) return false;
    change(*record);
    natsStatus status;
    if (record->players.empty()) {
      status = kvStore_Delete(state.line.bucket, RoomKey(room).c_str());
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
  if (natsStatus status = js_GetStreamInfo(&info, state.line.jetStream, stream.c_str(), nullptr, nullptr);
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
  if (js_SubscribeSync(&changes, state.line.jetStream, (prefix + ">").c_str(), nullptr, &options, nullptr) != NATS_OK) {
    Log::Info("co-op: cannot list the rooms");
    return {};
  }
  std::map<std::string, uint64_t> newest;
  for (auto limit = Clock::now() + std::chrono::seconds(2); Clock::now() < limit;) {
    natsMsg* change = nullptr;
    if (natsSubscription_NextMsg(&change, changes, 500) != NATS_OK) break;
    jsMsgMetaData* meta = nullptr;
    const char* operation = nullptr;
    uint64_t sequence = 0, pending = 0;
    if (natsMsg_GetMetaData(&meta, change) == NATS_OK) sequence = meta->Sequence.Stream, pending = meta->NumPending;
    if (meta) jsMsgMetaData_Destroy(meta);
    std::string key = std::string(natsMsg_GetSubject(change)).substr(prefix.size());
    bool deleted = natsMsgHeader_Get(change, "KV-Operation", &operation) == NATS_OK;
    natsMsg_Destroy(change);
    if (key.starts_with(RoomKey(""))) deleted ? void(newest.erase(key)) : void(newest[key] = sequence);
    // Not at the last change that the stream held when asked: each record keeps only its last change, and one written
    // since comes after it.
    if (pending == 0) break;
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
    room = std::exchange(state.room.id, "");
    leftovers = ForgetRoom();
  }
  kvStore_Delete(state.line.bucket, RoomKey(room).c_str());
  DropRoomStream(room);
}

/// Takes a seat in the room of this record by compare-and-set, reading it again whenever its master's refresh or
/// another joiner changed it first. A player who is in a room of its own leaves it once the seat is taken.
bool TryJoin(const std::string& key, const Rooms::Table& wanted) {
  std::string room = key.substr(RoomKey("").size());
  bool clockSet = false;
  for (int attempt = 0; attempt < kMostJoinTries; ++attempt) {
    kvEntry* entry = nullptr;
    if (natsStatus got = kvStore_Get(&entry, state.line.bucket, key.c_str()); got != NATS_OK) {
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
        kvStore_Delete(state.line.bucket, key.c_str());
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
    // Else the game hears of it once the master has written the seat (`Tend`), as it may give it to another first.
    std::lock_guard lock(state.mutex);
    if (state.tending.seatedOnce) Post([] { Tell(&Rooms::Listener::onJoinedRoom); });
    return true;
  }
  return false;
}

void DoJoinRandom(Rooms::Table wanted) {
  std::vector<std::string> keys = NewestRoomKeys();
  Log::Info("co-op: {} rooms looked at", keys.size());
  for (const std::string& key : keys) {
    bool left = false;
    {
      std::lock_guard lock(state.mutex);
      left = state.room.left.contains(key.substr(RoomKey("").size()));
    }
    if (!left && TryJoin(key, wanted)) return;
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
    if (kvStore_Get(&entry, state.line.bucket, key.c_str()) != NATS_OK) continue;
    std::optional<Record> record = Record::From(kvEntry_Value(entry), kvEntry_ValueLen(entry));
    kvEntry_Destroy(entry);
    if (!record || !Fits(other, *record, properties) || record->seated.size() != 1) continue;
    // Closed first, while no one else is in it, so that nobody joins a room that its master is leaving.
    bool alone = false;
    EditRecord(room, [&](Record& own) {
      std::lock_guard lock(state.mutex);
      alone = own.players.size() == 1 && own.players.front() == state.userId && state.room.members.size() == 1 &&
              state.arrivals.heard.empty();
      own.open = own.open && !alone;
      own.seen = WallSeconds();
      own.Sign(room, state.secretKey);
    });
    if (!alone) return;
    Log::Info("co-op: another player waits alone in a room like this one; moving into it");
    if (TryJoin(key, properties)) return;
    EditRecord(room, [&](Record& own) {
      std::lock_guard lock(state.mutex);
      own.open = state.room.wantOpen;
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
  if (kvStore_Create(nullptr, state.line.bucket, RoomKey(room).c_str(), text.data(), static_cast<int>(text.size())) !=
      NATS_OK) {
    std::lock_guard lock(state.mutex);
    return Post([] { Tell(&Rooms::Listener::onJoinRandomFailed); });
  }
  state.room.timeOffset = 0;
  state.tending.lookUntil = Clock::now() + kLookingAlone;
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
    room = state.room.id;
    if (room.empty()) return;
    Publish(Subject(room, "live"), Message("bye"), false);
    for (const Member& member : state.room.members) {
      if (member.userId != state.userId && !member.away) present.push_back(member.userId);
    }
    reachable = state.line.connected && !state.line.linkDown;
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
    natsConnection_FlushTimeout(state.line.connection, 500);
  }
  Leftovers leftovers;
  std::lock_guard lock(state.mutex);
  state.room.left.insert(room);
  leftovers = ForgetRoom();
  if (tell) Post([] { Tell(&Rooms::Listener::onLeftRoom); });
}

void PassOver(const std::string& room, const char* why) {
  Log::Info("co-op: {}; looking elsewhere", why);
  EditRecord(room, [](Record& record) { std::erase(record.players, state.userId); });
  Leftovers leftovers;
  std::lock_guard lock(state.mutex);
  if (state.room.id != room) return;
  state.room.left.insert(room);
  leftovers = ForgetRoom();
  Post([] { Tell(&Rooms::Listener::onJoinRandomFailed); });
}
}  // namespace Rooms::Inside
