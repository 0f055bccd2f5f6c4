#include "coop/coop_fixture.h"
#include "coop/coop_player.h"
#include "coop/coop_rpc.h"
#include "core/popups/waiting_box.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "menus/map/choose_level_scene.h"
#include "menus/map/panel_wait_script.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_clone_container.h"

namespace {

using Keys = COOPData::PlayerKeyHashtable;

class CoopDataTest : public RootTest {
 protected:
  CoopDataTest() { Boot(); }
};

// Each row: what the partner sent for one key, and whether the record takes it.
TEST_F(CoopDataTest, APeersValueIsTakenOnlyWithItsTypeLengthAndRange) {
  struct Case {
    const char* key;
    Rooms::Value value;
    bool taken;
  };
  const int ships = static_cast<int>(Tables().dataShips->itemDatas.size());
  const int wingmen = static_cast<int>(Tables().dataMiniShips->miniShipData.size());
  const Case cases[] = {
      {Keys::Status, int32_t(3), true},
      {Keys::Status, int32_t(7), false},
      {Keys::Status, std::string("3"), false},
      {Keys::TimeStart, 12.5, true},
      {Keys::TimeStart, -1.0, false},
      {Keys::TimeStart, 12.5f, false},
      {Keys::ShipSelect, int32_t(ships - 1), true},
      {Keys::ShipSelect, int32_t(ships), false},
      {Keys::ShipPower, int32_t(12), true},
      {Keys::ShipPower, int32_t(-2), false},
      {Keys::ShipPower, int32_t(1 << 30), false},
      {Keys::IsActiveShield, true, true},
      {Keys::IsActiveShield, int32_t(1), false},
      {Keys::ListMiniShip, std::vector<int32_t>{0, 2}, true},
      {Keys::ListMiniShip, std::vector<int32_t>{0, wingmen}, false},
      {Keys::ListMiniShip, std::vector<int32_t>{1, 1}, false},
      {Keys::SelectMiniShip, std::vector<int32_t>{2, -1}, true},
      {Keys::SelectMiniShip, std::vector<int32_t>{2}, false},
      {Keys::SelectMiniShip, std::vector<int32_t>{2, -1, 3}, false},
      {Keys::SelectMiniShip, std::vector<int32_t>{-5, 0}, false},
  };
  for (const Case& each : cases) {
    COOPPlayerData before{.status = StatusConnect::JOIN,
                          .timeStart = 1,
                          .shipSelect = 0,
                          .shipPower = 1,
                          .listMiniShip = {3},
                          .selectedMiniShip = {-1, 0}};
    COOPPlayerData after = before;
    COOPData::Read({{each.key, each.value}}, after);
    Rooms::Table sent = COOPData::ToTable(after, true), kept = COOPData::ToTable(before, true);
    EXPECT_EQ(sent.at(each.key) != kept.at(each.key), each.taken)
        << each.key << " " << testing::PrintToString(each.value);
    sent.erase(each.key), kept.erase(each.key);
    EXPECT_EQ(sent, kept) << "no other field moves";
  }
}

TEST_F(CoopDataTest, TheStatusRisesButIsSentEitherWay) {
  COOPData::Reset();
  COOPData::ChangeStatusConnect(StatusConnect::WAITING);
  COOPData::ChangeStatusConnect(StatusConnect::JOIN);
  EXPECT_EQ(COOPData::myData.status, StatusConnect::WAITING);
  EXPECT_EQ(COOPData::ToTable(COOPData::myData, true).at(Keys::Status), Rooms::Value(int32_t(2)));
  // A late echo of an older send may lower it; that is the protocol's own rule.
  COOPData::UpdatePlayerProperties({.userId = Rooms::UserId(), .isLocal = true}, {{Keys::Status, int32_t(1)}});
  EXPECT_EQ(COOPData::myData.status, StatusConnect::CHANGE_SCENE);
}

// Only the day of the year is compared, once a run.
TEST_F(CoopDataTest, TheTicketsComeBackOnAnotherDayOfTheYear) {
  Data::CountPlayBossFight.Set(1);
  DateTime now = Clock::Now();
  Data::TodayBossfight.Set(DateTime(now.Year() - 1, now.Month(), now.Day()));
  OnRoot<COOPController>::Instance()->CheckCountPlay();
  EXPECT_EQ(Data::CountPlayBossFight.Get(), 1) << "the same day of an earlier year";
  Data::TodayBossfight.Set(now - TimeSpan::FromDays(1));
  OnRoot<COOPController>::Instance()->CheckCountPlay();
  EXPECT_EQ(Data::CountPlayBossFight.Get(), 3);
}

TEST_F(CoopTest, APartnerWhoNeverAnswersLeavesNoCoopGameBehind) {
  OpenSearch();
  EXPECT_TRUE(ChooseLevelController::instance->panelWaitCoop->IsActive()) << "the first player waits with the search";
  ASSERT_TRUE(peer.JoinOpenRoom());  // and then says nothing
  ASSERT_TRUE(Until([] { return !Rooms::IsConnected(); }));
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains("The match with your partner could not start."));
  EXPECT_FALSE(Data::isDualPlayer || Data::isRoomMember) << "or the next fight alone would run as co-op";
  EXPECT_EQ(Scene::Name(), "Choose");
}

