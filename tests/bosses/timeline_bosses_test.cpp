/*
 * Checks two kinds of scripted boss against the game clock: one that steps through a repeating
 * timeline, and one that works down a list of actions by time and hit points. Both are built from
 * test content that extends a real boss but swaps in short steps, so that a script plays in
 * seconds. Tests tie them to a wave held in `call`, wait or deal damage, and then read the current
 * step, what is switched on and whether the wave has ended. Thrown arms, a shield and a tinted
 * heart are also made on their own, without a boss.
 */
#include "bosses/boss_arena.h"
#include "bosses/framework/boss_container.h"
#include "bosses/framework/drevalon/drevalon_boss_controller.h"
#include "bosses/framework/drevalon/hand_chains.h"
#include "bosses/framework/drevalon/skeleton_tween.h"
#include "bosses/framework/timeline/boss_controller.h"
#include "enemies/patterns/trel_shot_ctrl.h"
#include "level/waves/wave_event.h"

namespace {

using Type = BossShotEdit::BossShotType;

class TimelineBossTest : public BossArena {
 protected:
  TimelineBossTest() {
    // The Crystal Seraph, with a short timeline: a volley, its blades, a drop, and a volley without a time limit.
    Content::Define("test/drop", R"({"WaveContainManager": {}, "children": {"Pass": {"EnemyMoveController": {
      "enemieIdsOnWave": [2, 2], "speedMove": 2, "startMoveNodesData": {"pathArray": [[2, -6]]}}}}})");
    Content::Define("test/warden", R"({"extends": "resources/Veldspur/Prefabs/Boss_new/Boss9", "BossController": {
      "timeline": [{"_BossShotType": "DropBullet", "ShotCtrlIndex": 0, "_shotTime": 1},
                   {"_BossShotType": "DropCustomAttack", "customAttackData": {"overrideData": true, "TimeLife": 1}},
                   {"_BossShotType": "DropEnemies", "miniWays": ["test/drop"]},
                   {"_BossShotType": "DropBullet", "ShotCtrlIndex": 1, "_shotTime": 0}]}})");
  }

  /// An object wave that calls it, as a level's does; the boss is attacking when this returns.
  void CallWarden(const std::string& boss = "test/warden") {
    // The wave's BossHP overrides the boss's own, so the tests count in 50 hit points. The name is
    // spliced into the JSON, which lets a test call a variant.
    call = Make(R"({"WaveEvent": {"waveEvent": "CALLOBJECT", "object2Call": "@Boss", "BossHP": 50},
                    "children": {"Boss": {"extends": ")" +
                boss + R"(", "active": false}}})")
               ->Get<WaveEvent>();
    warden = call->object2Call->Get<BossController>();
    // CurrentShot is null until the entry is over, and StepType reads through it, so this wait has
    // to come first.
    ASSERT_TRUE(RunUntil([&] { return warden->CurrentShot(); }, 15s));
  }

  Type StepType() const { return warden->CurrentShot()->_BossShotType; }
  std::vector<bool> PhasesOn() const {
    std::vector<bool> on;
    for (Ref phase : warden->_BossShotCtrlPhase) on.push_back(phase->IsActive());
    return on;
  }

  Ref<WaveEvent> call;
  Ref<BossController> warden;
};

