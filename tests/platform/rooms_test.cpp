#include "platform/online/rooms/rooms.h"

#include <atomic>
#include <thread>

#include "support/fault_proxy.h"
#include "support/message_server.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Pair;

/// What the game heard, in order, as short lines.
class RoomsTest : public EngineTest {
 protected:
  RoomsTest() {
    Rooms::SetServers(servers.Urls());
    Rooms::Listen({.onConnected = {WholeRun(), [this] { heard.push_back("connected"); }},
                   .onJoinRandomFailed = {WholeRun(), [this] { heard.push_back("join failed"); }},
                   .onCreatedRoom = {WholeRun(), [this] { heard.push_back("created"); }},
                   .onJoinedRoom = {WholeRun(), [this] { heard.push_back("joined"); }},
                   .onLeftRoom = {WholeRun(), [this] { heard.push_back("left room"); }},
                   .onPlayerEntered = {WholeRun(), [this](const Rooms::Player& p) { heard.push_back("+" + p.userId); }},
                   .onPlayerLeft = {WholeRun(), [this](const Rooms::Player& p) { heard.push_back("-" + p.userId); }},
                   .onDisconnected = {WholeRun(),
                                      [this](Rooms::Cause cause) {
                                        heard.push_back(cause == Rooms::Cause::Requested    ? "disconnected"
                                                        : cause == Rooms::Cause::ServerLost ? "server lost"
                                                                                            : "timed out");
                                      }},
                   .onPlayerProperties = {WholeRun(),
                                          [this](const Rooms::Player& player, const Rooms::Table& sent) {
                                            // The empty table that a peer says as it comes in says nothing.
                                            if (!player.isLocal && sent.empty()) return;
                                            (player.isLocal ? ownProperties : properties).push_back(sent);
                                          }},
                   .onCall = {WholeRun(), [this](const Rooms::Player&, const std::string& name,
                                                 const std::vector<Rooms::Value>& arguments,
                                                 double) { calls.push_back({name, arguments}); }},
                   .onLinkDown = {WholeRun(), [this] { heard.push_back("link down"); }},
                   .onLinkBack = {WholeRun(), [this] { heard.push_back("link back"); }}});
  }
  /// Frames in real time, which the servers need.
  bool Until(const std::function<bool()>& condition, Duration limit = 10s) {
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(2ms);
          return condition();
        },
        limit * 8);  // each frame also sleeps
  }
  bool Heard(const std::string& line) { return std::ranges::find(heard, line) != heard.end(); }
  /// The room that the game made, by name, read from the room store at this address as its operator.
  static std::string TheRoom(const std::string& url) {
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    kvStore* bucket = nullptr;
    kvKeysList keys{};
    std::string room;
    natsConnection_ConnectTo(&connection, url.c_str());
    natsConnection_JetStream(&jetStream, connection, nullptr);
    if (js_KeyValue(&bucket, jetStream, "drevalon_rooms") == NATS_OK &&
        kvStore_Keys(&keys, bucket, nullptr) == NATS_OK) {
      if (keys.Count == 1) room = std::string(keys.Keys[0]).substr(std::string("room_").size());
      kvKeysList_Destroy(&keys);
    }
    kvStore_Destroy(bucket);
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
    return room;
  }
  /// Into the room that the test's peer made, which seats the game as it beats.
  void JoinPeersRoom() {
    Rooms::JoinRandom({{"Room", std::string("4")}});
    auto nextBeat = std::chrono::steady_clock::now();
    ASSERT_TRUE(Until([&] {
      if (std::chrono::steady_clock::now() > nextBeat) {
        peer.Beat();
        nextBeat = std::chrono::steady_clock::now() + 300ms;
      }
      return Heard("joined");
    }));
  }
  void OpenRoomWithPeer() {
    Rooms::Connect();
    ASSERT_TRUE(Until([&] { return Heard("connected"); }));
    Rooms::CreateRoom({.properties = {{"Room", std::string("4")}, {"Type", std::string("COOP")}}});
    ASSERT_TRUE(Until([&] { return Heard("joined"); }));
    ASSERT_TRUE(peer.JoinOpenRoom());
    ASSERT_TRUE(Until([&] { return Heard("+" + peer.UserId()); }));
  }

  MessageServers servers;
  RawPeer peer{servers.Urls()};
  std::vector<std::string> heard;
  std::vector<Rooms::Table> properties, ownProperties;
  std::vector<std::pair<std::string, std::vector<Rooms::Value>>> calls;
};

