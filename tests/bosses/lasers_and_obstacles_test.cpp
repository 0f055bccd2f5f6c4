/*
 * Plays drop lasers, breakable obstacles and whole laser bosses in a test arena, and checks
 * timing, reach, durability and what is left after a death. Tests build small scenes from inline
 * JSON, set something off, let game time run with Step, Run or RunUntil, and then read the state.
 * `boss` is shared between the helpers: SummonGuarded fills it and ObstaclesIn reads it, so the
 * first must have run before the second. The longer tests at the end spawn real boss prefabs and
 * interrupt their attacks with a bomb or a killing hit.
 */
#include "bosses/boss_arena.h"
#include "bosses/framework/lasers/boss_lighting.h"
#include "bosses/framework/obstacles/boss_obstacles.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/effects/effect_container.h"

namespace {

class LaserBossTest : public BossArena {
 protected:
  LaserBossTest() {
    PlayUnharmed();
    Content::Define("test/obstacle", R"({"active": false, "layer": "Enemy",
      "BossObstacle": {"durability": 15, "spawnAnim": "roar", "flyAnim": "idle", "prefabPtcDestroy": "templates/effects/enemy_destroy",
                       "m_collider": "@", "skeletonAnimation": "@"},
      "CircleCollider": {"radius": 0.3}, "Skeleton": {"data": "test/skeleton"}})");
  }

  Ref<BossLighting> DropLaser(Vec2 at, const std::string& fields = "") {
    // `fields` is pasted between the braces of the BossLighting object, so it must be bare JSON
    // members separated by commas, without braces of its own. Left empty, it overrides nothing.
    Ref node = Make(R"({"extends": "templates/bosses/lasers/drop_laser", "BossLighting": {)" + fields + "}}");
    node->SetPosition(at);
    return node->Get<BossLighting>();
  }
  /// Something that a drop laser stops at, its top edge at y 0.1.
  void PlaceBlock() { Make(R"({"layer": "Enemy", "BoxCollider": {"size": [2, 0.2]}})"); }
  // The beam's length is the height of its box collider, so 0 means that it has not begun to grow.
  static float Reach(Ref<BossLighting> laser) { return laser->Get<BoxCollider>()->Size().y; }

  /// A boss whose only attack brings in three obstacles.
  void SummonGuarded() {
    // The obstacles are children of the boss, and "@A" to "@C" point at them by name. They inherit
    // "active": false, so none is in until the attack brings it.
    boss = Make(R"({"extends": "test/boss", "active": false,
      "BaseBossFSM": {"listActionAttackState": [{"class": "BossObstacleProtectState", "attackAnim": "loop", "attackTime": 2,
                                                 "listObstacle": ["@A", "@B", "@C"]}]},
      "children": {"A": {"extends": "test/obstacle"}, "B": {"extends": "test/obstacle"}, "C": {"extends": "test/obstacle"}}})")
               ->Get<BaseBossFSM>();
    // The boss is made inactive, so that Init has run before it first becomes active.
    boss->Init(nullptr, false, 0, false);
    boss->SetActive(true);
    // A fatal failure returns from this helper alone, and the calling test carries on. ASSERT also
    // needs the helper to return void.
    ASSERT_TRUE(RunUntil([&] { return IsAttacking(); }));
  }
  int ObstaclesIn() const {
    int count = 0;
    for (Ref obstacle : boss->GetAllInChildren<BossObstacle>()) count += obstacle->IsActive();
    return count;
  }
};

TEST_F(LaserBossTest, ADropLaserGetsReadyThenGrowsDownToTheFirstObstacle) {
  PlaceBlock();
  // With AutoEnd off nothing but Kill puts this laser out, which the wait of 3 s below relies on.
  Ref laser = DropLaser({0, 3}, R"("AutoEnd": false)");
  Step();
  laser->Shot();
  // Still in the get-ready time: the effect shows, but the collider has no height yet. After 1.35
  // s in all the two have changed places.
  Run(0.95s);
  EXPECT_TRUE(laser->ReadyEffect->IsActive());
  EXPECT_EQ(Reach(laser), 0);
  Run(0.4s);
  EXPECT_FALSE(laser->ReadyEffect->IsActive());
  // The laser hangs at y 3 and the block's top is at 0.1, so there are 2.9 units between them,
  // less the laser's offsetRange.
  EXPECT_NEAR(Reach(laser), 3 - 0.1f - laser->offsetRange, 1e-3f);  // it ends where its line does
  Run(3s);
  EXPECT_TRUE(laser->InShot());  // without an end of its own it stays on
  laser->Kill();
  EXPECT_FALSE(laser->InShot());
  EXPECT_FALSE(laser->Get<BoxCollider>()->IsEnabled());
}

