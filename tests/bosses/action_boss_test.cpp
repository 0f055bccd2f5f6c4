/*
 * Tests a boss that works through a list of actions: the order of its turns, attacks that begin
 * and end by time or by animation events, and what death or a bomb does to its fire. SummonActions
 * puts a test's actions into the boss defined by the fixture, activates it and runs its first
 * frame; the test then lets time pass and looks at the guns and bullets. The last two tests spawn
 * the Anvil Citadel from the game's resources instead.
 */
#include "bosses/boss_arena.h"
#include "bosses/framework/actions/boss_type_a_controller.h"
#include "bosses/framework/guns/boss_shot_controller.h"
#include "enemies/guns/boss_custom_shoot.h"

namespace {

/// The plain boss's skeleton, on a boss that plays a list of actions. It arrives after 1 s and idles for 2 s.
class ActionBossTest : public BossArena {
 protected:
  ActionBossTest() {
    // Actions refer to these lists by index: attack animation 0 is "swing" and 1 is "loop", event
    // 0 is "go" and 1 is "stop". Reordering either list changes what the actions below mean.
    Content::Define("test/action_boss", R"({
      "layer": "Enemy", "CircleCollider": {"radius": 1},
      "BossTypeAController": {"HP": 100, "score": 500, "centerPoint": "@centerPoint", "skeletonAnimation": "@",
        "idleAnimation": "idle", "idleTime": 1, "appearPath": {"moveTime": 1, "path": [[0, 8], [0, 3]]},
        "attackAnimations": ["swing", "loop"], "skeletonEvents": ["go", "stop"]},
      "Skeleton": {"data": "test/skeleton"},
      "children": {"centerPoint": {},
        "Gun": {"extends": "templates/guns/aimed_fan"},
        "Ring": {"extends": "templates/patterns/ring", "BossShotController": {"_shotConfig": {"_StartOnAwakeDelay": 0}}}}})");
  }

  void SummonActions(const std::string& actions) {
    PlayUnharmed();
    actionBoss =
        Make(R"({"extends": "test/action_boss", "active": false, "BossTypeAController": {"listBossAction": [)" +
             actions + "]}}")
            ->Get<BossTypeAController>();
    // The boss is made inactive so that Init comes before its activation and its first frame.
    actionBoss->Init(nullptr, false, 0, false);
    actionBoss->SetActive(true);
    Step();
  }

  // This sees the "Gun" child alone. Fire from "Ring" has to be found by its bullets or by its
  // active controllers.
  bool GunFires() const { return actionBoss->Find("Gun")->Get<BossCustomShoot>()->isShooting; }

  Ref<BossTypeAController> actionBoss;
};

const std::string kSwing =
    R"({"animAttackIndex": 0, "attackNumber": 0, "bossAttackController": [{"customShoot": "@Gun"}]})";
// Ends after 0.5 s by the clock, whereas kSwing lasts as long as its animation, 1 s.
const std::string kLoop = R"({"animAttackIndex": 1, "endAttackType": "Time", "attackTime": 0.5,
                               "bossAttackController": [{"bossShot": "@Ring"}]})";

TEST_F(ActionBossTest, TakesNoHitTillItHasArrivedAndThenTakesTurnsWithItsActions) {
  SummonActions(kSwing + "," + kLoop);
  actionBoss->TakeDamage(10, false);
  // Arrival takes 1 s, so at 1.2 s the boss is already idling and the earlier hit, had it only
  // been delayed, would show.
  Run(1.2s);
  EXPECT_EQ(actionBoss->currentHP, actionBoss->HP);
  actionBoss->TakeDamage(10, false);  // while it idles
  EXPECT_EQ(actionBoss->currentHP, actionBoss->HP - 10);
  EXPECT_FLOAT_EQ(level->gameScene->percentHealthBoss, 1);  // its bar stays full, as it always has

  // This reaches 3.2 s: 1 s of arrival and 2 s of idling are over and the swing is 0.2 s in. One
  // second later, at 4.2 s, the swing has ended.
  Run(2s);
  EXPECT_TRUE(GunFires());
  EXPECT_EQ(actionBoss->listBossAction[0].attackNumber, 1);  // an attack number of 0 counts as one
  Run(1s);
  EXPECT_FALSE(GunFires());

  std::vector<int> order{actionBoss->CurrentActionIndex()};
  for (int frame = 0; frame < 60 * 12; ++frame) {
    Step();
    // Only changes are recorded, so the list gives the order of the turns however long each one
    // lasts.
    if (actionBoss->CurrentActionIndex() != order.back()) order.push_back(actionBoss->CurrentActionIndex());
  }
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 0, 1, 0, 1));
}