TEST_F(RoomsTest, APlayerJoinsTalksAndIsToldApartFromARequestedLeave) {
  OpenRoomWithPeer();
  EXPECT_THAT(heard, ElementsAre("connected", "created", "joined", "+" + peer.UserId()));
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 2u);
  EXPECT_TRUE(Rooms::PlayersInRoom()[0].isLocal && Rooms::PlayersInRoom()[0].isMaster);

  peer.Send("props", {{"props", {{"Status", {"i", 2}}, {"TimeStart", {"d", 12.5}}, {"ListMiniShip", {"ai", {0, 3}}}}}},
            true);
  peer.Send("call", {{"name", "RPC_UpdateDameBoss"}, {"args", json::array({json::array({"f", 40.5})})}}, true);
  ASSERT_TRUE(Until([&] { return !properties.empty() && !calls.empty(); }));
  EXPECT_THAT(properties[0], ElementsAre(Pair("ListMiniShip", Rooms::Value(std::vector<int32_t>{0, 3})),
                                         Pair("Status", Rooms::Value(2)), Pair("TimeStart", Rooms::Value(12.5))));
  EXPECT_EQ(calls[0].first, "RPC_UpdateDameBoss");
  EXPECT_THAT(calls[0].second, ElementsAre(Rooms::Value(40.5f)));

  Rooms::Call("PRC_CallActionBoss", {int32_t(3)}, /*keep=*/true);
  Rooms::Call("RPC_ConnectLoop", {}, /*keep=*/false);
  std::vector<nlohmann::json> sent;  // the two may come in separate deliveries
  ASSERT_TRUE(Until([&] {
    std::ranges::move(peer.Take("call"), std::back_inserter(sent));
    return sent.size() == 2;
  }));

  // A peer that goes silent is gone after the player time-to-live; asking to leave is told apart from a drop.
  ASSERT_TRUE(Until([&] { return Heard("-" + peer.UserId()); }, 6s));
  Rooms::Disconnect();
  ASSERT_TRUE(Until([&] { return Heard("disconnected"); }));
  EXPECT_THAT(std::vector(heard.end() - 3, heard.end()), ElementsAre("-" + peer.UserId(), "left room", "disconnected"));
  EXPECT_FALSE(Rooms::IsConnected());
}

// A joiner speaks the moment it has put itself in the room's record, before the master has read that record.
TEST_F(RoomsTest, AJoinersFirstWordsAreHeard) {
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::CreateRoom({.properties = {{"Room", std::string("4")}}});
  ASSERT_TRUE(Until([&] { return Heard("joined"); }));
  ASSERT_TRUE(peer.JoinOpenRoom());
  peer.Send("props", {{"props", {{"Status", {"i", 0}}}}}, true);
  peer.Send("call", {{"name", "RPC_OnPlayerActiveBoom"}, {"args", json::array()}}, true);
  ASSERT_TRUE(Until([&] { return !properties.empty() && !calls.empty(); }, 3s));
  EXPECT_THAT(properties[0], ElementsAre(Pair("Status", Rooms::Value(0))));
  EXPECT_EQ(calls[0].first, "RPC_OnPlayerActiveBoom");
  EXPECT_TRUE(Heard("+" + peer.UserId()));
}