TEST_F(LaserBossTest, ADropLaserFiresItsLoopOfBeamsWithPausesBetween) {
  Ref laser = DropLaser({0, 3}, R"("ReadyTime": 1, "LifeLong": 1, "Loop": 3, "DelayLoop": 0.5)");
  Step();
  laser->Shot();
  std::vector<double> starts;
  bool wasOn = false;
  // A round takes 1 s to get ready, 1 s of beam and 0.5 s of pause, so the beams begin near 1, 3.5
  // and 6 s and all fit into 8 s.
  for (double end = Time::Now() + 8; Time::Now() < end; Step()) {
    // Records the change from off to on alone; without `wasOn` a beam would be counted again at
    // each step it lasts.
    if (laser->InShot() && !wasOn) starts.push_back(Time::Now());
    wasOn = laser->InShot();
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 1 + 0.5 + 1, 0.05);
  EXPECT_NEAR(starts[2] - starts[1], 1 + 0.5 + 1, 0.05);
}

TEST_F(LaserBossTest, ADropLaserWithoutOverridesTakesItsDefaults) {
  Ref laser = DropLaser({0, 3}, R"("ReadyTime": 3, "LifeLong": 9, "Loop": 4, "DelayLoop": 7)");
  // With OverrideData off, the 5s passed here are ignored and the values from the JSON are dropped
  // as well: 3, 9, 4 and 7 become 1.5, 1.5, 1 and 3.
  laser->SetData({.OverrideData = false, .ReadyTime = 5, .ShotLong = 5});
  EXPECT_EQ(std::tuple(laser->ReadyTime, laser->LifeLong, laser->Loop, laser->DelayLoop),
            std::tuple(1.5f, 1.5f, 1, 3.f));
  // With OverrideData on, the four values are taken over as they are, ShotLong as LifeLong, and a
  // Loop of -1 is kept rather than clamped.
  laser->SetData({.OverrideData = true, .ReadyTime = 2, .ShotLong = 4, .LoopValue = -1, .LoopDelay = 1});
  EXPECT_EQ(std::tuple(laser->ReadyTime, laser->LifeLong, laser->Loop, laser->DelayLoop),
            std::tuple(2.f, 4.f, -1, 1.f));
}

TEST_F(LaserBossTest, EndingTheFirstLaserOfAGroupEndsTheOthersAndTellsTheBoss) {
  Ref group = Make(R"({"BossLightingParent": {"bossLights": ["@A", "@B"]}, "children": {
    "A": {"extends": "templates/bosses/lasers/drop_laser", "BossLighting": {"AutoEnd": false}},
    "B": {"extends": "templates/bosses/lasers/drop_laser", "BossLighting": {"AutoEnd": false}}}})");
  Ref first = group->Find("A")->Get<BossLighting>(), second = group->Find("B")->Get<BossLighting>();
  int told = 0;
  Step();
  for (Ref laser : {first, second}) laser->Shot();
  Run(1.2s);
  second->EndShot();  // knows no boss: only itself ends
  EXPECT_TRUE(first->InShot());
  EXPECT_EQ(told, 0);
  // Lit again, so that both beams are on when the first one ends.
  second->Shot();
  // The callback counts its calls, so the check for exactly 1 also catches a boss that is told
  // twice.
  first->BossParent = {first, [&] { ++told; }};
  Run(1.2s);
  first->EndShot();
  EXPECT_FALSE(second->InShot());
  EXPECT_EQ(told, 1);
}

TEST_F(LaserBossTest, AnObstacleArrivesOnceSoaksUpHitsAndBreaks) {
  SummonGuarded();
  // Among::All, because the obstacle is still inactive when the attack has just begun.
  Ref obstacle = boss->GetInChildren<BossObstacle>(Among::All);
  ASSERT_TRUE(RunUntil([&] { return obstacle->IsActive(); }));
  EXPECT_FALSE(obstacle->m_collider->IsEnabled());  // not while it arrives
  ASSERT_TRUE(RunUntil([&] { return obstacle->m_collider->IsEnabled(); }));
  obstacle->Spawn();  // already there
  EXPECT_EQ(obstacle->CurrentDurability(), 15);

  // Hits are 5 of 15: two leave 5, the third brings it to 0 and switches the obstacle off. A later
  // Spawn starts again from the full 15.
  obstacle->TakeDamage(5, false);
  Run(0.3s);
  obstacle->TakeDamage(5, false);  // in the same hurt period: counted, not flashed again
  EXPECT_EQ(obstacle->CurrentDurability(), 5);
  obstacle->TakeDamage(5, false);
  EXPECT_FALSE(obstacle->IsActiveSelf());
  obstacle->Spawn();
  EXPECT_EQ(obstacle->CurrentDurability(), 15);
}