TEST_F(ActionBossTest, AnAttackCanWaitForOneEventOfItsAnimationAndEndAtAnother) {
  SummonActions(R"({"animAttackIndex": 0, "useEventStartAttack": true, "eventStartAttackIndex": 0,
                    "endAttackType": "EventEndAttack", "eventEndAttackIndex": 1, "bossAttackController": [{"customShoot": "@Gun"}]})");
  // Sampling starts when the swing does, so that the samples line up with the times of its events.
  ASSERT_TRUE(RunUntil([&] {
    Ref swing = actionBoss->skeletonAnimation->Current(0);
    return swing && swing->name == "swing";
  }));
  std::vector<bool> firing;  // a tenth of a second apart
  for (int tenth = 0; tenth < 10; ++tenth) {
    firing.push_back(GunFires());
    Run(0.1s);
  }
  // "go" comes at 0.3 s and "stop" at 0.7 s, so the samples at 0.3 to 0.6 s find the gun firing
  // and those before and after do not.
  EXPECT_THAT(firing, testing::ElementsAre(false, false, false, true, true, true, true, false, false, false));
}

TEST_F(ActionBossTest, DyingMidAttackSilencesEveryGunAndEndsTheLevelInRealTime) {
  SummonActions(R"({"animAttackIndex": 1, "endAttackType": "Time", "attackTime": 10,
                    "bossAttackController": [{"customShoot": "@Gun"}, {"bossShot": "@Ring"}]})");
  // Both guns must be at work before the boss dies, or their silence afterwards would prove
  // nothing. The attack time of 10 s keeps the attack from ending by itself first.
  ASSERT_TRUE(RunUntil([&] { return GunFires() && CountOn("EnemyBullet") > 0; }));
  actionBoss->TakeDamage(actionBoss->HP, false);
  Step();
  EXPECT_FALSE(GunFires());
  EXPECT_EQ(CountActive<BossShotController>(), 0);
  EXPECT_EQ(level->gameScene->score, 500);

  // At a tenth of the speed, a death sequence counted in scaled time would be only about 0.3 s
  // along after the next run, and the boss would still be there.
  Time::SetScale(0.1f);
  Run(2.95s);
  EXPECT_FALSE(actionBoss->IsActive());
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
  Run(4.8s);
  // About 7.75 s after the death the win must still be to come, and then arrive within one more
  // second.
  EXPECT_FALSE(level->HasWon());
  Time::SetScale(1);
  EXPECT_TRUE(RunUntil([&] { return level->HasWon(); }, 1s));
}

TEST_F(ActionBossTest, ABombMidAttackClearsTheFireAndTheActionsGoOn) {
  SummonActions(kSwing + "," + kLoop);
  ASSERT_TRUE(RunUntil([&] { return actionBoss->CurrentActionIndex() == 1 && CountOn("EnemyBullet") > 0; }));
  Tap("BombButton");
  Run(0.5s);  // the bomb's wave runs out from the ship
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
  EXPECT_LT(actionBoss->currentHP, actionBoss->HP);
  // The index and the gun are asked for together, so the next action must really fire and not
  // merely be chosen.
  EXPECT_TRUE(RunUntil([&] { return actionBoss->CurrentActionIndex() == 0 && GunFires(); }, 4s));
}

TEST_F(ActionBossTest, TheAnvilCitadelCracksOnlyOnceItIsDownToHalf) {
  PlayUnharmed();
  actionBoss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss6")->Get<BossTypeAController>();
  actionBoss->Init(nullptr, false, 0, false);
  Step();
  ASSERT_TRUE(RunUntil([&] { return actionBoss->canTakeDamage; }));
  auto cracks = [&] { return std::ranges::count_if(actionBoss->Find("Cracks")->Children(), &Node::IsActiveSelf); };
  // Taking 40 percent leaves 60, above half, so nothing cracks. The further 15 percent leaves 45
  // and brings the first crack.
  actionBoss->TakeDamage(actionBoss->HP * 0.4f, false);
  EXPECT_EQ(cracks(), 0);
  actionBoss->TakeDamage(actionBoss->HP * 0.15f, false);
  EXPECT_EQ(cracks(), 1);
}

TEST_F(ActionBossTest, TheAnvilCitadelLeavesNothingHarmfulWheneverItDies) {
  PlayUnharmed();
  for (int action = 0; action < 5; ++action) {
    for (auto moment : {0.5s, 1.5s, 3.4s}) {
      SCOPED_TRACE(fmt::format("action {} at {} s", action, moment.count()));
      actionBoss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss6")->Get<BossTypeAController>();
      actionBoss->Init(nullptr, false, 0, false);
      // Set before the first frame, so that the boss opens with the action under test.
      actionBoss->startActionIndex = action;
      Step();  // it closes to damage at its first frame
      ASSERT_TRUE(RunUntil([&] { return actionBoss->canTakeDamage; }));
      Run(2s + moment);
      actionBoss->TakeDamage(actionBoss->HP, false);
      // The whole 2 s are watched and not just their end, so a shot or a helper released late by
      // the dying boss fails the test as well.
      EXPECT_FALSE(RunUntil([] { return CountOn("EnemyBullet") + CountOn("EnemyBeam") + CountOn("Enemy") > 0; }, 2s));
      actionBoss->Destroy();
    }
  }
}

}  // namespace