// Over a line of a second's round trip the greeting and the room store's first answers take seconds, and they fit in
// the wait for a link, where another game made the store. A server that is not up yet when the game first calls is
// called again meanwhile.
TEST_F(RoomsTest, ConnectingFitsASlowLineAndAServerThatComesLate) {
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::Disconnect();
  ASSERT_TRUE(Until([] { return Rooms::IsIdle(); }));
  heard.clear();
  {
    FaultProxy slow(servers.Port(0), 500ms, 500ms);
    Rooms::SetServers(slow.Url());
    auto asked = std::chrono::steady_clock::now();
    Rooms::Connect();
    ASSERT_TRUE(Until([&] { return !heard.empty(); }, 10s));
    EXPECT_THAT(heard, ElementsAre("connected"));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 5s) << "as long as a game waits for its link";
    Rooms::Disconnect();
    ASSERT_TRUE(Until([] { return Rooms::IsIdle(); }));
  }
  heard.clear();
  Rooms::SetServers(servers.Urls());
  servers.Stop(0);
  Rooms::Connect();
  Until([] { return false; }, 1s);
  servers.Start(0);
  ASSERT_TRUE(Until([&] { return !heard.empty(); }, 10s));
  EXPECT_THAT(heard, ElementsAre("connected"));
}

// The player's own sends are told back at once, in their order, and once: the copy of an older send that the stream
// brings back would come after a newer send, and undo it.
TEST_F(RoomsTest, TheLocalPlayersSendsAreToldAtOnceInOrder) {
  FaultProxy proxy(servers.Port(0));
  Rooms::SetServers(proxy.Url());
  OpenRoomWithPeer();
  ownProperties.clear();
  proxy.Stall(3s);
  Rooms::SetLocalProperties({{"Status", int32_t(1)}});
  Rooms::SetLocalProperties({{"Status", int32_t(2)}});
  ASSERT_TRUE(Until([&] { return ownProperties.size() == 2; }, 1s)) << "while the line is held";
  ASSERT_TRUE(Until([&] {
    return std::ranges::any_of(peer.Take("props"),
                               [](const json& sent) { return sent["props"].value("Status", json()) == json{"i", 2}; });
  })) << "the partner hears them once the line moves";
  Run(1s);
  EXPECT_THAT(ownProperties,
              ElementsAre(ElementsAre(Pair("Status", Rooms::Value(1))), ElementsAre(Pair("Status", Rooms::Value(2)))));
  Rooms::Disconnect();
  ASSERT_TRUE(Until([&] { return Heard("disconnected"); }));
}

TEST_F(RoomsTest, OnlyAMatchingOpenRoomIsJoined) {
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::JoinRandom({{"Room", std::string("4")}});
  ASSERT_TRUE(Until([&] { return Heard("join failed"); }));
  Rooms::CreateRoom({.properties = {{"Room", std::string("4")}}});
  ASSERT_TRUE(Until([&] { return Heard("joined"); }));
  ASSERT_TRUE(peer.JoinOpenRoom());
  EXPECT_FALSE(RawPeer(servers.Urls()).JoinOpenRoom()) << "a room of two is full";
}

// Both its games were killed: nobody left it, and its record says so only by its age.
TEST_F(RoomsTest, ARoomWhoseGamesAreGoneIsEndedByTheNextSearch) {
  peer.MakeRoom({{"Room", {"s", "4"}}}, 0ms);
  peer.Send("call", {{"name", "RPC_SpawnPlayer"}, {"args", json::array()}}, true);
  natsConnection* connection = nullptr;
  jsCtx* jetStream = nullptr;
  kvStore* bucket = nullptr;
  kvEntry* entry = nullptr;
  natsConnection_ConnectTo(&connection, servers.Url(0).c_str());
  natsConnection_JetStream(&jetStream, connection, nullptr);
  ASSERT_EQ(js_KeyValue(&bucket, jetStream, "drevalon_rooms"), NATS_OK);
  ASSERT_EQ(kvStore_Get(&entry, bucket, "room_peersroom"), NATS_OK);
  json record = json::parse(kvEntry_ValueString(entry));
  kvEntry_Destroy(entry);
  auto keptMessages = [&] {
    jsOptions options;
    jsOptions_Init(&options);
    options.Stream.Info.SubjectsFilter = "drevalon.room.peersroom.kept";
    jsStreamInfo* info = nullptr;
    uint64_t count = 0;
    if (js_GetStreamInfo(&info, jetStream, "DREVALON_ROOMS", &options, nullptr) == NATS_OK) {
      count = info->State.Subjects ? info->State.Subjects->List[0].Msgs : 0;
      jsStreamInfo_Destroy(info);
    }
    return count;
  };
  ASSERT_EQ(keptMessages(), 1u);

  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  for (double age : {60.0, 300.0}) {
    json aged = record;
    aged["seen"] = record["seen"].get<double>() - age;
    kvStore_PutString(nullptr, bucket, "room_peersroom", aged.dump().c_str());
    Rooms::JoinRandom({{"Room", std::string("4")}});
    ASSERT_TRUE(Until([&] { return Heard("join failed"); }));
    bool ended = kvStore_Get(&entry, bucket, "room_peersroom") != NATS_OK;
    if (!ended) kvEntry_Destroy(entry);
    EXPECT_EQ(ended, age > 120) << age << " s since its master was seen";
    EXPECT_EQ(keptMessages(), ended ? 0u : 1u);
    heard.clear();
  }
  kvStore_Destroy(bucket);
  jsCtx_Destroy(jetStream);
  natsConnection_Destroy(connection);
}

