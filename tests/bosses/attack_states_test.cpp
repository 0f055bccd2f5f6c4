/*
 * Tests the timing and movement of the bosses' attack states. Begin replaces the boss with a new
 * one that has a single attack and notes the moment it enters that attack; TimeOf then measures
 * from there. A table of gun attacks feeds two tests, one that lets each attack run its course and
 * one that cuts it short, and the remaining tests start their own attacks. The expected times
 * follow from the animation lengths that BossArena defines.
 */
#include "bosses/boss_arena.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/patterns/trel_base_shot.h"

namespace {

// The gun fires from `opens` to `ceases`, and the boss is idle again at `ends`, which is later
// than `ceases` where something such as an end animation still follows.
struct GunCase {
  std::string state, fields;
  float opens, ceases, ends;  // seconds from entering
};

// The leading comma lets this be appended to a list of fields, so it cannot come first in one.
const std::string kGun = R"(, "listCustomAttackConfigA": [{"customShoot": "@Gun"}])";
const std::string kLateGun = R"(, "listCustomAttackConfigB": [{"customShoot": "@Gun", "delayAttack": 0.6}])";
// The wind-up takes 0.5 s and the attack 2 s after it, so a gun that fires throughout the attack
// does so from 0.5 to 2.5 s.
const std::string kPhases = R"("startAttackAnim": "windup", "attackAnim": "loop", "attackTime": 2)";
// The end animation adds 0.5 s without fire: the gun still ceases at 2.5 s, but the state ends at
// 3 s.
const std::string kPhasesAndEnd = kPhases + R"(, "endAttackAnim": "back")";
// Here the wind-up is itself the attack animation, so the 2 s count from entering and the state
// ends at 2 s.
const std::string kWindUp = R"("attackAnim": "windup", "attackTime": 2)";
// The animation's length decides the end, which is 1 s for "swing"; its events at 0.3 and 0.7 s
// can open and close the fire.
const std::string kSwing = R"("attackAnim": "swing", "handleAttackType": "Animation")";

// clang-format off
const GunCase kGunCases[] = {
    {"BossStateCShootATemplateB", kPhases + kGun, 0.5f, 2.5f, 2.5f},
    {"BossStateCShootATemplateC", kPhasesAndEnd + kGun, 0.5f, 2.5f, 3},
    {"BossStateCShootATemplateD", kPhasesAndEnd + kGun + R"(, "moveType": "AttackAtCenter")", 3, 5, 5.5f},
    {"BossStateCShootBTemplateE", kPhasesAndEnd + kLateGun + R"(, "stopAtackBeforeEndStateTime": 0.4)", 2.6f, 3.6f, 4.5f},
    {"BossCustomShootStateA", kWindUp + kGun, 0, 2, 2},
    {"BossCustomShootStateA", kSwing + kGun + R"(, "useEventStartAttack": true, "eventStartAttack": "go",
                                                   "useEventEndAttack": true, "eventEndAttack": "stop")", 0.3f, 0.7f, 1},
    {"BossCustomShootStateB", kWindUp + kLateGun, 0.6f, 2, 2},
    {"BossCustomShootState", kWindUp + kGun + R"(, "attack2_anim": "loop")", 0.5f, 2, 2},
    {"BaseBossAttackWithMutilAnimation", kWindUp + R"(, "listCustomAttackConfigA": [{"customShoot": "@Gun"}, {"customShoot": "@Gun"}])", 0, 2, 2},
    {"BossCustomShootMutilAnimation", kWindUp + kGun + R"(, "secondAnim": "loop", "thirdAnim": "back")", 0.5f, 1.5f, 2},
    {"BossShootingEndAnim", kWindUp + kGun + R"(, "anim_back": "back")", 0.5f, 1.5f, 2},
    {"BossShootingEndAnim", kWindUp + kGun, 0.5f, 2, 2},
    {"BossPhaseShoot", R"("attackAnim": "loop", "lstCustom": ["@Gun"], "timeDelayShoot": 0.5, "timeShoot": 1)", 0.5f, 1.5f, 1.5f},
    {"BossPhaseShoot", R"("attackAnim": "swing", "lstCustom": ["@Gun"], "isAttackByAnimEvent": true, "eventAttack": "go",
                          "isEndAttackByAnim": true, "isLoopAnim": false)", 0.3f, 1, 1},
};
// clang-format on

class AttackStateTest : public BossArena {
 protected:
  AttackStateTest() { PlayUnharmed(); }

  /// Until a new boss enters the attack.
  void Begin(const std::string& state, const std::string& fields, const std::string& bossFields = "") {
    if (boss) boss->Destroy();
    // `fields` go inside the attack's own object, while `bossFields` follow the list of attacks as
    // fields of the boss and so need a leading comma.
    Summon(Attacks(R"({"class": ")" + state + "\", " + fields + "}") + bossFields);
    ASSERT_TRUE(RunUntil([&] { return IsAttacking(); }));
    began = Time::Now();
  }
  float TimeOf(const std::function<bool()>& condition) {
    // The -1 of a condition that never came true is far outside the tolerance of any expected
    // time, so a timeout fails the comparison.
    return RunUntil(condition) ? static_cast<float>(Time::Now() - began) : -1;
  }
  bool IsFiring() const { return boss->GetInChildren<BossCustomShoot>()->isShooting; }