// The partner made the room, and its clock answers slowly, as over a poor line. Once it has listed the game, it waits
// only 3 s for the game to say that it changes scene.
TEST_F(CoopTest, AJoinerSaysWhereItStandsWithinTheMastersWait) {
  peer.MakeRoom({{"Room", {"s", "0"}}, {"Type", {"s", "COOP"}}}, 800ms);
  OpenSearch();
  ASSERT_TRUE(Until([&] { return !peer.Take("hello").empty(); }));
  auto listed = std::chrono::steady_clock::now();
  SendStatus(StatusConnect::CHANGE_SCENE);
  ASSERT_TRUE(Until([&] {
    return std::ranges::any_of(peer.Take("props"), [](const json& sent) {
      return sent["props"].value("Status", json()) == json{"i", static_cast<int>(StatusConnect::CHANGE_SCENE)};
    });
  }));
  EXPECT_LT(std::chrono::steady_clock::now() - listed, 3s) << "the master would have given up on the game";
  EXPECT_TRUE(Until([] { return Scene::Name() == "Level"; }));
  EXPECT_TRUE(Data::isRoomMember);
}

TEST_F(CoopTest, TheSearchGivesUpAfterThirtySeconds) {
  OpenSearch();
  EXPECT_TRUE(Until([] { return !Rooms::IsConnected(); }, 35s));
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains("No partner turned up. Try again later."));
  EXPECT_FALSE(Data::isDualPlayer);
}

// A server that turns the password down says so at once, and not that the line is bad.
TEST_F(CoopTest, ARefusedPasswordIsToldAsSuch) {
  MessageServers guarded(1, "pilot", "wing-7");
  Rooms::SetServers(fmt::format("nats://pilot:wing-8@127.0.0.1:{}", guarded.Port(0)));
  Store::SetInt("LEVEL_UNLOCKED", 6);
  Boot("Choose");
  GameUtils::gameMode = GameMode::BOSS_MODE;
  OnRoot<COOPController>::Instance()->ButtonInvite();
  const std::string kRefused = "The co-op server refused the credentials that the game was given for it.";
  EXPECT_TRUE(Until([&] { return testing::Value(Inspect::VisibleTexts(), testing::Contains(kRefused)); }, 4s));
  Wait(2s);
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Not(testing::Contains("Please check your internet connection.")));
  EXPECT_FALSE(Rooms::IsConnected());
}