// A line that stops answering, with the server still there, is this player's own: the room waits as for a lost link,
// and then the client has timed out.
TEST_F(RoomsTest, ALineThatStopsAnsweringTimesOut) {
  FaultProxy line(servers.Port(0), 0ms, 0ms);
  Rooms::SetServers(line.Url());
  OpenRoomWithPeer();
  line.Stall(40s);
  auto stalled = std::chrono::steady_clock::now();
  ASSERT_TRUE(Until([&] { return Heard("link down"); }, 4s));
  EXPECT_LT(std::chrono::steady_clock::now() - stalled, 3s);
  EXPECT_FALSE(Heard("-" + peer.UserId())) << "the partner's silence is this line's";
  ASSERT_TRUE(Until([&] { return Heard("timed out"); }, 25s));
  EXPECT_GT(std::chrono::steady_clock::now() - stalled, 14s);
  EXPECT_FALSE(Heard("server lost") || Heard("link back"));
}

TEST_F(RoomsTest, ALostServerIsADropWithNoLeave) {
  OpenRoomWithPeer();
  servers.Stop(0);
  ASSERT_TRUE(Until([&] { return Heard("link down"); }));
  EXPECT_TRUE(Rooms::InRoom()) << "while the client tries again";
  ASSERT_TRUE(Until([&] { return Heard("server lost"); }, 25s)) << "not a time-out of this player's own";
  EXPECT_FALSE(Heard("left room") || Heard("link back"));
  EXPECT_FALSE(Rooms::InRoom());
}

// Silent past the time-to-live, a player is gone from the room for good: its words and its own compare-and-set do not
// bring it back, and the master takes it off the record.
// One who goes silent is told as gone at once, but keeps its seat for as long as a link is waited for: its own key
// brings it back where it stood. One who said goodbye stays gone, whatever it says.
TEST_F(RoomsTest, APlayerWhoWentSilentComesBackAndOneWhoSaidGoodbyeStaysLeft) {
  OpenRoomWithPeer();
  ASSERT_TRUE(Until([&] { return Heard("-" + peer.UserId()); }, 6s));
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 1u);
  EXPECT_EQ(peer.Listed().size(), 2u) << "its seat is kept";
  peer.Beat();
  peer.Send("props", {{"props", {{"Status", {"i", 2}}}}}, true);
  ASSERT_TRUE(Until([&] { return std::ranges::count(heard, "+" + peer.UserId()) == 2; }, 4s));
  ASSERT_TRUE(Until([&] { return !properties.empty(); }, 4s));
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 2u);

  peer.Send("bye", json::object());
  ASSERT_TRUE(Until([&] { return std::ranges::count(heard, "-" + peer.UserId()) == 2; }, 2s));
  properties.clear();
  ASSERT_TRUE(peer.List({peer.UserId()}));
  peer.Beat();
  peer.Send("props", {{"props", {{"Status", {"i", 3}}}}}, true);
  ASSERT_TRUE(Until([&] { return peer.Listed() == std::vector{Rooms::UserId()}; }, 4s));
  EXPECT_EQ(std::ranges::count(heard, "+" + peer.UserId()), 2);
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 1u);
  EXPECT_TRUE(properties.empty());
}

