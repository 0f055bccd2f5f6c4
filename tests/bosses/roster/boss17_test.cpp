/*
 * Checks how Boss17 picks its attacks, and the formation of four robots that leaves it, runs to
 * the corners, circles the ship, shakes and comes home. The two are tied together: picking the
 * formation clears `canRandom`, and the choice opens again when the formation is back under the
 * boss. The timed checks follow this course in order, so a change to one leg shifts those after
 * it.
 */
#include "bosses/roster/boss17/boss17.h"
#include "bosses/roster/roster_arena.h"
#include "core/developer/developer_mode.h"

namespace {

class Boss17Test : public RosterArena {
 protected:
  Ref<Boss17Attack> Warden() const { return dynamic_cast<Boss17Attack*>(boss.Pointer()); }
  Ref<MiniRobotFollow> Formation() const { return Warden()->miniFollow->Get<MiniRobotFollow>(); }
  Vec2 Corner() const { return Camera::ViewportToWorld({1, 1}); }
};

// Every second pick walks the list backwards; once the formation is picked, only the plain gun until it is home.
TEST_F(Boss17Test, PicksWalkBackwardsAndTheFormationClosesTheChoiceUntilItIsHome) {
  PlayUnharmed();
  Call(17);
  Ref warden = Warden();
  std::vector<int> fixed;
  for (int i = 0; i < 6; ++i) {
    int pick = warden->GetRandomBullet();
    // Odd turns are the fixed ones and must give 2, 1, 0; what the even turns pick is left open.
    if (i % 2) fixed.push_back(pick);
  }
  EXPECT_EQ(fixed, (std::vector<int>{2, 1, 0}));

  // An odd count asks for the backward walk, and a step back from 0 wraps round to the end of the
  // list.
  warden->countAction = 1;
  warden->nextFixedAction = 0;  // the next pick is the last attack, the formation
  warden->CallActionAttack();
  EXPECT_TRUE(IsAttacking(Boss17Attack::kFormation));
  EXPECT_FALSE(warden->canRandom);
  for (int i = 0; i < 5; ++i) {
    warden->CallActionAttack();
    EXPECT_TRUE(IsAttacking(Boss17Attack::kPlainGun)) << "pick " << i;
  }
}

TEST_F(Boss17Test, TheRobotsRunToTheCornersCircleTheShipShakeAndComeHome) {
  PlayUnharmed();
  Call(17);
  level->playerContainer->SetPosition(Vec3(0, -3, 0));
  Ref formation = Formation();
  const auto& robots = formation->robot;
  Ref frame = formation->followGreen;
  boss->CallActionAttack(Boss17Attack::kFormation);
  Run(1.1s);
  EXPECT_FALSE(formation->Parent()) << "it leaves the boss once it has turned straight";
  EXPECT_FALSE(frame->isTakeDamage);
  Run(4s);
  // The robots stop 0.3 inside the view on both axes. The other corners are mirrored from the top
  // right one, which works because the view is centred on the origin.
  Vec2 corner = Corner() - Vec2(0.3f);
  const Vec2 corners[] = {corner, -corner, {corner.x, -corner.y}, {-corner.x, corner.y}};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(Vec2(robots[i]->Position()), corners[i]), 0, 0.05f) << i;
  EXPECT_TRUE(frame->isTakeDamage) << "the frame burns once the last robot is in its corner";
  EXPECT_TRUE(formation->isFollow);

  Run(5s);  // round the ship
  Vec2 ship = level->playerContainer->Position();
  // Robots 0 and 1 began in opposite corners and must still be on opposite sides, above right and
  // below left.
  EXPECT_GT(robots[0]->Position().y, ship.y);
  EXPECT_LT(robots[1]->Position().y, ship.y);
  EXPECT_GT(robots[0]->Position().x, 0);
  EXPECT_LT(robots[1]->Position().x, 0);
  EXPECT_TRUE(Warden()->IsEnabled());

  // `count` reaching kShakes marks the end of the shaking; from then on the frame does no harm and
  // the boss is disabled.
  ASSERT_TRUE(RunUntil([&] { return formation->count == MiniRobotFollow::kShakes; }, 7s));
  EXPECT_FALSE(frame->isTakeDamage);
  EXPECT_FALSE(Warden()->IsEnabled()) << "the hull waits for its robots";
  // Coming home has an order: the formation gets its parent back and the choice opens, and up to 2
  // s later the hull is enabled again.
  ASSERT_TRUE(RunUntil([&] { return formation->Parent() == formation->parent; }, 8s));
  EXPECT_TRUE(Warden()->canRandom);
  ASSERT_TRUE(RunUntil([&] { return Warden()->IsEnabled(); }, 2s));
  EXPECT_TRUE(frame->isTakeDamage);
  EXPECT_EQ(formation->LocalPosition(), Vec3(0));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(robots[i]->LocalPosition(), formation->originPos[i]), 0, 1e-3f);
}

// Killed while its hull waits for the robots, it still falls, and the formation hides on it.
TEST_F(Boss17Test, KilledWhileItsRobotsComeHomeItFallsAndTheFormationHidesOnIt) {
  PlayUnharmed();
  Call(17);
  Ref formation = Formation();
  boss->CallActionAttack(Boss17Attack::kFormation);
  ASSERT_TRUE(RunUntil([&] { return !Warden()->IsEnabled(); }, 25s));
  // The boss component is disabled at this point, and that must not keep the hit from killing it.
  boss->TakeDamage(boss->HP * 10, false);
  EXPECT_FALSE(formation->IsActive());
  EXPECT_TRUE(formation->IsUnder(boss));
  EXPECT_TRUE(RunUntil([&] { return !call; }, 5s)) << "its wave never ended";
}

TEST_F(Boss17Test, TheKeySStopsTheFormationOnlyForDevelopers) {
  PlayUnharmed();
  Call(17);
  Ref formation = Formation();
  boss->CallActionAttack(Boss17Attack::kFormation);
  Step();
  // Without this the first key press would prove nothing, as the formation might not have been
  // shooting at all.
  ASSERT_TRUE(formation->isShooting);
  Input::PressKey("S");
  Step();
  EXPECT_TRUE(formation->isShooting);
  isDeveloperTool = true;
  Input::PressKey("S");
  Step();
  // A global flag, put back at once so that later tests run as for a player.
  isDeveloperTool = false;
  EXPECT_FALSE(formation->isShooting);
}

// For the formation, 6 s falls into its circling, when it is away from the boss and has to be
// stopped all the same.
TEST_F(Boss17Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(17, {0.3s, 6s, 14s}); }

}  // namespace