TEST_F(TimelineBossTest, PlaysItsStepsByTimeAndByTheEndReportsOfWhatTheyStarted) {
  PlayUnharmed();
  CallWarden();
  EXPECT_EQ(warden->HP, 50);
  EXPECT_EQ(PhasesOn(), std::vector<bool>({true, false, false}));

  Run(1.1s);
  ASSERT_EQ(StepType(), Type::DropCustomAttack);
  EXPECT_EQ(PhasesOn(), std::vector<bool>({false, false, false}));
  EXPECT_TRUE(warden->CustomAttack->IsActive());
  warden->EndCurrentShot(Type::DropLazeShot);  // a report of another kind changes nothing
  EXPECT_EQ(StepType(), Type::DropCustomAttack);

  Run(1.1s);
  ASSERT_EQ(StepType(), Type::DropEnemies);
  EXPECT_FALSE(warden->CustomAttack->IsActive());
  EXPECT_EQ(BossContainer::Instance->BossWaves->ChildCount(), 1);
  // The 10 of damage is lost outright here; the same blow after the drop has ended takes it from
  // 50 to 40.
  warden->TakeDamage(10, false);
  EXPECT_EQ(warden->currentHP, 50) << "it cannot be hurt while its enemies are out";

  // Nothing is reported by hand here. With its enemies destroyed the drop ends by itself and moves
  // the timeline on; the few steps give that time to happen.
  for (Ref group : BossContainer::Instance->BossWaves->Children()) group->Child(0)->Destroy();
  Step(3);
  ASSERT_EQ(StepType(), Type::DropBullet);
  EXPECT_EQ(PhasesOn(), std::vector<bool>({false, true, false}));
  warden->TakeDamage(10, false);
  EXPECT_EQ(warden->currentHP, 40);
  // Three seconds is three times the limit of the first volley, so a 0 taken as a real time would
  // have ended the step.
  Run(3s);
  EXPECT_EQ(warden->CurrentShot()->ShotCtrlIndex, 1) << "a step of no time waits for a report";

  // `nullvalue` ends the current step whatever its kind, and after the fourth step the timeline
  // wraps to the first.
  warden->EndCurrentShot(Type::nullvalue);
  EXPECT_EQ(warden->CurrentShot()->ShotCtrlIndex, 0) << "and then the timeline begins again";
}

TEST_F(TimelineBossTest, ItsLasersStepEndsWhenTheFirstLaserEndsItsShot) {
  Content::Define("test/lazing_warden", R"({"extends": "resources/Veldspur/Prefabs/Boss_new/Boss9", "BossController": {
    "BossLazes": ["@LazeA", "@LazeB"],
    "timeline": [{"_BossShotType": "DropLazeShot", "_shotTime": 0,
                  "laze": {"OverrideData": true, "ReadyTime": 1, "ShotLong": 1, "LoopValue": 2, "LoopDelay": 0.5}},
                 {"_BossShotType": "DropBullet", "ShotCtrlIndex": 0, "_shotTime": 1}]},
    "children": {"LazeA": {"extends": "templates/bosses/lasers/drop_laser", "active": false},
                 "LazeB": {"extends": "templates/bosses/lasers/drop_laser", "active": false}}})");
  PlayUnharmed();
  CallWarden("test/lazing_warden");
  ASSERT_EQ(StepType(), Type::DropLazeShot);
  // 1 + 1 + 0.5 + 1 + 1 makes 4.5 s, so this stops 0.1 s before the end and the next run passes
  // it.
  Run(4.4s);  // two beams of a second, each a second in the making, with half a second between
  EXPECT_EQ(StepType(), Type::DropLazeShot);
  EXPECT_TRUE(warden->BossLazes[1]->InShot());
  Run(0.2s);
  EXPECT_EQ(StepType(), Type::DropBullet);
  EXPECT_FALSE(warden->BossLazes[1]->InShot());  // ended with the first

  warden->TakeDamage(warden->HP, false);
  for (Ref laser : warden->BossLazes) EXPECT_FALSE(laser->IsActiveSelf());
}

TEST_F(TimelineBossTest, DyingInAnyStepSilencesItAndItsWaveEndsOnceItsEnemiesAreGone) {
  PlayUnharmed();
  // Steps 0 and 3 are volleys and 1 is the custom attack. Step 2 is left out, as the boss cannot
  // be hurt while its dropped enemies are out.
  for (int steps : {0, 1, 3}) {
    SCOPED_TRACE(steps);
    CallWarden();
    for (int i = 0; i < steps; ++i) warden->EndCurrentShot(Type::nullvalue);
    Run(0.5s);
    warden->TakeDamage(warden->currentHP, false);
    EXPECT_TRUE(warden->isDoneAttack);
    EXPECT_EQ(PhasesOn(), std::vector<bool>({false, false, false}));
    EXPECT_FALSE(warden->CustomAttack->IsActive());
    Run(0.5s);
    EXPECT_FALSE(warden->CurrentShot());
    ASSERT_TRUE(RunUntil([&] { return !call; }, 15s)) << "its wave never ended";
    ASSERT_TRUE(RunUntil([&] { return !warden->IsActive(); }, 15s)) << "it never fled";
  }
}

