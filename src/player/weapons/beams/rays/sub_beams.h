// The beams of the sub weapons. Both rest while their ship holds its fire.
#pragma once

#include "player/weapons/beams/rays/ray_beams.h"

/// Fires for a while and rests for a while. A firing opens with two lines that close on the beam's path, and it hurts
/// from the start of that.
class LazerLightningSub : public RayBeam {
 public:
  float timeShoot = 7, timeLife = 1.5f;    // see `SubLazeCannon`
  std::vector<Ref<LineRenderer>> arrLine;  // the two lines, left and right

  void ActiveLaze(bool isActive) override;

 private:
  void Validate(Validator& validator) const override;
  void OnUpdate() override;
  void ShowCharge(float seconds);

  float _timeShoot = -INFINITY;  // when the last firing began
};

/// Lightning that shows for half a second after each tick.
class LightningSub : public RayBeam {
  void OnUpdate() override;  // follows the frame: the bolt is laid along its ray while it shows
  void OnTick() override { timeActive = 0; }

  float timeActive = 0;  // seconds since the last tick
};
