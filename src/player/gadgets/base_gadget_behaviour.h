#pragma once

#include "player/gadgets/contact_damager.h"

/// A pooled object that a supporter sets out for a while.
class BaseGadgetBehaviour : public ContactDamager {
 public:
  // Set by its weapon.
  float lifeTime = -1;  // seconds; at 0 or below it lasts until the weapon takes it back
  Ref<Node> target;     // what the weapon was armed on

 protected:
  void Validate(Validator& validator) const override;
  virtual void OnInit() {}
  virtual void OnUpdateStep() {}
  void Die();
  /// Infinite without a limit.
  float LifeLeft() const { return lifeTime > 0 ? lifeTime + _timerSinceLaunch - Time::Now() : INFINITY; }
  /// White, but for the last 3 seconds of its life, when it runs through the gradient twice a second.
  Color BlinkColor(const Gradient& gradient) const;
  static void GrowIn(Ref<Node> part);
  /// For ever, from upright; `degrees` every `seconds`.
  static void Spin(Ref<Node> part, float degrees, float seconds);

 private:
  void OnEnable() override;
  void OnUpdate() override;

  float _timerSinceLaunch = 0;
};

class BaseFollowerBehaviour : public BaseGadgetBehaviour {
 public:
  Vec3 offsetPosition{0};

 protected:
  void OnUpdateStep() override;
};
