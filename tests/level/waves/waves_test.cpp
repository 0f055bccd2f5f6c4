/*
 * Builds waves from small pieces of JSON, lets them run in an empty level and checks where the
 * enemies fly, what they drop or score, and that the wave ends. A wave's reference turns false
 * once its object is gone, which is how the tests tell that it has ended. The list in
 * EnemiesContain is checked beside it, because an enemy that flew off or died must also leave that
 * list. Other tests start no level: they read the shipped templates, check faulty content or call
 * the slot reader directly.
 */
#include "data/level_database.h"
#include "enemies/base_enemy.h"
#include "enemies/enemy_database.h"
#include "enemies/patterns/trel_bullet.h"
#include "level/flow/in_level.h"
#include "level/pickups/coin_controller.h"
#include "level/pickups/item_game_manager.h"
#include "level/showers/gift_attack_controller.h"
#include "level/showers/pellwick_gold_controller.h"
#include "level/showers/rock_attack_controller.h"
#include "level/waves/enemies_contain.h"
#include "level/waves/enemy_house_controller.h"
#include "level/waves/enemy_move_controller.h"

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::Ge, testing::Le, testing::StartsWith;

namespace {

/// A level with no waves of its own, whose ship neither shoots nor can be hit.
class WavesTest : public InLevel {
 protected:
  void Begin(GameMode mode = GameMode::MISSION) {
    PlayEmptySky(mode);
    level->playerContainer->SetActive(false);
  }

  /// A flight group of husks that crosses the screen, with more fields.
  static std::string Flight(std::string_view fields) {
    // Doubled braces are literal ones for fmt. The given fields follow a comma, so at least one
    // has to be passed.
    return fmt::format(R"({{"position": [-4, 3], "EnemyMoveController": {{"enemieIdsOnWave": [1], "moveOffset": 0.2,
      "startMoveNodesData": {{"pathArray": [[4, 3]]}}, {}}}}})",
                       fields);
  }

  /// Three husks in a row at (0.75, 2), (0, 2) and (-0.75, 2).
  Ref<Node> SeatedGrid(std::string_view fields) {
    // The ids given here come after the single id that Flight writes under the same key, and the
    // later entry wins, which is how three enemies arrive. The high speed keeps the flight to the
    // seats short.
    Ref grid = Make(fmt::format(
        R"({{"position": [0, 2.25], "WaveContainManager": {{}}, "children": {{"Wing": {}}},
             "EnemyHouseController": {{"mapRoot": "@", "StandData": "1,1,1", {}}}}})",
        Flight(R"("enemieIdsOnWave": [1, 1, 1], "houseAssetPosition": [0, 1, 2], "speedMove": 30)"), fields));
    // An enemy can be hurt once it has taken its seat, so this flag tells when the grid is
    // complete. Tests that measure a movement start counting from that moment.
    auto seated = [](Ref<BaseEnemy> enemy) { return enemy->canTakeDamage; };
    EXPECT_TRUE(RunUntil([&] { return std::ranges::count_if(Enemies(), seated) == 3; }));
    return grid;
  }

  static std::vector<Ref<BaseEnemy>> Enemies() { return Scene::FindAll<BaseEnemy>(); }
  static int Listed() { return static_cast<int>(EnemiesContain::Instance->GetListEnemyActive().size()); }

  template <class T>
  void ShootAll() {
    for (Ref target : Scene::FindAll<T>()) {
      target->TakeDamage(1000, false);
      target->TakeDamage(1000, false);  // two shots may land in one frame
    }
  }
};

