#include "bosses/boss_arena.h"
#include "bosses/framework/guns/boss_shot_controller.h"
#include "bosses/framework/world/world_boss_controller.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/hud/race_panel.h"
#include "level/waves/wave_event.h"

namespace {

/// Races that last 3 s, on the plain boss's skeleton. A boss arrives after 1 s and idles for 2 s.
class WorldBossTest : public BossArena {
 protected:
  WorldBossTest() {
    Content::Define("test/world_boss", R"({
      "Skeleton": {"data": "test/skeleton"},
      "children": {"centerPoint": {}, "Ray": {"active": false},
        "Gun": {"extends": "templates/guns/aimed_fan"},
        "Ring": {"extends": "templates/patterns/ring", "BossShotController": {"_shotConfig": {"_StartOnAwakeDelay": 0}}},
        "Sound": {"AudioSource": {}, "WorldBossSound": {"audioSourceEfx": "@", "adcAlert": "sound/bosses/alarm"}}}})");
  }

  /// `fields` are those of its class, as it says, that differ.
  template <class Boss>
  Ref<Boss> SummonRace(const std::string& fields) {
    PlayUnharmed();
    std::string common = R"("HP": 100, "centerPoint": "@centerPoint", "skeletonAnimation": "@", "bossTime": 3,
      "idleAnimation": "idle", "idleTime": 1, "appearPath": {"moveTime": 1, "path": [[0, 8], [0, 3]]},
      "runAwayPath": {"moveTime": 1, "path": [[0, 3], [0, 9]]}, )";
    std::string name = std::is_same_v<Boss, WorldBossController> ? "WorldBossController" : "WorldBossTypeAController";
    Ref node = Make(R"({"extends": "test/world_boss", "active": false, ")" + name + R"(": {)" + common + fields + "}}");
    Ref boss = node->template Get<Boss>();
    race = boss;
    boss->Init(nullptr, false, 0, false);
    boss->SetActive(true);
    Step();
    return boss;
  }

  /// Of the boss that was summoned last.
  bool Fires(std::string_view gun) const { return race->Find(gun)->Get<BossCustomShoot>()->isShooting; }
  Ref<RacePanel> Race() const { return level->gameScene->Panel_Race; }

  Ref<BaseWorldBossController> race;
};

TEST_F(WorldBossTest, EveryHitCountsTowardsATotalThatBecomesTheScoreWhenTheTimeIsUp) {
  Ref boss = SummonRace<WorldBossTypeAController>(R"("listBossAction": [{"animAttackIndex": 0, "endAttackType": "Time",
    "attackNumber": 5, "attackTime": 0.7, "delayPerAttack": 0.1,
    "bossAttackController": [{"customShoot": "@Gun"}, {"bossShot": "@Ring"}]}], "attackAnimations": ["loop"])");
  boss->TakeDamage(50, false);  // on its way in
  EXPECT_TRUE(Race()->IsActive());
  EXPECT_EQ(Race()->timeText->text, "00:00:03");

  Run(1.2s);
  EXPECT_EQ(boss->totalDmgTaken, 0);
  boss->TakeDamage(1200, false);
  EXPECT_EQ(boss->BarLeft(), 500);  // a full bar again, not 300
  boss->TakeDamage(99.9f, false);
  EXPECT_FLOAT_EQ(boss->BarLeft(), 400.1f);
  EXPECT_EQ(Race()->bar.imgHpProgress->color, Race()->bar.hpBarColors.at(1));  // the refilled bar has the next colour
  EXPECT_EQ(Race()->damageText->text, "1,299");
  EXPECT_FLOAT_EQ(level->gameScene->percentHealthBoss, 1);

  int scoreBefore = level->gameScene->score;
  ASSERT_TRUE(RunUntil([&] { return Fires("Gun"); }));
  ASSERT_TRUE(RunUntil([&] { return boss->TimeLeft() <= 0; }, 2s));
  EXPECT_EQ(level->gameScene->score, scoreBefore + 1299);
  EXPECT_FALSE(boss->canTakeDamage);
  EXPECT_FALSE(Fires("Gun"));
  EXPECT_EQ(CountOn("EnemyBullet"), 0);

  // Its next attack never comes. It waits a second, and then flies away even while the game stands still.
  Run(0.9s);
  EXPECT_FALSE(Fires("Gun"));
  EXPECT_THAT(boss->Position(), IsNear(Vec2(0, 3)));
  Time::SetScale(0);
  Run(1.3s);
  EXPECT_FALSE(boss->IsActive());
  EXPECT_FALSE(Fires("Gun"));
  Time::SetScale(1);
  EXPECT_TRUE(RunUntil([&] { return level->HasWon(); }, 1s));
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
}