  double began = 0;
};

TEST_F(AttackStateTest, EachFiresForItsOwnSpanAndThenIdles) {
  for (const GunCase& row : kGunCases) {
    SCOPED_TRACE(row.state + " " + row.fields);
    Begin(row.state, row.fields);
    // Each measurement runs the game on from where the last one stopped, so the three must be
    // taken in the order in which they happen.
    EXPECT_NEAR(TimeOf([&] { return IsFiring(); }), row.opens, 0.08f);
    EXPECT_NEAR(TimeOf([&] { return !IsFiring(); }), row.ceases, 0.08f);
    EXPECT_NEAR(TimeOf([&] { return IsIn(boss->idleState); }), row.ends, 0.08f);
    EXPECT_EQ(boss->skeletonAnimation->Current(0)->name, "idle");
  }
}

TEST_F(AttackStateTest, NoneFiresOnOnceItIsCutShort) {
  for (const GunCase& row : kGunCases) {
    // One cut falls before the gun opens and one while it fires: for an opening at 3 s, at 1.5 s
    // and at 3.2 s. Where the gun opens at 0, the first cut comes right on entering.
    for (float moment : {row.opens / 2, row.opens + 0.2f}) {
      SCOPED_TRACE(fmt::format("{} at {} s", row.state, moment));
      Begin(row.state, row.fields);
      Run(Duration(moment));
      boss->BossMoveIdle(nullptr, 0);
      // The watch of 4 s outlasts the latest opening in the table, 3 s, so a delayed start left
      // running after the cut would be caught.
      EXPECT_FALSE(RunUntil([&] { return IsFiring() || boss->skeletonAnimation->Current(0)->name != "idle"; }, 4s));
    }
  }
}

TEST_F(AttackStateTest, StandingPausesTheDriftOnlyWhileItFires) {
  // The drift takes 20 s, so the boss is still under way at every check and stands still only if
  // the attack holds it.
  Begin("BossStateCShootATemplateC", kPhasesAndEnd + kGun + R"(, "moveType": "StandOnAttack")",
        R"(, "idleState": {"movePath": {"moveTime": 20, "path": [[-2, 3]]}})");
  // The waits add up to checks at about 0.1, 1.1 and 2.6 s: in the wind-up, in the fire that lasts
  // from 0.5 to 2.5 s, and in the end animation.
  for (auto [wait, moves] : {std::pair{0.1s, true}, {1.0s, false}, {1.5s, true}}) {
    Run(wait);
    Vec3 before = boss->Position();
    Step();
    EXPECT_EQ(boss->Position() != before, moves);
  }
}

TEST_F(AttackStateTest, AMovingPatternAttackFiresOnAndThenComesBack) {
  Begin("BossTRELShootBossMove", kWindUp + R"(, "overideIdleTime": 1, "listTrelAttackConfig": [{"_bossShot": "@Ring"}],
                                            "useMovePath": true, "movePath": {"moveTime": 1, "path": [[-2, 3]]})");
  // The move to (-2, 3) takes 1 s, and the first bullets are due when it is done.
  EXPECT_NEAR(TimeOf([] { return CountOn("EnemyBullet") > 0; }), 1, 0.08f);
  Run(2s);
  EXPECT_THAT(boss->Position(), IsNear(Vec2(-2, 3)));
  EXPECT_NEAR(TimeOf([&] { return IsIn(boss->idleState); }), 2 + 1.55f + 1, 0.08f);
  // It has to idle where its arrival left it, at (2, 3), and not where it fired.
  EXPECT_THAT(boss->Position(), IsNear(Vec2(2, 3)));
}

TEST_F(AttackStateTest, TheSingleVolleyGrowsAsTheBossWeakens) {
  Begin("BossTRELShootingEndAnimation", kWindUp + R"(, "attackSecond": "loop", "listTrelAttackConfig": ["@Ring"])");
  // Nearly motionless bullets stay within CountOn's reach, so the counts below are running totals.
  boss->GetInChildren<TrelBaseShot>()->_BulletSpeed = 0.01f;
  // Each share is set after its count and so shapes the next volley: 1 bullet at full health, 2
  // more at half make 3, and 3 more at 0.3 make 6.
  for (auto [share, bullets] : {std::pair{0.5f, 1}, {0.3f, 1 + 2}, {0.3f, 1 + 2 + 3}}) {
    ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
    EXPECT_EQ(CountOn("EnemyBullet"), bullets);
    boss->currentHP = boss->HP * share;
    ASSERT_TRUE(RunUntil([&] { return IsAttacking(); }));
  }
}

TEST_F(AttackStateTest, APhaseTransitionLeadsBackToTheAttacks) {
  Begin("BossPhaseTransitionState",
        R"("transitionAnim": "swing", "animSpeed": 2, "animLayer": 1, "overideIdleTime": 2)");
  // The swing of 1 s at double speed takes 0.5 s. The idle time of 2 s set by the state follows,
  // so the next attack is due at 2.5 s.
  EXPECT_NEAR(TimeOf([&] { return IsIn(boss->idleState); }), 0.5f, 0.08f);
  EXPECT_EQ(boss->skeletonAnimation->Current(1)->name, "");
  EXPECT_NEAR(TimeOf([&] { return IsAttacking(); }), 2.5f, 0.08f);
}

}  // namespace
