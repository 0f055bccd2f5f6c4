#pragma once

#include "level/patterns/trel_util.h"
#include "platform/base/gaps.h"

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

/// Moves a bullet of a pattern. All that fly are moved by one walk a frame, after the updates, over a list of their
/// flights in the order the bullets were made: a plain bullet, flying straight at a steady speed, costs that walk its
/// entry and its node's first cache line, and never a look at the component.
class TrelBullet : public Component {
 public:
  struct Flight {
    float speed = 0, angle = 0;
    float accelSpeed = 0, accelTurn = 0;  // gained each second
    float pauseTime = 0, resumeTime = 0;  // it stands still between these ages
    AXIS axisMove = AXIS::X_AND_Y;
    Steering steering{};
  };

  /// Takes its first step at once, and the next in the next frame. Ignored while it flies.
  void Shot(const Flight& flight, bool isBulletPlayer, float damage);
  /// Goes back to the pool at this age, unless it has by then.
  void ReleaseAt(float seconds);
  /// None on a bullet without one.
  Ref<BaseBullet> baseBullet();
  /// Its entry in the walk's list, while it flies.
  struct Flying;

  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override;

 private:
  static constexpr float kNever = std::numeric_limits<float>::infinity();
  /// The parts of a step that a plain bullet skips.
  enum Extra : uint8_t { kPauses = 1, kSteers = 2, kSpeedsUp = 4, kAlongZ = 8 };
  /// Shot before this frame's walk, which leaves it, as it has taken this frame's step.
  static constexpr uint8_t kJustShot = 16;

  static void FlyAll(float seconds);
  static Routine Fly();
  Flying& InFlight() const;
  void Step(Flying& flying, float seconds);
  void Steer(Flying& flying, float seconds);
  void Face(Flying& flying, float angle);

  bool _Shooting = false;
  uint32_t place_ = kNoPlace;  // of its flight in the list
  float releaseAge_ = kNever;  // for a shot to come; its flight holds that of a shot in the air

 public:
  bool isBulletOverride = false;  // it deals `damage` itself, in place of a `BaseBullet`
  bool isBulletPlayer = false;
  float damage = 0;

 private:
  Flight flight_;
  int frames_ = 0;
  Ref<BaseBullet> baseBullet_;
};
