#pragma once

#include "level/characters/heath.h"
#include "platform/engine.h"

/// A second base for things that can be hit and die, lighter than `BaseCharacter`: it keeps no hit points of its
/// own, and burns and stuns pass it by.
class BaseActor : public Component, public IHeath {
 public:
  Optional<AudioClip> Sound_OnDead;
  Optional<Template> DeadEffect;
  bool canTakeDamage = true;
  Optional<Node> shootPoint;  // read it through `ShootPoint`

  /// The muzzle; the actor itself when it has none.
  Ref<Node> ShootPoint() const { return shootPoint ? Ref<Node>(shootPoint) : GetNode(); }

  virtual void PlaySound(Ref<AudioClip>) {}
  void TakeDamage(float dame, bool directDam) override = 0;
  virtual void OnDeath() = 0;
};
