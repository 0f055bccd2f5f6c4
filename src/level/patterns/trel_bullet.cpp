#include "level/patterns/trel_bullet.h"

#include "core/constants/string_helper.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/base_bullet.h"
#include "level/characters/heath.h"
#include "platform/base/gaps.h"
#include "platform/base/prefetch.h"

COMPONENT(TrelBullet, Component, isBulletOverride);

/// What a frame reads of a bullet in flight. The rest of the flight waits in the component's `flight_`.
struct TrelBullet::Flying {
  TrelBullet* bullet;  // none in a gap
  Node* node;
  Vec2 heading;  // x and y, or x and z along the ground
  float speed;   // now; `flight_.speed` is the launch speed
  float age, releaseAge;
  uint8_t extras;
};

namespace {

/// One bullet's flight keeps its place while the bullet rests in its pool and takes it again when it is shot.
// Never freed, as the engine may close from an exit handler and disable the bullets then.
auto& flights = *new std::vector<TrelBullet::Flying>;
auto& holders = *new std::vector<Ref<TrelBullet>>;  // beside them, for closing the gaps, as one may have gone while off
size_t gaps = 0;
bool walking = false;   // a bullet shot meanwhile takes no gap, which the walk may still reach
int64_t lastWalk = -1;  // the frame
auto& walk = *new Task;

}  // namespace

Ref<BaseBullet> TrelBullet::baseBullet() {
  if (!baseBullet_) baseBullet_ = Get<BaseBullet>();
  return baseBullet_;
}

TrelBullet::Flying& TrelBullet::InFlight() const { return flights[place_]; }

void TrelBullet::Shot(const Flight& flight, bool isBulletPlayer, float damage) {
  if (std::exchange(_Shooting, true)) return;
  this->isBulletPlayer = isBulletPlayer;
  this->damage = damage;
  flight_ = flight;
  const Steering& steering = flight.steering;
  if (!walk.IsRunning()) {
    walk = RunFor(WholeRun(), Fly());
    lastWalk = Time::Frame();  // as its first walk comes in the next frame
  }
  Flying flying{
      .bullet = this,
      .node = GetNodePointer(),
      .heading = Vec2(0),
      .speed = flight.speed,
      .age = 0,
      .releaseAge = releaseAge_,
      .extras = static_cast<uint8_t>(
          (lastWalk == Time::Frame() ? 0 : kJustShot) | (flight.pauseTime >= flight.resumeTime ? 0 : kPauses) |
          (steering.homing || steering.wave || flight.accelTurn != 0 ? kSteers : 0) |
          (flight.accelSpeed != 0 ? kSpeedsUp : 0) | (flight.axisMove == AXIS::X_AND_Y ? 0 : kAlongZ))};
  if (!walking && place_ != kNoPlace) {
    flights[place_] = flying;
    --gaps;
  } else {
    place_ = static_cast<uint32_t>(flights.size());
    flights.push_back(flying);
    holders.push_back(this);
  }
  frames_ = 0;
  Face(InFlight(), flight.angle);
  Step(InFlight(), Time::Delta());
}

void TrelBullet::ReleaseAt(float seconds) {
  releaseAge_ = seconds;
  if (_Shooting) InFlight().releaseAge = seconds;
}

Routine TrelBullet::Fly() {
  for (;;) {
    co_await NextFrame();
    FlyAll(Time::Delta());
  }
}

void TrelBullet::FlyAll(float seconds) {
  lastWalk = Time::Frame();
  if (gaps > flights.size() / 4) {
    gaps = 0;
    CloseGaps(
        flights, holders, [](TrelBullet& holder) -> uint32_t& { return holder.place_; },
        [](uint32_t place) { return flights[place].bullet != nullptr; });
  }
  walking = true;
  // A bullet that goes back to its pool may set off hooks that shoot others, which may move the list.
  for (size_t i = 0, count = flights.size(); i < count; ++i) {
    if (seconds > 0 && i + Prefetch::kAhead < count) {
      Prefetch::Lines(flights[i + Prefetch::kAhead].node, 64);  // its pose
    }
    Flying& flying = flights[i];
    if (!flying.bullet) continue;
    if (flying.extras & kJustShot) {
      flying.extras &= ~kJustShot;
      continue;
    }
    if (seconds == 0) continue;
    flying.age += seconds;
    if (flying.age >= flying.releaseAge) {
      SimplePool::Despawn(flying.bullet);
      continue;
    }
    if (!flying.extras) {
      flying.node->Move(Vec3(flying.heading * (flying.speed * seconds), 0));
    } else if (!(flying.extras & kPauses) || flying.age < flying.bullet->flight_.pauseTime ||
               flying.age >= flying.bullet->flight_.resumeTime) {
      flying.bullet->Step(flying, seconds);
    }
  }
  walking = false;
}

void TrelBullet::Step(Flying& flying, float seconds) {
  if (flying.extras & kSteers) Steer(flying, seconds);
  if (flying.extras & kSpeedsUp) flying.speed += flight_.accelSpeed * seconds;
  Vec2 step = flying.heading * (flying.speed * seconds);
  Move(flying.extras & kAlongZ ? Vec3(step.x, 0, step.y) : Vec3(step, 0));
}

void TrelBullet::Steer(Flying& flying, float seconds) {
  const Steering& steering = flight_.steering;
  if (steering.homing) {
    if (steering.homingTarget && steering.homingAngleSpeed > 0) {
      float wanted = TrelUtil::GetAngleFromTwoPosition(this, steering.homingTarget, flight_.axisMove);
      Face(flying, flight_.angle = MoveTowardsAngle(flight_.angle, wanted, steering.homingAngleSpeed * seconds));
    }
  } else if (steering.wave) {
    flight_.angle += flight_.accelTurn * seconds;
    if (steering.waveSpeed > 0 && steering.waveRangeSize > 0) {
      Face(flying, flight_.angle + steering.waveRangeSize / 2 * std::sin(steering.waveSpeed * frames_ / 100));
    }
    ++frames_;
  } else if (flight_.accelTurn != 0) {
    Face(flying, flight_.angle += flight_.accelTurn * seconds);
  }
}

void TrelBullet::Face(Flying& flying, float angle) {
  bool flat = flight_.axisMove == AXIS::X_AND_Y;
  Quat rotation = flat ? RotationZ(angle) : FromEuler({0, -angle, 0});
  SetRotation(rotation);
  Vec3 heading = rotation * (flat ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
  flying.heading = flat ? Vec2(heading) : Vec2(heading.x, heading.z);
}

void TrelBullet::OnDisable() {
  if (std::exchange(_Shooting, false)) {
    InFlight().bullet = nullptr;
    ++gaps;
  }
  releaseAge_ = kNever;
}

void TrelBullet::OnTriggerEnter(Ref<Collider> other) {
  if (!isBulletOverride) return;
  Layer layer = other->GetLayer();
  Layer foes = isBulletPlayer ? StringHelper::LAYER_ENEMY : StringHelper::LAYER_PLAYER;
  Ref<IHeath> victim = layer == foes ? other->Get<IHeath>() : nullptr;
  if (victim) victim->TakeDamage(damage, false);
  if (victim || layer == StringHelper::DEAD_ZONE_LAYER) SimplePool::Despawn(this);
}
