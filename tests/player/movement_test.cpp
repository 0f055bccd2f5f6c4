/*
 * Drives projectile movements by hand on a bare node, without a ship or a weapon. Fly steps the
 * engine and then calls Move once a frame, so positions can be worked out from speed and time.
 */
#include "player/projectiles/movement.h"

#include "player/projectiles/follow.h"
#include "support/engine_test.h"

namespace {

class MovementTest : public EngineTest {
 protected:
  void Fly(IMovement& movement, Duration time) {
    // Rounding keeps a duration such as 0.2 seconds from losing a frame to float error.
    for (long frame = std::lround(time.count() / Time::kFrame); frame > 0; --frame) {
      Step();
      movement.Move(*shot);
    }
  }

  Ref<Node> shot = Node::Create("Shot");
};

TEST_F(MovementTest, ABentShotStraightensFromEitherSideAndStaysStraight) {
  BendLinearMovement bend;
  for (float angle : {45.f, -45.f}) {
    shot->SetAngle(angle);
    Fly(bend, 3s);
    // After 3 seconds a third of the bend is left, so 45 has become 15. Two seconds later the shot
    // points straight up.
    EXPECT_NEAR(DeltaAngle(0, shot->Angle()), angle / 3, 0.1);
    Fly(bend, 2s);
    EXPECT_THAT(shot->Up(), IsNear(Vec2(0, 1)));
  }
}

TEST_F(MovementTest, AWeavingShotSwingsAcrossItsOwnPath) {
  SenoidalMovement weave;
  weave.frequency = 1;
  shot->SetAngle(-90);
  Fly(weave, 0.25s);
  // The shot heads right at 10 units a second. A quarter of a swing puts it 1 unit to the side,
  // and a full second brings it back onto its path.
  EXPECT_THAT(shot->Position(), IsNear(Vec2(2.5f, -1)));
  Fly(weave, 0.75s);
  EXPECT_THAT(shot->Position(), IsNear(Vec2(10, 0)));
}

TEST_F(MovementTest, ADelayedSeekerTurnsOnceAndFliesOnPastItsPoint) {
  DelaySeekerMovement seeker;
  seeker.TargetPosition = {3, 2.5f, 0};
  seeker.ResetTime();
  Fly(seeker, 0.2s);
  EXPECT_THAT(shot->Position(), IsNear(Vec2(0, 2)));
  Fly(seeker, 1s);
  EXPECT_GT(shot->Position().x, 9);
}

TEST_F(MovementTest, ARopedFollowerMovesOnlyWhenTheRopeIsTaut) {
  RingFollow rope;
  Ref ship = Node::Create("Ship");
  ship->SetPosition(Vec2(0.5f, 0));
  rope.Follow(*shot, *ship);
  EXPECT_THAT(shot->Position(), IsNear(Vec2(0)));
  ship->SetPosition(Vec2(3, 0));
  rope.Follow(*shot, *ship);
  // The rope is 1 long: a gap of 0.5 left the follower at rest, and a gap of 3 pulls it up to 1
  // behind.
  EXPECT_THAT(shot->Position(), IsNear(Vec2(2, 0)));
}

}  // namespace