TEST_F(CoopTest, AHostilePartnerIsNeitherFollowedNorACrash) {
  StartFight();
  Ref boss = COOPIngameController::instance->bossController;
  const COOPPlayerData partner = COOPData::otherData;
  const float hitPoints = boss->currentHP;

  peer.Send("props",
            {{"props",
              {{"Status", {"s", "WIN"}},
               {"ShipSelect", {"i", 9999}},
               {"ShipPower", {"i", -4}},
               {"ListMiniShip", {"ai", {0, 99999}}},
               {"SelectMiniShip", {"ai", {1}}},
               {"IsActiveShield", {"i", 1}},
               {"TimeStart", {"d", -5}}}}},
            true);
  peer.SendRaw("{\"kind\": 1}", true);
  for (json damage : {json(nullptr), json(-50), json(1e30), json(2e6)})
    Call("RPC_UpdateDameBoss", Argument("f", damage));
  Call("RPC_UpdateDameBoss", Argument("s", "100"));
  Call("RPC_UpdateDameBoss", json::array());
  Call("PRC_CallActionBoss", Argument("i", 1000));
  Call("PRC_CallActionBoss", Argument("i", -1));
  Call("RPC_SpawnBossClone", Argument("i", -7));
  Call("RPC_OnPlayerDead", json::array(), "another-room");
  Call("RPC_OnPlayerDead", Argument("i", 1));
  Call("RPC_OnPlayerRespawn", Argument("b", true));
  Call("RPC_UpdateDameBoss", Argument("f", 1500));  // far more than its ship deals in the seconds it has been here
  for (int i = 0; i < 3000; ++i) peer.Send("call", {{"name", "RPC_ConnectLoop"}, {"args", json::array()}});
  Wait(3s);

  EXPECT_NEAR(boss->currentHP, hitPoints, 2) << "a wingman's shot may graze it";
  EXPECT_EQ(COOPData::ToTable(COOPData::otherData, true), COOPData::ToTable(partner, true));
  EXPECT_TRUE(PlayerCloneContainer::Instance->GetCurrentMainCharacter()->IsActive()) << "no death from another room";
  EXPECT_EQ(COOPData::myData.status, StatusConnect::COMPLETE_INIT);

  // What it may send still counts, while the boss is open to damage.
  for (int tries = 0; tries < 5 && boss->currentHP > hitPoints - 5; ++tries) {
    ASSERT_TRUE(Until([&] { return boss->canTakeDamage; }));
    Call("RPC_UpdateDameBoss", Argument("f", 10));
    Until([&] { return boss->currentHP <= hitPoints - 5; }, 1s);
  }
  EXPECT_NEAR(boss->currentHP, hitPoints - 10, 2);

  // Hits at once that would kill the boss: what its ship could not have dealt in that time is dropped.
  const float before = boss->currentHP;
  ASSERT_TRUE(Until([&] { return boss->canTakeDamage; }));
  for (int i = 0; i < 100; ++i) Call("RPC_UpdateDameBoss", Argument("f", before / 50));
  Wait(1s);
  EXPECT_LT(before - boss->currentHP, before / 2) << "of twice its hit points";
  EXPECT_GT(before - boss->currentHP, 0) << "what it could deal still counts";
  EXPECT_FALSE(GameplayController::Instance->HasWon());
}