TEST_F(WavesTest, WavesPlayInTurnWithoutThoseTooHardAndThenWinTheLevel) {
  Begin();
  std::vector<std::string> banners;
  GameUtils::AddHandler<GameEvent::OnAMainWaveStart>(
      {level, [&](const auto& wave) { banners.push_back(fmt::format("{}/{}", wave.currentWave, wave.totalWave)); }});
  // The profile is on the easy mode, so Hard drops out while Last, which is closed to the normal
  // mode, stays. That leaves two main waves of three, with the flights A and B in the first and D
  // in the second.
  Ref root = Make(fmt::format(R"({{"WaveSpawnManager": {{}}, "children": {{
    "First": {{"WaveCount": {{}}, "children": {{"A": {0}, "B": {0}}}}},
    "Hard": {{"WaveCount": {{"excludeEasy": true}}, "children": {{"C": {0}}}}},
    "Last": {{"WaveCount": {{"excludeNormal": true}}, "children": {{"D": {0}}}}}}}}})",
                              Flight(R"("speedMove": 10)")));
  std::string order;
  EXPECT_TRUE(RunUntil(
      [&] {
        // At most one enemy at a time shows that B waits until A is gone.
        EXPECT_LE(Enemies().size(), 1u);
        // This runs on each frame, so a name is added when it differs from the one at the end:
        // many frames of A, then B, then D give "ABD".
        for (Ref enemy : Enemies())
          order += order.ends_with(enemy->myMoveParent->Name()) ? "" : enemy->myMoveParent->Name();
        return !root;
      },
      20s));
  EXPECT_EQ(order, "ABD");
  EXPECT_THAT(banners, ElementsAre("1/2", "2/2"));
  EXPECT_EQ(level->numWaveDone, 2);
  EXPECT_EQ(Listed(), 0) << "enemies that flew off are still listed";
  EXPECT_TRUE(RunUntil([&] { return level->GameplayPhase == Phase::END; }));
}

TEST_F(WavesTest, EndlessModeKeepsOnlyTheRockShowersOfALevelsEvents) {
  Begin(GameMode::ENDLESS);
  Ref root = Make(R"({"WaveSpawnManager": {}, "children": {
    "Boss": {"WaveEvent": {"BossZoneID": 99}},
    "List": {"WaveCount": {}, "children": {
      "Gifts": {"WaveEvent": {"waveEvent": "CALLGIFTATTACK"}},
      "Rocks": {"WaveEvent": {"waveEvent": "CALLROCKATTACK"}}}}}})");
  int gifts = 0, rocks = 0;
  // The commas run both counts before the last term decides whether to stop. A rock is counted
  // again on each frame it is seen, so the sums tell just whether there were some at all.
  EXPECT_TRUE(
      RunUntil([&] { return gifts += CountActive<EnemyGift>(), rocks += CountActive<EnemyRock>(), !root; }, 15s));
  EXPECT_EQ(gifts, 0);
  EXPECT_GT(rocks, 0);
}

TEST_F(WavesTest, AWaveThatCouldNeverEndIsReportedAndEnded) {
  Begin();
  // A boss that does not exist, an event that calls nothing, a spawn without objects and a grid
  // without its manager: each would leave the level waiting, so the wave must report its error and
  // go within three steps.
  for (auto [json, error] : {std::pair{R"({"WaveEvent": {"BossZoneID": 99}})", "CANT LOAD BOSS WITH ID = 99"},
                             {R"({"WaveEvent": {"waveEvent": "CALLENEMYDRAGSHIP"}})", "calls nothing"},
                             {R"({"WaveEvent": {"waveEvent": "CALLOBJECT"}})", "Nothing 2 spawn"},
                             {R"({"EnemyHouseController": {"StandData": "1"}})", "without a WaveContainManager"}}) {
    Ref wave = Make(json);
    Step(3);
    ExpectError(error);
    EXPECT_FALSE(wave) << json;
  }
}

TEST_F(WavesTest, TheContentCheckRejectsWavesThatWouldHangOrGlitch) {
  // Two seats and two enemies, so the valid slots are 0 and 1. The list [0] leaves the second
  // enemy without a seat, and [0, 2] points past the last one.
  auto grid = [](std::string_view slots) {
    return fmt::format(
        R"({{"EnemyHouseController": {{"StandData": "1,1"}}, "WaveContainManager": {{}}, "children": {{"A": {}}}}})",
        Flight(fmt::format(R"("enemieIdsOnWave": [1, 1], "houseAssetPosition": {})", slots)));
  };
  const std::pair<std::string, const char*> kCases[] = {
      {grid("[0]"), "a slot for every enemy"},
      {grid("[0, 2]"), "slot 2 is missing or taken"},
      {Flight(R"("endMoveNodesData": {"pathArray": [[0, 9]]})"), "must loop, or end on screen"},
      {R"({"WaveCount": {}, "children": {"Empty": {}}})", "would never end"},
      {R"({"WaveSpawnManager": {}, "children": {"Bare": {"WaveContainManager": {}}}})", "a main wave is a WaveCount"}};
  for (const auto& [json, error] : kCases) {
    // The error text makes the path, so each case is defined and loaded under a name of its own.
    std::string path = fmt::format("cases/{}", error);
    Content::Define(path, json);
    Validator validator(path);
    // The fault may sit on a child, such as the flight inside a grid, so the whole template is
    // checked and not just its root.
    for (Ref part : Template::Load(path)->GetAllInChildren<Component>(Among::All)) validator.CheckObject(*part);
    ExpectError(error);
  }
}