TEST_F(LaserBossTest, APlainObstacleBreaksWithItsEffectButDriftsOffWithout) {
  auto make = [&](Vec2 at) {
    Ref node = Make(R"({"active": false, "layer": "Enemy", "CircleCollider": {"radius": 0.3},
      "SimpleBossObstacle": {"durability": 10, "prefabPtcDestroy": "templates/effects/enemy_destroy", "m_renderer": "@"},
      "SpriteRenderer": {"sprite": "art/boss_seer/mirror"}})");
    node->SetPosition(at);
    Ref obstacle = node->Get<SimpleBossObstacle>();
    obstacle->Spawn();
    Step();
    return obstacle;
  };
  auto effects = [&] { return CountActive<EfxAutoPoolDespawn>(); };
  Ref shot = make({0, 0});
  // Effects are counted against what was there before, so others that are still playing do not
  // matter.
  int before = effects();
  // 10 - 6 leaves 4 and it stands; the second 6 goes past 0 and breaks it.
  shot->TakeDamage(6, false);
  EXPECT_TRUE(shot->IsActive());
  shot->TakeDamage(6, false);
  EXPECT_FALSE(shot->IsActive());
  EXPECT_EQ(effects(), before + 1);
  shot->TakeDamage(6, false);  // already broken: no second effect
  EXPECT_EQ(effects(), before + 1);

  Ref drifted = make({0, 0});
  // Moved to y -8, it goes inactive at the next step without having been hit, and so without the
  // effect of breaking.
  drifted->SetPosition(Vec2(0, -8));
  Step();
  EXPECT_FALSE(drifted->IsActive());
  EXPECT_EQ(effects(), before + 1);
  drifted->Spawn();
  EXPECT_EQ(drifted->CurrentDurability(), 10);
}

TEST_F(LaserBossTest, TheProtectStateBringsItsObstaclesInAFifthOfASecondApart) {
  SummonGuarded();
  // The checks fall at 0, 0.2, 0.4 and 0.6 s of the attack, and one more obstacle is in each time.
  for (int expected : {0, 1, 2, 3}) {
    EXPECT_EQ(ObstaclesIn(), expected);
    Run(0.2s);
  }
  // SummonGuarded puts a new boss into `boss`, so the old one has to be removed first, while it
  // can still be reached.
  boss->Destroy();
  SummonGuarded();
  Run(0.3s);
  boss->BossMoveIdle(nullptr, 0);  // left early: only the first has come, and it stays
  Run(1s);
  EXPECT_EQ(ObstaclesIn(), 1);
}

// A bomb spares the beams, so that an attack goes on through it; one that finishes the boss off stops them all.
TEST_F(LaserBossTest, ABombMidLaserSparesTheBeamOrEndsItWithTheBoss) {
  level->playerContainer->SetActive(true);
  for (bool finishes : {false, true}) {
    SCOPED_TRACE(finishes ? "finishing" : "sparing");
    boss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss4")->Get<BaseBossFSM>();
    boss->Init(nullptr, false, 0, false);
    ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
    boss->CallActionAttack(0);  // the sweeping lasers
    Run(2s);
    ASSERT_EQ(CountOn("EnemyBeam"), 2);
    // One hit point left, so that the bomb's damage is enough to kill.
    if (finishes) boss->currentHP = 1;
    Tap("BombButton");
    Run(0.5s);
    EXPECT_EQ(CountOn("EnemyBeam"), finishes ? 0 : 2);
    EXPECT_EQ(boss->isDead, finishes);
    boss->Destroy();
    Run(3.5s);  // until the bomb is ready again
  }
}

// Each of these bosses, killed at any moment of any of its attacks, leaves no beam, laser or bullet behind.
TEST_F(LaserBossTest, TheLaserBossesLeaveNothingFiringWheneverTheyDie) {
  for (std::string path : {"Boss_new/Boss4", "Boss_new/Boss5", "Boss_new/MiniBoss2"}) {
    // The number of attacks is read from the prefab, so an attack added there is tried without a
    // change here.
    int attacks = static_cast<int>(
        Template::LoadResource("Veldspur/Prefabs/" + path)->Get<BaseBossFSM>()->listActionAttackState.size());
    for (int attack = 0; attack < attacks; ++attack) {
      for (auto moment : {0.5s, 1.6s, 3.0s}) {
        SCOPED_TRACE(fmt::format("{}: attack {} at {} s", path, attack, moment.count()));
        boss = Spawn("resources/Veldspur/Prefabs/" + path)->Get<BaseBossFSM>();
        boss->Init(nullptr, false, 0, false);
        ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
        boss->CallActionAttack(attack);
        Run(moment);
        boss->TakeDamage(boss->HP, false);
        // Adds up guns that say they shoot, lasers that are on, and whatever is on the harmful
        // layers; a single one makes it true. Guns and lasers are found through the boss, so it
        // must not be destroyed before the watch is over.
        auto firing = [&] {
          int guns = 0;
          for (Ref gun : boss->GetAllInChildren<BossCustomShoot>()) guns += gun->isShooting;
          for (Ref laser : boss->GetAllInChildren<BossLighting>()) guns += laser->InShot();
          return guns + CountOn("EnemyBullet") + CountOn("EnemyBeam") + CountOn("Enemy") > 0;
        };
        // RunUntil gives true as soon as its condition holds, so this asks for quiet during the 2
        // s, not merely at their end.
        EXPECT_FALSE(RunUntil(firing, 2s));
        boss->Destroy();
      }
    }
  }
}

}  // namespace
