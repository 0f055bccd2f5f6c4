#pragma once

#include "player/wingmen/bullets/base_bullet_not_trel.h"

/// The area of the electron beam. It hurts one enemy inside it at each tick, or at once when another has left.
class ElectronPiercedBullet : public Component {
 public:
  Optional<Template> hit;
  float timeCountDown = 0.5f;  // seconds
  float damage = 0;

 private:
  void OnTriggerStay(Ref<Collider> other) override;
  void OnTriggerExit(Ref<Collider>) override { pause.Clear(); }

  HitPause pause;
};