// Most zones of the second round have a kind that keeps watch over the second formation of every level but the
// boss's: a pair of them, or one of a kind that fights alone. (Zone 19's fourth level is its own, with no watch.)
TEST_F(WavesTest, TheSecondWavesOfTheLaterZonesBringTheirWatchers) {
  struct Watch {
    int zone;
    const char* kind;
    int count;
  };
  const Watch kZones[] = {{11, "husk_kraken", 1},       {12, "foundry_bastion", 2}, {13, "husk_brood", 1},
                          {14, "foundry_minelayer", 1}, {15, "foundry_siege", 2},   {16, "husk_fang", 2},
                          {17, "shard_stalker", 2},     {18, "foundry_quarry", 1},  {20, "foundry_minelayer", 1}};
  for (auto [zone, kind, count] : kZones) {
    // The id is read from the kind's own data, so the table above stays right if ids are
    // renumbered.
    int id = Content::Load<EnemyDatabase>(std::string("data/enemies/") + kind)->ID;
    for (int place = 1; place <= 6; ++place) {
      SCOPED_TRACE(fmt::format("{}-{}", zone, place));
      Ref wave = Template::Load(fmt::format("resources/Ostrel/Levels_Test/Level_{}-{}", zone, place))->Find("Wave2");
      int watchers = 0;
      // A level without a Wave2 counts as zero watchers instead of crashing. That fails places 1
      // to 5, and is accepted for the sixth, the boss's.
      for (Ref flight :
           wave ? wave->GetAllInChildren<EnemyMoveController>(Among::All) : std::vector<Ref<EnemyMoveController>>{}) {
        watchers += static_cast<int>(std::ranges::count(flight->enemieIdsOnWave, id));
      }
      EXPECT_EQ(watchers, place < 6 ? count : 0);
    }
  }
}

// A kind that no level places is one that no player meets, nor the bullets that only it fires.
TEST_F(WavesTest, EveryKindOfTheRosterFliesInTheCampaign) {
  const std::set<std::string> kBrought = {"bastion_drone", "prism_mote"};  // the bosses bring these
  std::set<int> placed;
  // Collects the ids from the level templates without playing them. Ids are compared as written,
  // so an entry that stands for a random kind does not count as placing one.
  for (const Level& entry : Content::Load<LevelDatabase>("data/level_database")->listLevel) {
    for (Ref flight :
         Template::Load("resources/" + entry.ResourcePath())->GetAllInChildren<EnemyMoveController>(Among::All))
      placed.insert(flight->enemieIdsOnWave.begin(), flight->enemieIdsOnWave.end());
  }
  Ref roster = Template::Load("scenes/Level")->GetInChildren<GameplayController>(Among::All);
  for (Ref<EnemyDatabase> kind : roster->enemiesNormalDB) {
    if (!kBrought.contains(kind->Name()))
      EXPECT_TRUE(placed.contains(kind->ID)) << kind->Name() << " flies in no level";
  }
}

TEST_F(WavesTest, IdsBeyondTheKindsSpawnTheLastKind) {
  Begin();
  // With enemiesSameForWave off, each enemy takes the id at its own place in the list.
  Make(Flight(R"("enemieIdsOnWave": [0, 2, 500, -1], "enemiesSameForWave": false, "speedMove": 1)"));
  Run(2.5s);
  std::vector<int> ids;
  for (Ref enemy : Enemies()) ids.push_back(enemy->ID);
  int last = GameplayController::EnemyNumber;
  // 0 is raised to the first kind and 500 lowered to the last. -1 draws a kind from 7 up to the
  // last; the min keeps that range valid for a roster of fewer than 7.
  EXPECT_THAT(ids, ElementsAre(1, 2, last, AllOf(Ge(std::min(7, last)), Le(last))));
}

