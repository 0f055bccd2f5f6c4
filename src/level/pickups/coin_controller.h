#pragma once

#include "platform/engine.h"

/// A loose coin. It is thrown out as it spawns, and counts towards what the level pays when it is won.
class CoinController : public Component {
 public:
  Ref<Animator> coinAnimator;
  Ref<CircleCollider> circleCollider;
  float _timeToStop = 6;  // seconds that it lasts
  float coinReward = 1;

  /// Counts it at once, and pulls it into the ship.
  void MoveToPlayer(Ref<Node> player);

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override;

  Routine FlyTo(Ref<Node> player);
};