TEST_F(TimelineBossTest, AShieldKeepsItsHitPointsAndTheTimelineGoesOnAtOnce) {
  PlayEmptySky();
  Ref shield = Make(R"({"active": false, "CustomAttackBoss5": {"sheldRenderer": "@"},
                        "SpriteRenderer": {"sprite": "art/effects/shield_bubble"}})")
                   ->Get<CustomAttackBoss5>();
  shield->SetData({.overrideData = true, .HP = 40});
  shield->SetActive(true);
  shield->TakeDamage(20);
  // New data without overrideData keeps the hit points left: 20 of 40 stay, and the bubble's alpha
  // follows them at 20 / 40 = 0.5.
  shield->SetData({});
  EXPECT_EQ(shield->currentHP, 20);
  EXPECT_FLOAT_EQ(shield->sheldRenderer->color.a, 0.5f);
  shield->TakeDamage(20);
  EXPECT_FALSE(shield->IsActive());

  shield->SetData({});
  EXPECT_EQ(shield->TimeMove_ParentObject, 5) << "the move times without overrideData are the other way round";
  EXPECT_EQ(shield->TimeMove_ChildObject, 2);
}

class DrevalonTest : public BossArena {
 protected:
  DrevalonTest() {
    // Four actions: a shut one left after 1 s, one left at 50 % of the hit points, a chase left
    // after 2 s, and a last one that holds until 0 %. The letters in Desc let the tests name the
    // current one.
    Content::Define("test/drevalon", R"({"extends": "resources/Veldspur/Prefabs/Boss_new/Boss10",
      "DrevalonBossController2": {"HP": 100, "actionList": [
        {"Desc": "a", "actionNextType": "ByTime", "TimeToNext": 1, "_moveType": "ByDrawn", "movePath": [[0, 3]], "duration": 0.5,
         "canTakeDam": false},
        {"Desc": "b", "HpPercentToNext": 50, "_moveType": "ByDrawn", "movePath": [[0, 3]], "duration": 1,
         "AttackObject": ["@Hands"], "AttackControllerObjects": [{"_bossShot": "@Rings"}]},
        {"Desc": "c", "actionNextType": "ByTime", "TimeToNext": 2, "_moveType": "ByChasePlayer", "chase_speed": 2, "chase_timePause": 1},
        {"Desc": "d", "HpPercentToNext": 0, "_moveType": "ByDrawn", "movePath": [[0, 3]], "duration": 1,
         "AttackControllerObjects": [{"_bossShot": "@Spiral"}]}]}})");
  }

  /// Its wave is `call`.
  void Summon() {
    call = Make(R"({"active": false, "WaveEvent": {}})")->Get<WaveEvent>();
    drevalon = Make(R"({"extends": "test/drevalon", "active": false})")->Get<DrevalonBossController>();
    // It is given its wave before it is switched on, and the step lets its first action begin.
    drevalon->Init(call, false, 0, false);
    drevalon->SetActive(true);
    Step();
  }
  std::string Doing() const { return drevalon->CurrentAction() ? drevalon->CurrentAction()->Desc : "nothing"; }
  void Hurt(float percent) { drevalon->TakeDamage(drevalon->HP * percent / 100, false); }

  Ref<WaveEvent> call;
  Ref<DrevalonBossController> drevalon;
};

