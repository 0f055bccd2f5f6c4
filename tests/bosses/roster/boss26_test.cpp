/*
 * Tests boss 26's two chasing engines, its spirals and its mine. The set-up holds the boss in a 60
 * s idle and keeps the two skills, which the tests then fire and stop directly. The engines need a
 * ship to aim at, so a test has to bring one into view first, and one test leaves it out on
 * purpose. The mine is spawned from its template and needs no attack.
 */
#include "bosses/roster/boss26/boss26.h"
#include "bosses/roster/roster_arena.h"
#include "bosses/roster/roster_parts.h"
#include "core/patterns/simple_pool.h"

namespace {

class Boss26Test : public RosterArena {
 protected:
  void SetUp() override {
    PlayUnharmed();
    Call(26);
    boss->BossMoveIdle({}, 60);  // it attacks only when told
    chase = boss->GetInChildren<Boss26Skill2>(Among::All);
    spirals = boss->GetInChildren<Boss26Skill4>(Among::All);
  }
  // The ship can't be hurt, so the beams that follow it never end the test by shooting it down.
  void ShipInView() {
    level->playerContainer->SetActive(true);
    Ship()->canTakeDamage = false;
  }

  Ref<Boss26Skill2> chase;
  Ref<Boss26Skill4> spirals;
};

TEST_F(Boss26Test, TheSpiralsQuickenAsItWeakensAndTheThirdJoinsBelowAThird) {
  float full = boss->HP;
  // The limits count as reached: exactly half the hit points gives 0.6 s and exactly a third gives
  // 0.4 s with the third spiral, while 0.51 and 0.34 keep the slower pace.
  for (auto [hp, timer, head] : {std::tuple{full, 0.8f, false},
                                 {full * 0.51f, 0.8f, false},
                                 {full * 0.5f, 0.6f, false},
                                 {full * 0.34f, 0.6f, false},
                                 {full / 3, 0.4f, true}}) {
    boss->currentHP = hp;
    spirals->Shoot();
    EXPECT_FLOAT_EQ(spirals->timer, timer) << hp;
    EXPECT_EQ(spirals->canShootHead, head) << hp;
    // Stopped before the next round, so that `Shoot` works out pace and third spiral afresh from
    // the new hit points.
    spirals->StopShoot();
  }
}

// The left engine aims, warns for 0.33 s and drags its beam after the ship; a stop turns both engines back to rest.
TEST_F(Boss26Test, AnEngineAimsWarnsAndDragsItsBeamThenBothTurnBackToRest) {
  ShipInView();
  chase->Shoot();
  ASSERT_TRUE(RunUntil([&] { return chase->alertLeft->IsActive(); }, 1s));
  EXPECT_FALSE(chase->boxLeft->IsEnabled());
  Vec3 ship = level->playerContainer->Position();
  // `DeltaAngle` compares round the circle, so that 359 and 1 degrees are 2 apart and not 358. One
  // degree of error is allowed.
  EXPECT_NEAR(DeltaAngle(chase->engineLeft->Angle(), roster::AngleFromTo(chase->engineLeft->Position(), ship)), 0, 1);
  // Just past the 0.33 s warning, when the alert gives way to the beam and its collider.
  Run(0.35s);
  EXPECT_FALSE(chase->alertLeft->IsActive());
  EXPECT_TRUE(chase->boxLeft->IsEnabled());
  EXPECT_FLOAT_EQ(chase->lineLeft->line.width, 0.8f);
  ASSERT_TRUE(RunUntil([&] { return chase->boxRight->IsEnabled(); }, 5s)) << "the right engine takes over";
  EXPECT_FALSE(chase->boxLeft->IsEnabled());
  Run(4s);  // the second pass, 3 s after the first, is over too
  EXPECT_FALSE(chase->boxLeft->IsEnabled() || chase->boxRight->IsEnabled());
  chase->StopShoot();
  Run(0.5s);
  EXPECT_NEAR(DeltaAngle(chase->engineLeft->Angle(), Boss26Skill2::kLeftRest), 0, 1);
  EXPECT_NEAR(DeltaAngle(chase->engineRight->Angle(), Boss26Skill2::kRightRest), 0, 1);
}

TEST_F(Boss26Test, WithNoShipTheEnginesHoldTheirFire) {
  chase->Shoot();
  // With a ship, an engine would have aimed and fired well within this time, so silence here comes
  // from the missing target.
  Run(4s);
  EXPECT_FALSE(chase->boxLeft->IsEnabled());
  EXPECT_FALSE(chase->boxRight->IsEnabled());
  EXPECT_FALSE(chase->alertLeft->IsActive());
}

TEST_F(Boss26Test, AMineDriftsToAPointInItsRangeAndBurstsThere) {
  Ref mine = SimplePool::Spawn(Template::Load("templates/bosses/boss26/mine"), Vec3(0, 1, 0))->Get<Boss26Mine>();
  // Stopped so that the mine's own drift to its point is the sole movement.
  mine->Get<Body>()->velocity = Vec2(0);
  Vec3 point = mine->randomVec;
  // The ranges are stored as pairs, with the lower bound in `x` and the upper in `y`, for both
  // axes.
  EXPECT_GE(point.x, mine->randomX.x);
  EXPECT_LE(point.x, mine->randomX.y);
  EXPECT_GE(point.y, mine->randomY.x);
  EXPECT_LE(point.y, mine->randomY.y);
  // The mine goes inactive as it bursts, so this wait ends at the burst and the ring can be
  // counted at once.
  ASSERT_TRUE(RunUntil([&] { return !mine->IsActive(); }, 3s));
  EXPECT_GT(CountOn("EnemyBullet"), 5) << "its ring is out";
}

TEST_F(Boss26Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(26, {0.4s, 2s, 4.5s}); }

}  // namespace