// A third connection of the test's own, speaking the rooms' protocol with a key of its own: it speaks for neither
// player, adds nobody to the room, takes no seat, and repeats nobody's words.
TEST_F(CoopTest, AThirdClientChangesNothingInTheFight) {
  StartFight();
  Ref boss = COOPIngameController::instance->bossController;
  const COOPPlayerData partner = COOPData::otherData;
  const float hitPoints = boss->currentHP;
  const std::vector<std::string> pair = {Rooms::UserId(), peer.UserId()};
  ASSERT_TRUE(Until([&] { return peer.Listed() == pair; }));

  RawPeer stranger(servers.Urls());
  EXPECT_FALSE(stranger.JoinOpenRoom()) << "the room is full and closed";
  stranger.Follow(peer.Room());
  Wait(1s);  // it hears the room's kept messages from the start
  for (const std::string& player : pair) {
    stranger.SendAs(player, "call", {{"name", "RPC_UpdateDameBoss"}, {"args", Argument("f", 999999)}}, true);
    stranger.SendAs(player, "call", {{"name", "RPC_OnPlayerDead"}, {"args", json::array()}}, true);
    stranger.SendAs(player, "props", {{"props", {{"Status", {"i", 6}}}}}, true);
    stranger.SendAs(player, "bye", json::object());
  }
  ASSERT_TRUE(stranger.List({stranger.UserId(), std::string(64, 'a')}));
  stranger.Send("hello", json::object());
  stranger.Send("call", {{"name", "RPC_UpdateDameBoss"}, {"args", Argument("f", 999999)}}, true);
  stranger.Send("call", {{"name", "RPC_OnPlayerDead"}, {"args", json::array()}}, true);
  stranger.Replay();  // the partner's earlier records and calls, word for word
  for (int i = 0; i < 3000; ++i) stranger.Send("call", {{"name", "RPC_ConnectLoop"}, {"args", json::array()}});
  // The partner's own hit comes after all of that: once it counts, the game has read what came before it. The stranger
  // beats meanwhile, as a player would, until the master has written the room back.
  Call("RPC_UpdateDameBoss", Argument("f", 10));
  auto nextBeat = std::chrono::steady_clock::now();
  EXPECT_TRUE(Until(
      [&] {
        if (std::chrono::steady_clock::now() > nextBeat) {
          stranger.Send("beat", json::object());
          nextBeat = std::chrono::steady_clock::now() + 300ms;
        }
        return boss->currentHP <= hitPoints - 5 && peer.Listed() == pair;
      },
      30s));

  EXPECT_NEAR(boss->currentHP, hitPoints - 10, 2) << "the partner's hit, and nobody else's";
  EXPECT_FALSE(GameplayController::Instance->HasWon());
  EXPECT_EQ(COOPData::ToTable(COOPData::otherData, true), COOPData::ToTable(partner, true));
  EXPECT_EQ(COOPData::myData.status, StatusConnect::COMPLETE_INIT);
  EXPECT_TRUE(PlayerCloneContainer::Instance->GetCurrentMainCharacter()->IsActive()) << "no forged death";
  EXPECT_FALSE(Data::isPlayerOut) << "no forged leave";
  EXPECT_EQ(Rooms::PlayersInRoom().size(), 2u);
  EXPECT_EQ(peer.Listed(), pair) << "the master wrote the room back as it is";
  EXPECT_TRUE(std::ranges::none_of(Scene::FindAll<WaitingBox>(), [](Ref<WaitingBox> box) { return box->IsActive(); }))
      << "no cover over the fight";
}

// Both phones lose the server at once. The fight waits, and goes on from where it stood once the server is back.
TEST_F(CoopTest, AServerAwayForTenSecondsKeepsTheFight) {
  StartFight();
  Ref boss = COOPIngameController::instance->bossController;
  const COOPPlayerData partner = COOPData::otherData;
  beats = false;
  servers.Stop(0);
  ASSERT_TRUE(Until([] { return Time::Scale() == 0; }, 3s)) << "the fight waits for the server";
  const float hitPoints = boss->currentHP;
  const Vec3 bossAt = boss->GetNode()->Position();
  Wait(10s);
  EXPECT_TRUE(Rooms::InRoom() && Data::isDualPlayer && !Data::isPlayerOut);
  EXPECT_EQ(boss->GetNode()->Position(), bossAt);

  servers.Start(0);
  servers.WaitUntilReady();
  beats = true;
  ASSERT_TRUE(Until([] { return Time::Scale() == 1; }, 10s));
  Wait(4s);  // longer than a player may stay silent
  EXPECT_TRUE(Rooms::InRoom() && Data::isDualPlayer && !Data::isPlayerOut);
  EXPECT_EQ(COOPData::ToTable(COOPData::otherData, true), COOPData::ToTable(partner, true));
  EXPECT_EQ(COOPData::myData.status, StatusConnect::COMPLETE_INIT);
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Not(testing::Contains(Localization::Get("s_Error"))));

  // The partner's hits count again.
  EXPECT_TRUE(Until(
      [&] {
        if (boss->canTakeDamage) Call("RPC_UpdateDameBoss", Argument("f", 10));
        return Until([&] { return boss->currentHP <= hitPoints - 5; }, 1s);
      },
      15s));
  EXPECT_FALSE(GameplayController::Instance->HasWon());
}