TEST_F(DrevalonTest, ActsInTurnByHitPointsAndByTime) {
  PlayUnharmed();
  Summon();
  EXPECT_EQ(Doing(), "a");
  Hurt(30);
  EXPECT_EQ(drevalon->currentHP, drevalon->HP) << "the first action keeps it shut";

  Run(1.1s);
  EXPECT_EQ(Doing(), "b");
  EXPECT_TRUE(drevalon->Find("Hands")->IsActive());
  // 55 % is left, over the 50 at which this action gives way; the next 6 bring it to 49.
  Hurt(45);
  Step();
  EXPECT_EQ(Doing(), "b");
  Hurt(6);
  Step();
  EXPECT_EQ(Doing(), "c");
  EXPECT_FALSE(drevalon->Find("Hands")->IsActive());

  Hurt(45);  // below the next threshold, but a timed action waits for its time
  Step(3);
  EXPECT_EQ(Doing(), "c");
  Run(2.1s);
  EXPECT_EQ(Doing(), "d");
}

TEST_F(DrevalonTest, DropsTheBroughtInPowerHighUpAndItsTimedItemsBesideIt) {
  PlayUnharmed();
  std::vector<std::pair<ItemDropInGame, Vec3>> drops;
  GameUtils::AddHandler<GameEvent::SpawnItem>(
      {level, [&](const auto& drop) { drops.emplace_back(ItemDropInGame(drop.type), drop.pos); }});
  level->isHasPow = true;
  Content::Define("test/drevalon_drops", R"({"extends": "test/drevalon",
      "DrevalonBossController2": {"SpawnItemValue": 0, "SpawnChangeShipValue": 0.5}})");
  call = Make(R"({"active": false, "WaveEvent": {}})")->Get<WaveEvent>();
  drevalon = Make(R"({"extends": "test/drevalon_drops", "active": false})")->Get<DrevalonBossController>();
  drevalon->Init(call, false, 0, false);
  drevalon->SetActive(true);
  Run(5s);
  EXPECT_FALSE(level->isHasPow);
  int powers = 0, timed = 0;
  for (auto [item, at] : drops) {
    EXPECT_NEAR(at.x, 0.5f, 0.01f);
    if (item == ItemDropInGame::PowerMax) {
      ++powers;
      EXPECT_EQ(at.y, 5);
    } else {
      EXPECT_TRUE(item == ItemDropInGame::ChangeShip || item == ItemDropInGame::WinShip);
      ++timed;
    }
  }
  EXPECT_EQ(powers, 1);
  // Twenty even chances give ten items on average; fewer than four would come up about once in
  // 800.
  EXPECT_GE(timed, 4);  // two clocks, ten chances each, one in two
}

TEST_F(DrevalonTest, NothingPlaysAfterItsDeathAndEveryDeathEndsItsWave) {
  PlayUnharmed();
  for (bool withHitPointsLeft : {false, true}) {
    Summon();
    Run(0.5s);  // its timed first action is still due
    int score = level->gameScene->score;
    // One way, the death is called for with hit points left. The other is fatal damage, which gets
    // through even though this action keeps the boss shut to TakeDamage.
    withHitPointsLeft ? drevalon->OnBossDeathPublic() : drevalon->TakeDameClone(BaseBossController::kFatalDamage);
    // The kill comes at 0.5 s and the checks at 1.5 s, so the first action's 1 s runs out in
    // between.
    Run(1s);
    EXPECT_EQ(Doing(), "nothing");
    // Four were defined and the first left the list when it began, so three means that the second
    // was never taken.
    EXPECT_EQ(drevalon->actionList.size(), 3u) << "a pending action played after its death";
    EXPECT_EQ(CountOn("EnemyBullet"), 0);
    ASSERT_TRUE(RunUntil([&] { return !drevalon && !call; }, 3s)) << "its wave never ended";
    EXPECT_EQ(level->gameScene->score - score, 2 * 15000) << "its score comes twice";
  }
}

TEST_F(DrevalonTest, KillingOrBombingItWhileItsArmsAreOutLeavesNothingFiring) {
  PlayUnharmed();
  Summon();
  Run(3.5s);
  ASSERT_EQ(Doing(), "b");
  EXPECT_GE(CountActive<HandMovement>(), 1);
  level->KillAllEnemyBullet();
  Step();
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
  Run(1s);
  EXPECT_EQ(Doing(), "b") << "a bomb does not stall it";

  Hurt(100);
  Run(0.2s);
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
  // Longer than the four seconds an arm lives, so those already out are gone and one that remains
  // was thrown late.
  Run(5s);
  EXPECT_EQ(CountActive<HandMovement>(), 0) << "an arm was thrown after its death";
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
  EXPECT_FALSE(call);
}