// On a member's side too, one who joins and speaks at once is heard once the record lists it, in order.
TEST_F(RoomsTest, AMemberHoldsANewcomersFirstWordsUntilTheRecordListsIt) {
  peer.MakeRoom({{"Room", {"s", "4"}}}, 0ms, /*maxPlayers=*/3);
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  JoinPeersRoom();
  RawPeer third(servers.Urls());
  ASSERT_TRUE(third.JoinOpenRoom());
  third.Send("props", {{"props", {{"Status", {"i", 1}}}}}, true);
  third.Send("call", {{"name", "RPC_OnPlayerActiveBoom"}, {"args", json::array()}}, true);
  auto nextBeat = std::chrono::steady_clock::now();
  ASSERT_TRUE(Until([&] {
    if (std::chrono::steady_clock::now() > nextBeat) {
      peer.Beat(), third.Beat();
      nextBeat = std::chrono::steady_clock::now() + 300ms;
    }
    return !properties.empty() && !calls.empty();
  }));
  EXPECT_THAT(properties[0], ElementsAre(Pair("Status", Rooms::Value(1))));
  EXPECT_EQ(calls[0].first, "RPC_OnPlayerActiveBoom");
  EXPECT_TRUE(Heard("+" + third.UserId()));
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 3u);
}

// Three look for a room at the same moment, and the seat that the game listed itself for goes to another first. The
// game never hears of that room, nor of what its master says there, and is told that the search found none; it takes
// itself off the list.
TEST_F(RoomsTest, AJoinerWhoseSeatGoesToAnotherHearsNothingOfTheRoom) {
  peer.MakeRoom({{"Room", {"s", "4"}}}, 0ms);
  RawPeer other(servers.Urls());
  ASSERT_TRUE(other.JoinOpenRoom());
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::JoinRandom({{"Room", std::string("4")}});
  ASSERT_TRUE(Until([&] { return std::ranges::count(peer.Listed(), Rooms::UserId()) == 1; }));
  peer.Send("props", {{"props", {{"Status", {"i", 1}}}}}, true);
  peer.Send("call", {{"name", "RPC_OnPlayerActiveBoom"}, {"args", json::array()}}, true);
  Run(0.5s);
  EXPECT_FALSE(Heard("joined")) << "not before its master has written the seat";
  peer.Beat();  // seats the first two that it lists
  ASSERT_TRUE(Until([&] { return Heard("join failed"); }, 4s));
  EXPECT_FALSE(Heard("joined"));
  EXPECT_TRUE(properties.empty() && calls.empty()) << "nothing of the room's master was told";
  EXPECT_FALSE(Rooms::InRoom());
  EXPECT_THAT(peer.Listed(), ElementsAre(peer.UserId(), other.UserId()));
}

// Anyone can make a room of a key of its own and list it: one whose master never seats the joiner does not hold it.
TEST_F(RoomsTest, AJoinerThatNoMasterSeatsLooksElsewhere) {
  peer.MakeRoom({{"Room", {"s", "4"}}}, 0ms);
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::JoinRandom({{"Room", std::string("4")}});
  ASSERT_TRUE(Until([&] { return std::ranges::count(peer.Listed(), Rooms::UserId()) == 1; }));
  auto listed = std::chrono::steady_clock::now(), nextBeat = listed;
  ASSERT_TRUE(Until(
      [&] {
        // Its beats say that it is there, but it never writes a seat.
        if (std::chrono::steady_clock::now() > nextBeat) {
          peer.Send("beat", json::object());
          nextBeat = std::chrono::steady_clock::now() + 300ms;
        }
        return Heard("join failed");
      },
      10s));
  EXPECT_GT(std::chrono::steady_clock::now() - listed, 4s);
  EXPECT_FALSE(Heard("joined"));
  EXPECT_THAT(peer.Listed(), ElementsAre(peer.UserId()));
}