/// A plain client of the test's server, to look at the room stream.
struct StreamLook {
  explicit StreamLook(const std::string& url) {
    natsConnection_ConnectTo(&connection, url.c_str());
    natsConnection_JetStream(&jetStream, connection, nullptr);
  }
  ~StreamLook() {
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
  }
  /// The stream's limits, and how many messages it keeps of this subject.
  std::pair<jsStreamConfig, uint64_t> Read(const std::string& subject) {
    jsOptions options;
    jsOptions_Init(&options);
    options.Stream.Info.SubjectsFilter = subject.c_str();
    jsStreamInfo* info = nullptr;
    if (js_GetStreamInfo(&info, jetStream, "DREVALON_ROOMS", &options, nullptr) != NATS_OK) return {};
    std::pair<jsStreamConfig, uint64_t> read{*info->Config, 0};
    read.first.Name = nullptr, read.first.Subjects = nullptr;  // they go with the info
    if (info->State.Subjects) {
      for (int i = 0; i < info->State.Subjects->Count; ++i) read.second += info->State.Subjects->List[i].Msgs;
    }
    jsStreamInfo_Destroy(info);
    return read;
  }
  natsConnection* connection = nullptr;
  jsCtx* jetStream = nullptr;
};

// The room stream keeps little, for a short time, and the last one out of a room takes its kept messages along.
TEST_F(CoopTest, AFightThatEndsLeavesNothingOnTheServer) {
  StreamLook look(servers.Url(0));
  peer.MakeStore();
  StartFight();
  const std::string subject = "drevalon.room." + peer.Room() + ".kept";
  auto [limits, kept] = look.Read(subject);
  EXPECT_GT(kept, 0u);
  EXPECT_GT(limits.MaxAge, 0);
  EXPECT_LE(limits.MaxAge, int64_t(3600) * 1'000'000'000) << "for less than an hour";
  EXPECT_GT(limits.MaxBytes, 0);
  EXPECT_GT(limits.MaxMsgsPerSubject, 0);
  EXPECT_GT(limits.MaxMsgSize, 0);

  beats = false;  // the partner's game is killed
  ASSERT_TRUE(Until([] { return Data::isPlayerOut; }, 6s));
  COOPIngameController::EndCoop();
  ASSERT_TRUE(Until([] { return Rooms::IsIdle(); }));
  EXPECT_EQ(look.Read(subject).second, 0u);
}

TEST_F(CoopTest, APartnerWhoLeavesMidFightLeavesTheBossToTheOther) {
  StartFight();
  Ref boss = COOPIngameController::instance->bossController;
  ASSERT_FALSE(boss->isClone) << "this phone is the room's master";
  beats = false;  // the partner goes silent
  ASSERT_TRUE(Until([] { return Data::isPlayerOut; }, 6s));
  EXPECT_FALSE(PlayerCloneContainer::Instance->IsActive());
  EXPECT_TRUE(Data::isDualPlayer) << "the player fights on alone";
  EXPECT_FALSE(GameplayController::Instance->HasWon());

  // A death now loses the level at once, and leaves no co-op flags.
  COOPData::ChangeStatusConnect(StatusConnect::DEAD);
  EXPECT_TRUE(GameplayController::Instance->isActiveDeadAll);
  EXPECT_FALSE(Data::isDualPlayer || Data::isRoomMember);
}

// A player who lets the respawn choice go watches the partner fight on: the level is neither over nor stuck behind
// the closed choice, and can be paused again.
TEST_F(CoopTest, ARespawnChoiceLetGoLeavesTheLevelPlaying) {
  StartFight();
  Ref level = GameplayController::Instance;
  Ref ship = level->playerContainer->GetCurrentMainCharacter();
  ASSERT_TRUE(Until([&] { return ship->IsActive() && ship->canTakeDamage; }));
  ship->TakeDamage(100, false);
  ASSERT_TRUE(Until([&] { return level->GameplayPhase == GameplayController::GamePhase::END; }, 5s));
  ASSERT_TRUE(Until([] { return COOPData::myData.status == StatusConnect::DEAD; }, 8s)) << "the choice runs out";
  EXPECT_EQ(level->GameplayPhase, GameplayController::GamePhase::PLAY);
  EXPECT_TRUE(level->isPlayerDead);
  EXPECT_FALSE(level->HasWon() || level->isActiveDeadAll);
  level->gameScene->ActivePausePanel(true);
  EXPECT_TRUE(level->gameScene->IsPlause());
}

// A partner's bomb blasts this screen as its own does, and no more of them than a player can bring into a level.
TEST_F(CoopTest, APartnerSetsOffNoMoreBombsThanItHolds) {
  StartFight();
  Ref<Node> blast = GameplayController::Instance->bombObject;
  std::vector<bool> went;
  for (int i = 0; i < 24; ++i) {
    blast->SetActive(false);
    Call("RPC_OnPlayerActiveBoom");
    went.push_back(Until([&] { return blast->IsActive(); }, 500ms));
  }
  const auto first = std::ranges::find(went, false);
  EXPECT_GE(first - went.begin(), 3) << "the bombs that everyone, premium and an item bring";
  EXPECT_TRUE(std::all_of(first, went.end(), [](bool each) { return !each; })) << "none once they are spent";
  ASSERT_NE(first, went.end());

  // A respawn of a ship that never went down brings none, however often it comes: respawn-then-bomb twenty times a
  // second sets off no more.
  blast->SetActive(false);
  bool blasted = false;
  for (int i = 0; i < 60; ++i) {
    Call("RPC_OnPlayerRespawn");
    Call("RPC_OnPlayerActiveBoom");
    Until([&] { return (blasted = blasted || blast->IsActive()); }, 50ms);
  }
  EXPECT_FALSE(Until([&] { return blast->IsActive(); }, 500ms) || blasted);

  // After a death, the respawn may bring one more, and only one.
  Call("RPC_OnPlayerDead");
  Call("RPC_OnPlayerRespawn");
  Call("RPC_OnPlayerActiveBoom");
  EXPECT_TRUE(Until([&] { return blast->IsActive(); }, 1s));
  blast->SetActive(false);
  Call("RPC_OnPlayerRespawn");
  Call("RPC_OnPlayerActiveBoom");
  EXPECT_FALSE(Until([&] { return blast->IsActive(); }, 1s));
}

// The same boss, fought twice on the same draws of chance by this phone's ship alone, untouchable and shooting from
// where it starts, while the partner sets off every bomb that it holds as the fight opens: once with the partner idle
// from then on, and once with it sending a respawn and a bomb twenty times a second until the boss falls. Respawns that
// follow no death bring no bombs, so the second fight lasts as long as the first, in frames of the game, but for what
// two fights differ by when nothing that the partner sends counts: up to 1.5 s of some 52 on a busy machine, as the
// partner's calls and the network clock meet other frames.
TEST_F(CoopTest, RespawnThenBombTwentyTimesASecondTakesTheBossNoSooner) {
  constexpr double kFightJitter = 2.5;
  auto secondsToTheBoss = [&](bool respawnThenBomb) {
    StartFight();
    Ref level = GameplayController::Instance;
    Ref boss = COOPIngameController::instance->bossController;
    level->playerContainer->setShot(true);
    Random::Seed(7);
    for (int i = 0; i < 24; ++i) Call("RPC_OnPlayerActiveBoom");
    int frames = 0;
    EXPECT_TRUE(Until(
        [&] {
          level->playerContainer->GetCurrentMainCharacter()->canTakeDamage = false;
          if (respawnThenBomb && frames % 3 == 0) {
            Call("RPC_OnPlayerRespawn");
            Call("RPC_OnPlayerActiveBoom");
          }
          ++frames;
          return !boss->IsAlive();
        },
        240s));
    COOPIngameController::EndCoop();
    EXPECT_TRUE(Until([] { return Rooms::IsIdle(); }));
    return frames * Time::kFrame;
  };
  const double idle = secondsToTheBoss(false), underAttack = secondsToTheBoss(true);
  fmt::print("the boss fell after {:.2f} s of the game with an idle partner, {:.2f} s with respawn-then-bomb\n", idle,
             underAttack);
  EXPECT_GE(underAttack, idle - kFightJitter);
}

// The ship's place goes out twenty times a second of real time, so a fight that the link has frozen still shows it.
TEST_F(CoopTest, TheShipsPlaceGoesOutTwentyTimesASecondOfRealTime) {
  StartFight();
  const int view = COOPIngameController::instance->myPlayerController->ViewId();
  auto sentInASecond = [&] {
    std::this_thread::sleep_for(300ms);  // what is on its way arrives
    peer.Take("stream");
    int frames = 0;
    Until([&] { return ++frames > 60; });
    std::this_thread::sleep_for(300ms);
    std::vector<json> sent = peer.Take("stream");
    return std::ranges::count_if(sent, [&](const json& one) { return one["view"] == view; });
  };
  EXPECT_NEAR(sentInASecond(), 20, 1);
  Time::SetScale(0);
  EXPECT_NEAR(sentInASecond(), 20, 1) << "while the time scale is 0";
  Time::SetScale(1);
}

// The server itself goes, not this player's line: the match is over and the level lost, and the way to the map is open.
TEST_F(CoopTest, ALostServerEndsTheMatchAsLost) {
  StartFight();
  servers.Stop(0);
  ASSERT_TRUE(Until([] { return std::ranges::count(Inspect::VisibleTexts(), "The co-op match has ended.") > 0; }));
  Ref level = GameplayController::Instance;
  EXPECT_EQ(level->DeadTime(), 99);
  EXPECT_TRUE(level->isActiveDeadAll);
  EXPECT_FALSE(Data::isDualPlayer);
  EXPECT_EQ(Time::Scale(), 1) << "not the frozen level of a time-out";
  Tap("Yes");
  ASSERT_TRUE(Until([] { return Inspect::PointToTap("ToMap").has_value(); })) << "the defeat panel, uncovered";
  Tap("ToMap");
  EXPECT_TRUE(Until([] { return Scene::Name() == "Choose"; }));
}

}  // namespace