class HandChainTest : public BossArena {
 protected:
  void MakeHands() {
    level->playerContainer->ActiveShield(100, false, false);
    hands = Make(R"({"HandShootingManager": {"baseShot": "@Fan", "cangRigh": "templates/bosses/drevalon/arm",
                      "cangLeft": "templates/bosses/drevalon/arm", "pos1": "@Right", "pos2": "@Left"},
                     "children": {"Right": {"position": [1.5, 3]}, "Left": {"position": [-1.5, 3]},
                                  "Fan": {"extends": "templates/patterns/fan"}}})")
                ->Get<HandShootingManager>();
  }
  static std::vector<Ref<HandMovement>> Arms() { return Scene::FindAll<HandMovement>(); }

  Ref<HandShootingManager> hands;
};

TEST_F(HandChainTest, ThrowsThreeArmsInTurnThatReachForWhereTheShipWas) {
  PlayEmptySky();
  MakeHands();
  hands->Shoot();
  Step();
  ASSERT_EQ(Arms().size(), 1u);
  Ref first = Arms()[0];
  EXPECT_THAT(first->Position(), IsNear(Vec2(-1.5f, 3))) << "the first arm comes from the left";
  EXPECT_EQ(first->bodyParts.size(), 8u);
  // Taken before the ship moves 2 units aside: the tip has to close in on this point, not on the
  // ship.
  Vec3 aim = Ship()->Position();
  Ref tip = first->bodyParts[0];
  float start = glm::distance(Vec2(tip->Position()), Vec2(aim));

  level->playerContainer->MoveTo(aim + Vec3(2, 0, 0));
  Run(1s);
  EXPECT_LT(glm::distance(Vec2(tip->Position()), Vec2(aim)), start - 2) << "it flies at where the ship was";
  Run(1.1s);
  EXPECT_EQ(Arms().size(), 2u);
  EXPECT_THAT(Arms()[1]->Position(), IsNear(Vec2(1.5f, 3)));
  // Both sides use one arm template, so the right one is mirrored by a negative x scale.
  EXPECT_EQ(Arms()[1]->LocalScale().x, -1);

  // Arms go out at about 0, 2 and 4 s and live four each. At 6.1 s the first two are gone and the
  // third is left; a fourth, due at 6 s, would make two. At 8.1 s none is left.
  Run(4s);
  EXPECT_EQ(Arms().size(), 1u) << "the arms go at four seconds, and no fourth comes";
  Run(2s);
  EXPECT_EQ(Arms().size(), 0u);
}

TEST_F(HandChainTest, StoppingAtOnceLeavesOneArm) {
  PlayEmptySky();
  MakeHands();
  hands->Shoot();
  hands->StopShoot();
  // The first arm is out before the stop. The second would come at 2 s and the first lives for
  // four, so at 3 s the count tells whether the stop held.
  Run(3s);
  EXPECT_EQ(Arms().size(), 1u);
}

TEST_F(HandChainTest, AHeartThatPausesIsAlwaysWhite) {
  PlayEmptySky();
  Ref heart =
      Make(R"({"Skeleton": {"data": "test/skeleton"}, "SkeletonTween": {"skeAnimtor": "@"}})")->Get<SkeletonTween>();
  Step();
  EXPECT_EQ(heart->skeAnimtor->color, kWhite);
  heart->Play();
  Run(0.1s);
  EXPECT_LT(heart->skeAnimtor->color.g, 0.9f);
  // Pausing puts the colour back at once, without a step. The 0.3 s that follow would show a tween
  // still running, since 0.1 s of play was enough to dull the green.
  heart->Pause();
  EXPECT_EQ(heart->skeAnimtor->color, kWhite);
  Run(0.3s);
  EXPECT_EQ(heart->skeAnimtor->color, kWhite);
}

}  // namespace