// Anyone may read the room, the seated ids and the numbers of their messages, and write to the room stream first.
// Junk stored under the ids that the game's next kept messages would have had keeps none of them from the partner.
TEST_F(RoomsTest, KeptMessagesReachThePartnerWhateverIdsAStrangerTookFirst) {
  OpenRoomWithPeer();
  natsConnection* connection = nullptr;
  jsCtx* jetStream = nullptr;
  ASSERT_EQ(natsConnection_ConnectTo(&connection, servers.Urls().c_str()), NATS_OK);
  natsConnection_JetStream(&jetStream, connection, nullptr);
  const std::string subject = "drevalon.room." + peer.Room() + ".kept";
  for (int number = 1; number <= 20000; ++number) {
    jsPubOptions options;
    jsPubOptions_Init(&options);
    std::string id = fmt::format("{}.{}.{}", peer.Room(), Rooms::UserId().substr(0, 16), number);
    options.MsgId = id.c_str();
    ASSERT_EQ(js_PublishAsync(jetStream, subject.c_str(), "junk", 4, &options), NATS_OK);
  }
  jsPubOptions done;
  jsPubOptions_Init(&done);
  done.MaxWait = 20000;
  ASSERT_EQ(js_PublishAsyncComplete(jetStream, &done), NATS_OK);
  for (int hit = 0; hit < 30; ++hit) Rooms::Call("RPC_UpdateDameBoss", {float(hit)}, /*keep=*/true);
  std::vector<json> sent;
  EXPECT_TRUE(Until([&] {
    std::ranges::move(peer.Take("call"), std::back_inserter(sent));
    return sent.size() >= 30;
  }));
  EXPECT_EQ(sent.size(), 30u) << "each once";
  jsCtx_Destroy(jetStream);
  natsConnection_Destroy(connection);
}

// A stranger writes itself into the waiting room's record and speaks there, hello and beats, but never says where it
// stands, as a game does as it comes in: it takes no seat, and the player who comes after it does.
TEST_F(RoomsTest, OneWhoOnlySpeaksTakesNoSeat) {
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::CreateRoom({.properties = {{"Room", std::string("4")}}});
  ASSERT_TRUE(Until([&] { return Heard("joined"); }));
  RawPeer ghost(servers.Urls());
  ASSERT_TRUE(ghost.JoinOpenRoom(/*sayWhereItStands=*/false));
  peer.Follow(ghost.Room());
  ASSERT_TRUE(peer.List({peer.UserId()}));
  peer.Send("hello", json::object());
  peer.Send("props", {{"props", json::object()}}, true);
  auto nextBeat = std::chrono::steady_clock::now();
  EXPECT_TRUE(Until([&] {
    if (std::chrono::steady_clock::now() > nextBeat) {
      ghost.Beat(), peer.Beat();
      nextBeat = std::chrono::steady_clock::now() + 300ms;
    }
    return Heard("+" + peer.UserId());
  }));
  EXPECT_FALSE(Heard("+" + ghost.UserId()));
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 2u);
}

// Beats signed once by each of 64 keys made for the purpose, and sent again and again as fast as one client sends:
// each counts once and only while fresh, and the joiner who comes meanwhile takes its seat.
TEST_F(RoomsTest, BeatsReplayedFromThrowawayKeysKeepNoJoinerOut) {
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::CreateRoom({.properties = {{"Room", std::string("4")}}});
  ASSERT_TRUE(Until([&] { return Heard("joined"); }));
  const std::string room = TheRoom(servers.Urls());
  ASSERT_FALSE(room.empty());
  std::vector<std::string> beats;
  for (int i = 0; i < 64; ++i) beats.push_back(BeatOfAThrowawayKey(room));
  natsConnection* connection = nullptr;
  ASSERT_EQ(natsConnection_ConnectTo(&connection, servers.Urls().c_str()), NATS_OK);
  std::atomic<bool> stop = false;
  std::atomic<int64_t> sent = 0;
  std::thread flood([&] {
    const std::string subject = "drevalon.room." + room + ".live";
    for (auto until = std::chrono::steady_clock::now() + 30s; !stop && std::chrono::steady_clock::now() < until;) {
      for (const std::string& beat : beats) {
        natsConnection_Publish(connection, subject.c_str(), beat.data(), static_cast<int>(beat.size()));
      }
      sent += beats.size();
    }
  });
  while (sent < 10000) std::this_thread::sleep_for(10ms);
  peer.Follow(room);
  ASSERT_TRUE(peer.List({peer.UserId()}));
  peer.Send("hello", json::object());
  auto started = std::chrono::steady_clock::now(), nextBeat = started;
  EXPECT_TRUE(Until([&] {
    if (std::chrono::steady_clock::now() > nextBeat) {
      // As a game does while it waits: it beats, and says again where it stands.
      peer.Beat();
      peer.Send("props", {{"props", json::object()}}, true);
      nextBeat = std::chrono::steady_clock::now() + 400ms;
    }
    return Heard("+" + peer.UserId());
  }));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  stop = true;
  flood.join();
  fmt::print("{} beats replayed, {:.0f} a second; the joiner took its seat in {:.1f} s\n", sent.load(),
             sent / (seconds + 0.1), seconds);
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 2u);
  natsConnection_Destroy(connection);
}

