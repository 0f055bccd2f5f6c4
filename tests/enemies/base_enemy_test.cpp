/*
 * Drives enemies through hit points, death, blinking, warned shots and movement, one simulated
 * frame at a time. Each test takes its enemies from the fixture's Launch, calls their methods
 * directly and lets Step or Run advance the clock. Results are read from the enemy's fields, the
 * bullets in flight and the scores that the fixture gathers from death events. Launches draw on a
 * pool, so some tests launch a kind again after its death to prove that nothing of the earlier
 * life carries over.
 */
#include "enemies/base_enemy.h"

#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/user_profile.h"
#include "enemy_range.h"
#include "level/flow/gameplay_controller.h"

using testing::ElementsAre;

TEST_F(EnemyTest, HitPointsScaleWithTheDifficultyAndAnAllowedMultiplier) {
  Ref enemy = Launch("foundry");
  float easy = enemy->currentHP;
  // With false the factor 5 is left out, so the hit points stay as Launch set them with its own
  // MultiHP(false, 1).
  enemy->MultiHP(false, 5);
  EXPECT_EQ(enemy->currentHP, easy);
  Wallet().SetModeChoose(3);
  enemy->MultiHP(true, 5);
  Step();
  // The 15 is the allowed factor 5 times the 3 that mode 3 brings over the starting mode.
  EXPECT_FLOAT_EQ(enemy->currentHP, easy * 15);
}

TEST_F(EnemyTest, EndlessModeSetsTheHitPointsAndBoundsTheBulletSpeed) {
  Ref level = Make(R"({"active": false})")->Add<GameplayController>();
  // The instance has to be in place before the first Launch, because the endless rules reach the
  // enemy while it is being set up.
  GameplayController::Instance = level;
  level->ChooseRules(GameMode::ENDLESS, false);
  level->HP_Default = 7;
  // An added 1 lands inside the bounds at 3.2, while -9 and 9 are held at the limits 1 and 5.
  for (auto [added, speed] : {std::pair(-9.f, 1.f), {1.f, 3.2f}, {9.f, 5.f}}) {
    level->addBulletSpeed = added;
    Ref enemy = Launch("foundry");
    EXPECT_EQ(enemy->MaxHP, 7);
    EXPECT_FLOAT_EQ(enemy->m_bulletSpeed, speed);
  }
}

TEST_F(EnemyTest, DiesOnceALifeAndDropsAtEachThreshold) {
  int drops = 0;
  GameUtils::AddHandler<GameEvent::SpawnItem>({container, [&] { ++drops; }});
  Ref enemy = Launch("husk");
  // The thresholds are shares of full health. Half damage leaves 0.5, which passes only 0.8 and
  // drops once; the fatal hit then passes 0.3 and 0, which makes three.
  enemy->itemDropConfig = {{ItemDropInGame::Upgrade1}, {0.8f, 0.3f, 0}, true};
  enemy->TakeDamage(enemy->MaxHP / 2, false);
  EXPECT_EQ(drops, 1);
  enemy->TakeDamage(100, false);
  enemy->TakeDamage(100, true);  // the bomb, in the same frame
  enemy->OnDeath();
  EXPECT_EQ(drops, 3);
  EXPECT_THAT(scores, ElementsAre(50));

  // The pool hands back the same object, so `enemy` now stands for its second life, which must be
  // able to die and score again.
  ASSERT_EQ(Launch("husk"), enemy);
  enemy->TakeDamage(100, false);
  EXPECT_THAT(scores, ElementsAre(50, 50));

  // OnKill takes the enemy away without a death event, so the scores stay at two.
  Launch("husk")->OnKill();
  EXPECT_FALSE(enemy->IsActive());
  EXPECT_EQ(scores.size(), 2);
  Run(2.1s);
  EXPECT_EQ(CountActive<Particles>(), 0);
}

TEST_F(EnemyTest, BlinksUnderSteadyFireAndItsPictureStaysInPlace) {
  Ref enemy = Launch("foundry");
  Ref hull = enemy->Find("Hull")->Get<SpriteRenderer>();
  int whiteFrames = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Sixty hits of 0.01 take only 0.6 in all, so the enemy lives through the second of fire.
    enemy->TakeDamage(0.01f, false);
    whiteFrames += hull->flash > 0;
    Step();
  }
  // A flash restarted by every hit would be white in all 60 frames; the picture has to go dark in
  // between.
  EXPECT_NEAR(whiteFrames, 24, 4);
  EXPECT_THAT(enemy->ViewObject->LocalPosition(), IsNear(Vec2(0)));
}

