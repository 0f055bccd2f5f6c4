#pragma once

#include "enemies/guns/boss_custom_shoot.h"

/// A laser straight down that swells to its full width in half a second and shrinks as it stops. Its box does the
/// harm, by the ship's own rules for what it touches. What fires it shows the warning.
class LazerCustomShoot : public BossCustomShoot {
 public:
  Vec2 startSize{0.1f, 15};            // width and length at rest
  Vec2 maxSize{1, 15};                 // while firing
  float colliderWidthMultiper = 0.2f;  // the box's share of the line's width
  Ref<BoxCollider> _collider;
  Ref<LineRenderer> _line;

  void Shoot() override;
  void StopShoot() override;
  void StopShootImmediately() override { ResetLazer(); }

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void ResetLazer();
  void SetLazerSize(Vec2 size);
  void TweenSize(Vec2 to, Action then = {});

  float lineWidth_ = 0;  // the line's own, times the size's width
  Vec2 _currentSize{0};
};