TEST_F(WavesTest, AKillTurnsTheLeaderRoundAndAGroupClearsWhenAllAreGone) {
  Begin();
  Ref group = Make(Flight(R"("enemieIdsOnWave": [1, 1], "speedMove": 2, "numOfTurnaway": 1)"));
  Run(3s);
  Ref leader = Enemies().at(0);
  float turnedAt = leader->Position().x;
  Enemies().at(1)->TakeDamage(1000, false);
  Run(0.5s);
  // The flight goes to the right, so after the kill half a second at speed 2 takes the leader one
  // unit back to the left.
  EXPECT_NEAR(leader->Position().x, turnedAt - 1, 0.1f);
  EnemiesContain::Instance->KillAll();
  Step();
  EXPECT_FALSE(group);
  EXPECT_EQ(Listed(), 0);
}

TEST_F(WavesTest, AGridIsReadFromTheRightAndSkipsItsHoles) {
  // Blanks, tabs and line breaks around the numbers are skipped. Columns lie 0.75 apart and rows
  // 0.5. The hole in the second row gets no number, so six cells give five slots, and slot 4 is
  // the one at (-0.75, 1.5).
  EXPECT_THAT(EnemyHouseController::ReadSlots(" 1, 1,\t1.\n1,0,1 ", {0, 2, 0}),
              ElementsAre(IsNear(Vec2(0.75, 2)), IsNear(Vec2(0, 2)), IsNear(Vec2(-0.75, 2)), IsNear(Vec2(0.75, 1.5)),
                          IsNear(Vec2(-0.75, 1.5))));
}

TEST_F(WavesTest, AGridHoldsByItsRuleAndEndsWithItsLastEnemy) {
  Begin();
  // Each place is where the enemy of slot 0 should be one second after the grid is complete. It
  // starts at (0.75, 2), so SWITCH puts it on the mirrored seat and MOVEXY one unit up and to the
  // right.
  const std::pair<const char*, Vec2> kAfterASecond[] = {
      {R"("_MoveOnHouseRule": "NOTMOVE")", {0.75, 2}},
      {R"("_MoveOnHouseRule": "STAYANDJUMP")", {0.75, 1.5}},
      {R"("_MoveOnHouseRule": "TWOPARTX")", {1.25, 2}},
      {R"("_MoveOnHouseRule": "SWITCH")", {-0.75, 2}},
      {R"("_MoveOnHouseRule": "MOVEXY")", {1.75, 3}},
      {R"("_MoveOnHouseRule": "AROUND")", {0.09, 2}},  // after a wait of 0.75 s
      {R"("_MoveOnHouseRule": "NOTMOVE", "listEnemyMoveInHouse": [{"enemies": [0, 1, 2], "speedMove": 2}])",
       {-0.75, 2}},
      {R"("_MoveOnHouseRule": "NOTMOVE",
          "flyOuts": [{"startPosID": [0, 9], "speedMove": 1, "pathData": {"pathArray": [[-0.75, 0]], "flipX": true}}])",
       {0.75, 1}}};
  for (auto [fields, place] : kAfterASecond) {
    Ref grid = SeatedGrid(fmt::format(R"("timeMove": 1, {})", fields));
    Ref first = Enemies().at(0);
    Run(1s);
    EXPECT_LT(glm::distance(Vec2(first->Position()), place), 0.15f) << fields;
    // Once its last enemy is shot the grid has to go by itself, under whichever rule it was
    // moving.
    ShootAll<BaseEnemy>();
    Step(3);
    EXPECT_FALSE(grid) << fields;
  }
}

TEST_F(WavesTest, AnEnemyReusedFromThePoolDoesNotGetTheMovesOfItsOldSlot) {
  Begin();
  SeatedGrid(R"("_MoveOnHouseRule": "NOTMOVE", "listEnemyMoveInHouse": [{"enemies": [0, 1], "timeDelay": 2}])");
  Ref enemy = Enemies().at(0);
  // The enemy dies within the two seconds that its slot's move is delayed, so that move is still
  // pending when the next flight takes the same object from the pool.
  enemy->TakeDamage(1000, false);
  Make(Flight(R"("speedMove": 1)"));
  Run(4s);
  // Being active again shows that this very object was reused. Its place lies on the new flight's
  // line at y = 3; a move left over from the old slot would pull it towards the grid at y = 2.
  ASSERT_TRUE(enemy->IsActive());
  EXPECT_LT(glm::distance(Vec2(enemy->Position()), Vec2(-1, 3)), 0.1f);
}

