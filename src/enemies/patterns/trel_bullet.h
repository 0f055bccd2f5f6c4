#pragma once

#include "enemies/patterns/trel_util.h"

class BaseBullet;

/// How a bullet leaves the straight line. Homing comes before weaving.
struct Steering {
  bool homing = false;
  bool wave = false;
  float homingAngleSpeed = 0;  // degrees a second
  float waveSpeed = 0;         // hundredths of a radian a frame
  float waveRangeSize = 0;     // degrees from side to side
  Ref<SceneObject> homingTarget = nullptr;
};

/// Moves a bullet of a pattern.
class TrelBullet : public Component {
 public:
  struct Flight {
    float speed = 0, angle = 0;
    float accelSpeed = 0, accelTurn = 0;  // gained each second
    float pauseTime = 0, resumeTime = 0;  // it stands still between these ages
    AXIS axisMove = AXIS::X_AND_Y;
    Steering steering{};
  };

  /// Takes its first step at once. Ignored while it flies.
  void Shot(const Flight& flight, bool isBulletPlayer, float damage);
  /// Goes back to the pool at this age, unless it has by then.
  void ReleaseAt(float seconds) { releaseAge_ = seconds; }
  /// None on a bullet without one.
  Ref<BaseBullet> baseBullet();

  void OnUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  /// The parts of a step that a plain bullet, flying straight at a steady speed, skips.
  enum Extra : uint8_t { kPauses = 1, kSteers = 2, kSpeedsUp = 4, kAlongZ = 8 };

  void Step(float seconds);
  void Steer(float seconds);
  void Face(float angle);

  // What a plain bullet's every frame reads lies in the cache line that starts the component, so that thousands of
  // them cost the update pass one line each. The rest of the flight waits in `flight_`.
  bool _Shooting = false;
  uint8_t extras_ = 0;
  float age_ = 0, releaseAge_ = kNever;
  float speed_ = 0;  // now; `flight_.speed` is the launch speed
  Vec2 heading_{0};  // x and y, or x and z along the ground

 public:
  bool isBulletOverride = false;  // it deals `damage` itself, in place of a `BaseBullet`
  bool isBulletPlayer = false;
  float damage = 0;

 private:
  Flight flight_;
  int frames_ = 0;
  Ref<BaseBullet> baseBullet_;
};