class CoopClusterTest : public CoopTest {
 protected:
  CoopClusterTest() : CoopTest(3) {}
};

TEST_F(CoopClusterTest, LosingTheServerOfTheGameLosesNothingOfTheRoom) {
  StartFight();
  Ref boss = COOPIngameController::instance->bossController;
  const std::string room = peer.Room(), before = Rooms::ConnectedUrl();
  const COOPPlayerData partner = COOPData::otherData;
  {
    natsConnection* connection = nullptr;
    jsCtx* jetStream = nullptr;
    jsStreamInfo* info = nullptr;
    natsConnection_ConnectTo(&connection, servers.Url(2).c_str());
    natsConnection_JetStream(&jetStream, connection, nullptr);
    ASSERT_EQ(js_GetStreamInfo(&info, jetStream, "DREVALON_ROOMS", nullptr, nullptr), NATS_OK);
    EXPECT_EQ(info->Config->Replicas, 3) << "the kept calls are on every server";
    jsStreamInfo_Destroy(info);
    jsCtx_Destroy(jetStream);
    natsConnection_Destroy(connection);
  }
  servers.Stop(before == servers.Url(0) ? 0 : 1);

  ASSERT_TRUE(
      Until([&] { return Rooms::IsConnected() && !Rooms::ConnectedUrl().empty() && Rooms::ConnectedUrl() != before; }));
  Wait(4s);  // longer than a player may stay silent
  EXPECT_TRUE(Rooms::InRoom() && Data::isDualPlayer && !Data::isPlayerOut);
  EXPECT_EQ(COOPData::ToTable(COOPData::otherData, true), COOPData::ToTable(partner, true));
  EXPECT_EQ(COOPData::myData.status, StatusConnect::COMPLETE_INIT);

  // One who reads the room's kept calls from the start still finds those of both players, in order.
  RawPeer late(servers.Url(2));
  late.Follow(room);
  std::vector<std::string> calls;
  ASSERT_TRUE(Until(
      [&] {
        for (const json& call : late.Take("call")) calls.push_back(call["name"]);
        return std::ranges::count(calls, "RPC_SpawnBossClone") > 0;
      },
      10s));
  EXPECT_EQ(calls.front(), "RPC_SpawnPlayer");

  // And the fight goes on: the partner's hits still count.
  const float hitPoints = boss->currentHP;
  for (int tries = 0; tries < 5 && boss->currentHP > hitPoints - 5; ++tries) {
    ASSERT_TRUE(Until([&] { return boss->canTakeDamage; }));
    Call("RPC_UpdateDameBoss", Argument("f", 10));
    Until([&] { return boss->currentHP <= hitPoints - 5; }, 1s);
  }
  EXPECT_LT(boss->currentHP, hitPoints);
  EXPECT_FALSE(GameplayController::Instance->HasWon());
}