TEST_F(WavesTest, ARockShowerScoresItsShownTotalOnceAndOnlyForItsOwnKills) {
  Begin();
  level->percentIncreeScore = 10;
  std::string shown;
  GameUtils::AddHandler<GameEvent::InGameBigScore>({level, [&](const auto& big) { shown = big.text; }});
  // 30 percent of 10 rocks are 3 big and 7 small ones. They are worth 950, the 10 percent bonus
  // adds 95, and the score ends at 1045 although ShootAll hits each rock twice.
  level->rockAttackController->PlayAttack({.totalRock = 10, .percentBigRock = 30}, nullptr);
  Run(3.5s);
  EXPECT_EQ(Listed(), 10);
  ShootAll<EnemyRock>();
  Run(1s);
  EXPECT_THAT(shown, AllOf(StartsWith("3 big, 7 small + 950"), EndsWith(" + 95")));
  EXPECT_EQ(level->gameScene->score, 1045);

  // None of these rocks is shot, so the second shower must add nothing, not even the kills counted
  // in the first.
  level->rockAttackController->PlayAttack({.totalRock = 5, .angleRock = -45}, nullptr);
  Run(9s);
  EXPECT_EQ(level->gameScene->score, 1045);
  EXPECT_EQ(Listed(), 0) << "rocks that fell past are still listed";
}

TEST_F(WavesTest, AGiftIsTougherOnHardAndBurstsIntoCoinsOnce) {
  // The mode has to be chosen before the level begins.
  profile->SetModeChoose(3);
  Begin();
  // Equal limits fix the drop at 4 coins.
  level->giftAttackController->giftInfors = {{.HP = 20, .coinDrop = {4, 4}}};
  level->giftAttackController->PlayAttack({.totalGift = 1}, nullptr);
  Run(2.5s);
  // 59 is one short of three times 20, so the gift must still hold; with its plain 20 HP it would
  // have burst here. The two deadly hits that follow must give 4 coins, not 8.
  Scene::Find<EnemyGift>()->TakeDamage(59, false);
  EXPECT_EQ(CountActive<CoinController>(), 0);
  ShootAll<EnemyGift>();
  EXPECT_EQ(CountActive<CoinController>(), 4);
  EXPECT_EQ(level->gameScene->score, 0);
  EXPECT_EQ(Listed(), 0);
}

TEST_F(WavesTest, TheGoldenEnemyLeavesAtItsLastCoinOrItsLastSecond) {
  Begin();
  const char* kCall =
      R"({"WaveEvent": {"waveEvent": "CALLGOLDATTACK", "goldAttackData": {"maxCoin": 5, "maxTime": 4}}})";
  Ref wave = Make(kCall);
  Run(1.2s);
  // Twenty hits in all, far more than the five coins it may drop, so the count must stop at
  // maxCoin.
  for (int hit = 0; hit < 10; ++hit) ShootAll<PellwickGoldController>();
  EXPECT_EQ(ItemContain::Instance->ChildCount(), 5);
  Run(1.2s);
  EXPECT_FALSE(wave);

  wave = Make(kCall);
  // Nobody shoots this one. It ends between 4.8 and 5.3 seconds after the call, so the wave as a
  // whole outlasts the maxTime of 4 seconds.
  Run(4.8s);
  EXPECT_TRUE(wave);
  Run(0.5s);
  EXPECT_FALSE(wave);
  EXPECT_EQ(CountActive<PellwickGoldController>(), 0);
}

TEST_F(WavesTest, AStarMineBurstsOnceWhenItsTimeIsUp) {
  Begin();
  Ref mine = Spawn("templates/showers/star_mine", {0, 5.6f});
  // The burst has to fall between 2.9 and 3.6 seconds. Exactly 12 bullets show that it came once,
  // and the collider that is switched off keeps the spent mine from colliding again.
  Run(2.9s);
  EXPECT_EQ(CountActive<TrelBullet>(), 0);
  Run(0.7s);
  EXPECT_EQ(CountActive<TrelBullet>(), 12);
  EXPECT_FALSE(mine->GetInChildren<Collider>()->IsEnabled());
}

}  // namespace
