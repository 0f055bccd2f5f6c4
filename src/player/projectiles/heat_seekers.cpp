/*
 * Steers projectiles towards enemies from an EnemyQueue. Each Move first turns the entity, if its
 * rules allow, and then advances it along its new heading, so a seeker without a target still
 * flies on. ResetTime has to run at launch for the variants that wait before homing.
 */
#include "player/projectiles/heat_seekers.h"

RECORD(BaseHeatSeeker, IMovement, rocketSpeed, rocketTurnSpeed);
RECORD(HeatSeekerMovement, BaseHeatSeeker, LinearTime);
RECORD(HeatSeekerVer2Movement, BaseHeatSeeker);
RECORD(HeatSeekerVer3Movement, BaseHeatSeeker, timeDelay, randomOffset);

namespace {

// Degrees to each side of straight up.
constexpr float kNarrowWindow = 20;
constexpr float kWideWindow = 60;

// Straight up gives 0, up and to the left 45, up and to the right -45.
float AngleFromUp(Vec2 direction) { return std::atan2(direction.y, direction.x) * kRadToDeg - 90; }

}  // namespace

void BaseHeatSeeker::Home(SceneObject& entity, float window) {
  Ref target = enemies.Target();
  if (!target) return;
  Vec2 way = target->Position() - entity.Position();
  // Between 10 and 50 units the last turn speed stays, and it is updated even when the target lies
  // outside the window.
  if (glm::length(way) > 50) rocketTurnSpeed = 180;
  if (glm::length(way) < 10) rocketTurnSpeed = 300;
  if (float angle = AngleFromUp(way); std::abs(angle) < window) Turn(entity, angle, rocketTurnSpeed);
}

void HeatSeekerMovement::Move(SceneObject& entity) {
  if (Time::Now() > LinearTime + timeSinceLastShoot) Home(entity, kNarrowWindow);
  Advance(entity, rocketSpeed);
}

void HeatSeekerVer2Movement::Move(SceneObject& entity) {
  Home(entity, kWideWindow);
  Advance(entity, rocketSpeed);
}

void HeatSeekerVer3Movement::Move(SceneObject& entity) {
  if (Time::Now() < timeDelay + timeSinceLastShoot) {
    // A new random point is drawn each frame, which makes the wobble. No window applies in this
    // phase, so the turn may go any way.
    Vec2 way = Vec2(PosStart - entity.Position()) + Random::InsideUnitCircle() * randomOffset;
    Turn(entity, AngleFromUp(way), rocketTurnSpeed);
  } else {
    Home(entity, kWideWindow);
  }
  Advance(entity, rocketSpeed);
}