TEST_F(WorldBossTest, AnAlarmShowsItsRaysBeforeTheGunsAndTheBackgroundFireWaitsForTheAction) {
  Ref boss = SummonRace<WorldBossController>(R"("bossTime": 20, "bossSound": "@Sound",
    "listWorldBossAction": [{"alertTime": 0.5, "actionTime": 1, "normalShootInAction": false,
      "movePath": {"moveTime": 1, "path": [[0, 3], [0.5, 3]]},
      "bossAttackController": [{"customShoot": "@Gun", "gojAlertRay": "@Ray"}]}],
    "listNormalAttackPhase": [{"time": 1, "normalAttackController": [{"_bossShot": "@Ring"}]}])");
  Run(1.2s);
  EXPECT_TRUE(boss->IsNormalAttack());

  ASSERT_TRUE(RunUntil([&] { return Shows("Ray"); }, 3s));
  EXPECT_FALSE(boss->IsNormalAttack());
  EXPECT_FALSE(Fires("Gun"));
  EXPECT_EQ(boss->bossSound->audioSourceEfx->clip.Pointer(), boss->bossSound->adcAlert.Pointer());
  Run(0.55s);
  EXPECT_FALSE(Shows("Ray"));
  EXPECT_TRUE(Fires("Gun"));
  Run(1.6s);  // it holds still for half a second, and then fires for the action's time
  EXPECT_FALSE(Fires("Gun"));
  EXPECT_TRUE(boss->IsNormalAttack());
}

TEST_F(WorldBossTest, WithoutAnAlarmTheGunsStartAtOnce) {
  SummonRace<WorldBossController>(R"("bossTime": 20, "bossSound": "@Sound",
    "listWorldBossAction": [{"alertTime": 0, "actionTime": 1, "bossAttackController": [{"customShoot": "@Gun", "gojAlertRay": "@Ray"}]}])");
  bool alarmed = false;
  EXPECT_TRUE(RunUntil([&] {
    alarmed |= Shows("Ray");
    return Fires("Gun");
  }));
  EXPECT_FALSE(alarmed);
}

TEST_F(WorldBossTest, TheTimeOutTakesEveryGunAwayAndTheBossFliesOffInGameTime) {
  Ref boss = SummonRace<WorldBossController>(R"("bossSound": "@Sound",
    "listWorldBossAction": [{"alertTime": 0, "actionTime": 10, "bossAttackController": [{"_bossShot": "@Ring"}]}],
    "listNormalAttackPhase": [{"time": 0.5, "normalAttackController": [{"_bossShot": "@Ring"}]}])");
  ASSERT_TRUE(RunUntil([&] { return boss->TimeLeft() > 0; }));
  ASSERT_TRUE(RunUntil([&] { return boss->TimeLeft() <= 0; }));
  Step();
  EXPECT_EQ(CountActive<BossShotController>(), 0);
  EXPECT_FALSE(boss->IsNormalAttack());
  EXPECT_EQ(CountOn("EnemyBullet"), 0);

  Time::SetScale(0);
  Vec3 stopped = boss->Position();
  Run(0.5s);
  EXPECT_THAT(boss->Position(), IsNear(stopped));
  Time::SetScale(1);
  EXPECT_TRUE(RunUntil([&] { return !boss->IsActive(); }, 1.5s));
  EXPECT_TRUE(RunUntil([&] { return level->HasWon(); }, 1s));
}

TEST_F(WorldBossTest, EachShippedRaceEndsItsWaveAndLeavesNothingFiring) {
  PlayUnharmed();
  for (int zone : {7, 8}) {
    SCOPED_TRACE(fmt::format("Boss{}", zone));
    Ref event =
        Make(R"({"active": false, "WaveEvent": {"waveEvent": "CALLBOSSSTART", "bossType": "BIGBOSS", "BossZoneID": )" +
             std::to_string(zone) + "}}")
            ->Get<WaveEvent>();
    event->PreLoad();
    event->SetActive(true);
    Ref boss = event->boss;
    ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }));
    int scoreBefore = level->gameScene->score;
    boss->TakeDamage(1234.5f, false);
    EXPECT_TRUE(RunUntil([&] { return !event; }, 60s));
    EXPECT_FALSE(boss->IsActive());
    EXPECT_EQ(level->gameScene->score, scoreBefore + 1234);
    EXPECT_EQ(CountOn("EnemyBullet"), 0);
  }
}

}  // namespace