// While beats of throwaway keys are replayed into the room, a member's beats and passing calls still come, every one,
// in order: none waits behind the flood until the member counts as gone, nor is dropped with it.
TEST_F(RoomsTest, AFloodOfReplayedBeatsHoldsUpNothingThatAMemberSays) {
  OpenRoomWithPeer();
  std::vector<std::pair<std::string, std::string>> beats;
  for (int i = 0; i < 64; ++i) {
    beats.emplace_back("drevalon.room." + peer.Room() + ".live", BeatOfAThrowawayKey(peer.Room()));
  }
  natsConnection* connection = nullptr;
  ASSERT_EQ(natsConnection_ConnectTo(&connection, servers.Urls().c_str()), NATS_OK);
  std::atomic<bool> stop = false;
  std::thread flood([&] {
    while (!stop) Flood(connection, beats, 100ms);
  });
  constexpr int kSaid = 100;
  int said = 0;
  auto next = std::chrono::steady_clock::now();
  EXPECT_TRUE(Until([&] {
    if (said < kSaid && std::chrono::steady_clock::now() >= next) {
      if (said % 10 == 0) peer.Beat();
      peer.Send("call", {{"name", "RPC_Count"}, {"args", json::array({json::array({"i", said++})})}});
      next += 30ms;
    }
    return calls.size() == kSaid;
  }));
  stop = true;
  flood.join();
  natsConnection_Destroy(connection);
  ASSERT_EQ(calls.size(), static_cast<size_t>(kSaid));
  for (int i = 0; i < kSaid; ++i) EXPECT_THAT(calls[i].second, ElementsAre(Rooms::Value(i)));
  EXPECT_FALSE(Heard("-" + peer.UserId()));
}

// A player's rights on a public server let it write any record and any kept message, but a rollup on one of them,
// which would wipe all the others, is turned down.
TEST_F(RoomsTest, APlayerCannotRollUpTheRoomStore) {
  MessageServers open = MessageServers::Public("a long random text");
  Rooms::SetServers(open.UserUrl(0));
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  Rooms::CreateRoom({.properties = {{"Room", std::string("4")}}});
  ASSERT_TRUE(Until([&] { return Heard("joined"); }));
  Rooms::Call("RPC_SpawnPlayer", {int32_t(1001)}, /*keep=*/true);
  const std::string room = TheRoom(open.Url(0));
  ASSERT_FALSE(room.empty());
  natsConnection* connection = nullptr;
  jsCtx* jetStream = nullptr;
  ASSERT_EQ(natsConnection_ConnectTo(&connection, open.UserUrl(0).c_str()), NATS_OK);
  natsConnection_JetStream(&jetStream, connection, nullptr);
  auto held = [&](const char* stream) {
    jsStreamInfo* info = nullptr;
    uint64_t messages = 0;
    if (js_GetStreamInfo(&info, jetStream, stream, nullptr, nullptr) == NATS_OK) messages = info->State.Msgs;
    if (info) jsStreamInfo_Destroy(info);
    return messages;
  };
  ASSERT_TRUE(Until([&] { return held("DREVALON_ROOMS") >= 2; })) << "the game's properties and its call";
  for (const std::string& subject : {"$KV.drevalon_rooms.room_" + room, "drevalon.room." + room + ".kept"}) {
    natsMsg* message = nullptr;
    natsMsg_Create(&message, subject.c_str(), nullptr, "{}", 2);
    natsMsgHeader_Set(message, "Nats-Rollup", "all");
    jsPubAck* answer = nullptr;
    EXPECT_NE(js_PublishMsg(&answer, jetStream, message, nullptr, nullptr), NATS_OK) << subject;
    jsPubAck_Destroy(answer);
    natsMsg_Destroy(message);
  }
  EXPECT_EQ(TheRoom(open.Url(0)), room) << "the operator finds the room's record where it was";
  EXPECT_GE(held("DREVALON_ROOMS"), 2u);
  jsCtx_Destroy(jetStream);
  natsConnection_Destroy(connection);
}