// The partner's honest hits of the seconds that its game needed to find the room again after the node died come all
// at once, each with the moment when it was dealt: all of them count, and the boss's hit points on this screen are what
// the partner's hits made of them on its own.
TEST_F(CoopClusterTest, HitsHeldUpByALostNodeAllCount) {
  StartFight();
  Ref boss = COOPIngameController::instance->bossController;
  const std::string before = Rooms::ConnectedUrl();
  servers.Stop(before == servers.Url(0) ? 0 : 1);
  ASSERT_TRUE(
      Until([&] { return Rooms::IsConnected() && !Rooms::ConnectedUrl().empty() && Rooms::ConnectedUrl() != before; }));

  // At the top of what the partner's ship deals, for longer than any hits saved up would cover.
  const float hit = COOPRPC::PartnerDamageASecond() / 5;
  std::vector<double> dealt;
  for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 8s;) {
    dealt.push_back(Rooms::NetworkTime());
    Wait(200ms);
  }
  ASSERT_TRUE(Until([&] { return boss->canTakeDamage; }));
  const float hitPoints = boss->currentHP;
  for (double sentAt : dealt) Call("RPC_UpdateDameBoss", Argument("f", hit), "", sentAt);
  const float expected = std::max(hitPoints - hit * static_cast<float>(dealt.size()), 0.0f);
  // This phone's own wingmen may hurt it too; what matters is that none of the partner's hits is refused.
  EXPECT_TRUE(Until([&] { return boss->currentHP <= expected + hit; }, 5s))
      << boss->currentHP << " left, " << expected << " on the partner's screen";
  EXPECT_TRUE(Rooms::InRoom() && Data::isDualPlayer && !Data::isPlayerOut);
}
