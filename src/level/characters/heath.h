#pragma once

/// Anything that can be hurt. Shots, beams and blasts find this on what they touch; they never touch hit points.
class IHeath {
 public:
  /// A direct hit lands even while the target refuses damage.
  virtual void TakeDamage(float dame, bool directDam) = 0;
  virtual void TakeDamageDPS(float damage, float perSeconds, bool isTakeDamage) {}
  /// A burn: `damage` every `perSeconds`, for about a second less than `timeEffect`.
  virtual void TakeDamageLava(float damage, float perSeconds, float timeEffect) {}
  /// A stun of so many seconds.
  virtual void TakeDamageMindBlow(float timeEffect) {}

 protected:
  ~IHeath() = default;
};