// Anyone may answer a joiner's question for the master's clock, and the quickest answer comes first: only the master's
// signed answer sets it.
TEST_F(RoomsTest, OnlyTheMastersClockIsTaken) {
  peer.MakeRoom({{"Room", {"s", "4"}}}, 200ms);
  natsConnection* connection = nullptr;
  natsSubscription* liar = nullptr;
  ASSERT_EQ(natsConnection_ConnectTo(&connection, servers.Urls().c_str()), NATS_OK);
  natsMsgHandler answer = [](natsConnection* connection, natsSubscription*, natsMsg* asked, void*) {
    if (const char* reply = natsMsg_GetReply(asked)) natsConnection_PublishString(connection, reply, "4000000000.0");
    natsMsg_Destroy(asked);
  };
  natsConnection_Subscribe(&liar, connection, ("drevalon.room." + peer.Room() + ".time").c_str(), answer, nullptr);
  Rooms::Connect();
  ASSERT_TRUE(Until([&] { return Heard("connected"); }));
  JoinPeersRoom();
  double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(Rooms::NetworkTime(), wall, 1);
  natsSubscription_Destroy(liar);
  natsConnection_Destroy(connection);
}

TEST_F(RoomsTest, WhatAPeerCannotSendIsIgnored) {
  OpenRoomWithPeer();
  peer.SendRaw("not json");
  peer.SendRaw("[1, 2]", true);
  peer.Send("call", {{"name", "RPC_UpdateDameBoss"}, {"args", {{"f", nullptr}}}});  // NaN comes as null
  peer.Send("call", {{"name", "RPC_UpdateDameBoss"}, {"args", {{"i", 1e12}}}});     // out of range
  peer.Send("call", {{"name", "RPC_OnPlayerDead"}, {"args", json::array()}}, false, "elsewhere");
  peer.SendRaw(json{{"room", peer.Room()}, {"from", peer.UserId()}, {"kind", "call"}, {"name", "RPC_OnPlayerDead"}}
                   .dump());  // unsigned
  RawPeer forger(servers.Urls());
  forger.Follow(peer.Room());
  forger.SendAs(peer.UserId(), "call", {{"name", "RPC_OnPlayerDead"}, {"args", json::array()}});
  peer.Send("props", {{"props", {{"Status", {"i", "2"}}, {"ShipPower", {"i", 7}}}}}, true);
  for (int i = 0; i < 20000; ++i) peer.Send("call", {{"name", "RPC_ConnectLoop"}, {"args", json::array()}});
  peer.Send("call", {{"name", "RPC_OnPlayerRespawn"}, {"args", json::array()}});
  ASSERT_TRUE(Until([&] { return !properties.empty(); }));
  EXPECT_THAT(properties[0], ElementsAre(Pair("ShipPower", Rooms::Value(7)))) << "the bad key alone is dropped";
  Run(1s);
  EXPECT_TRUE(std::ranges::none_of(
      calls, [](const auto& call) { return call.first != "RPC_ConnectLoop" && call.first != "RPC_OnPlayerRespawn"; }));
}

}  // namespace
