#pragma once

#include "platform/engine.h"

class IHeath;

/// True so many times in a hundred.
inline bool RollPercent(float percent) { return percent >= static_cast<float>(Random::Range(1, 101)); }

/// A wingman's bullet: it flies straight, and is spent on the first enemy that it touches.
class BaseBulletNotTrel : public Component {
 public:
  float damage = 0;
  Optional<Template> hit;  // the effect
  Optional<Node> posHit;   // where that shows; otherwise at the bullet
  Optional<Node> body;     // its picture, which is turned to point the way

  /// The angle is in degrees clockwise from straight up.
  void Launch(float angleMove, float speedBullet);
  void LaunchAlong(Vec3 direction, float speedBullet);

 protected:
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnDisable() override { isCanMove = false; }
  virtual void MoveHandle() { Move(vectorMove * (speedMove * Time::Delta())); }
  virtual void Strike(Ref<SceneObject> enemy, IHeath& health);
  /// Strikes it, if it is an enemy that can be hurt.
  void Touch(Ref<SceneObject> other);
  void ShowHit() const;

  bool isCanMove = false;
  Vec3 vectorMove{0, 1, 0};
  float speedMove = 0;  // units a second
};

/// Lets a blade or a beam hit once in a while, whichever enemy it is.
class HitPause {
 public:
  /// Whether it may hit now. If so, it may not again for so long.
  bool TryHit(float seconds) {
    if (Time::Now() < until_) return false;
    until_ = Time::Now() + seconds;
    return true;
  }
  void Clear() { until_ = 0; }

 private:
  float until_ = 0;  // the game time from which it may hit again
};
