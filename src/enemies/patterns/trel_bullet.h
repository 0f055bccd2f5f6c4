#pragma once

#include "enemies/patterns/trel_util.h"

class BaseBullet;

/// How a bullet leaves the straight line. Homing comes before weaving.
struct Steering {
  // The two switches first, so that a bullet that neither homes nor waves reads no further.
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

  bool isBulletOverride = false;  // it deals `damage` itself, in place of a `BaseBullet`
  bool isBulletPlayer = false;
  float damage = 0;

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

  void Step(float seconds);
  void Face(float angle);

  bool _Shooting = false;
  float age_ = 0, releaseAge_ = kNever;
  Vec3 heading_{0};
  Flight flight_;
  int frames_ = 0;
  Ref<BaseBullet> baseBullet_;
};
