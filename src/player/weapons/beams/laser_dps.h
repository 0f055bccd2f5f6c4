#pragma once

#include "player/weapons/beams/base_lazer_behaviour.h"

/// The beam of a wingman's laser volley. Each time it is shown it first runs out to the edge of the screen.
class LaserDPS : public BaseLazerBehaviour {
 public:
  int isUp = 1;            // -1 fires downwards
  float speedAppear = 50;  // units a second

 private:
  enum class StateLaser { Appear, Shoot };

  void Validate(Validator& validator) const override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override { OnTriggerStay(other); }
  Vec2 LocalDirection() const override { return {0, isUp}; }
  void HitCheck(Ref<Collider> other) override;
  void AppearLaser();

  StateLaser stateLaser = StateLaser::Appear;
  float shown = 0;  // its drawn length while it appears
};