TEST_F(EnemyTest, EachKindFiresOnceASecondAfterItsWarning) {
  PlaceShip({1, -3});
  const std::pair<const char*, size_t> kinds[] = {{"husk", 1},        {"shard", 4},       {"foundry", 12},
                                                  {"husk_reaper", 6}, {"shard_lance", 1}, {"foundry_mortar", 17}};
  for (auto [kind, bullets] : kinds) {
    SCOPED_TRACE(kind);
    Ref enemy = Launch(kind, {0, 2});
    Step();
    enemy->ShootWithEffect();
    Run(0.9s);
    // A second call during the warning must be ignored. Its volley would be due at 1.9 s, and the
    // count is taken at 1.95 s, so a doubled volley would show.
    enemy->ShootWithEffect();
    EXPECT_TRUE(enemy->readyShootEffect->IsActive());
    EXPECT_TRUE(Bullets().empty());
    Run(1.05s);
    EXPECT_FALSE(enemy->readyShootEffect->IsActive());
    EXPECT_EQ(Bullets().size(), bullets);
    enemy->OnKill();
    // Without this the next kind's count would include these bullets.
    ClearField();
  }
}

TEST_F(EnemyTest, NeverFiresFromOffScreenOrOnTheWarningOfAnEarlierLife) {
  PlaceShip({0, -3});
  Ref hidden = Launch("husk", {0, 5.1f}), killed = Launch("husk");
  hidden->ShootWithEffect();
  killed->ShootWithEffect();
  killed->OnKill();
  // This brings the killed husk back, with shooting allowed, before its old one-second warning
  // would have ended; 1.5 s is long enough for a stale shot to appear.
  Launch("husk");
  Run(1.5s);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(EnemyTest, FacesAlongAMirroredPathThereAndBackThenStandsUpright) {
  Ref enemy = Launch("husk", {0, 0});
  enemy->speedMove = 1;
  bool arrived = false;
  // Flipped in x, the path runs from the origin to (-1, 0) and on to (-1, 1). At speed 1 each leg
  // takes a second, and the yoyo retraces both, so the four samples fall halfway along four legs.
  PathData path{
      .pathArray = {{1, 0, 0}, {1, 1, 0}}, .pathType = PathType::Linear, .loopValue = 2, .loopType = Loop::Yoyo};
  enemy->MoveByPath(path, {enemy, [&] { arrived = true; }}, /*flipX=*/true);

  const std::pair<Vec2, Vec2> halfways[] = {
      {{-0.5f, 0}, {-1, 0}}, {{-1, 0.5f}, {0, 1}}, {{-1, 0.5f}, {0, -1}}, {{-0.5f, 0}, {1, 0}}};
  for (auto [position, facing] : halfways) {
    Run(0.5s);
    EXPECT_THAT(enemy->Position(), IsNear(position));
    // The nose is the lower end of the picture, hence the minus sign before Up.
    EXPECT_THAT(-enemy->ViewObject->Up(), IsNear(facing));
    Run(0.5s);
  }
  Step(2);
  EXPECT_TRUE(arrived);
  EXPECT_THAT(enemy->ViewObject->Up(), IsNear(Vec2(0, 1)));
}

TEST_F(EnemyTest, AFlyOutLoopLeavesOutWhereItCameFrom) {
  Ref enemy = Launch("husk", {0, 4});
  enemy->MovePathLoopExcludeStartPos(
      {.pathArray = {{-1, 0, 0}, {1, 0, 0}}, .isClosePath = true, .pathType = PathType::Linear, .loopValue = kForever},
      {}, false);
  Run(0.7s);
  // Both path points lie at y = 0, so any height after the fly-in would mean that the loop passes
  // through the start at y = 4 again.
  EXPECT_FALSE(RunUntil([&] { return enemy->Position().y > 0.01f; }, 3s));
  // Guards against an enemy that passes the check above merely by standing still.
  EXPECT_TRUE(RunUntil([&] { return enemy->Position().x < -0.8f; }, 1s));
}

TEST_F(EnemyTest, EveryKindOfChaseReachesTheShipAndComesHome) {
  Vec2 home{1, 3}, ship{-1, -3};
  PlaceShip(ship);
  const std::function<void(Ref<BaseEnemy>)> chases[] = {
      [](Ref<BaseEnemy> enemy) { enemy->ChasePlayer(0.1f, 0.5f, 1, false, Ease::Linear); },
      [](Ref<BaseEnemy> enemy) { enemy->FollowPlayer(0.5f, 4, 2, 1); },
      [](Ref<BaseEnemy> enemy) {
        enemy->isCanJump = true;
        enemy->hpJump = 0.5f;
        // Losing 60% leaves 40% of full health, below the hpJump share of 0.5, and that sets off
        // the jump.
        enemy->TakeDamage(enemy->MaxHP * 0.6f, false);
      }};
  for (const auto& chase : chases) {
    Ref enemy = Launch("husk", home);
    chase(enemy);
    // The second visit to the ship shows that the chase repeats and does not end at home.
    for (Vec2 goal : {ship, home, ship}) {
      EXPECT_TRUE(RunUntil([&] { return glm::distance(Vec2(enemy->Position()), goal) < 0.07f; }, 4s));
    }
    enemy->OnDeath();
  }
}
