#pragma once

#include "platform/engine.h"

class IHeath;

/// A beam along its node's up. Every frame it measures how far it reaches and draws itself that long; it hurts what
/// its box touches, in ticks.
class BaseLazerBehaviour : public Component {
 public:
  Ref<LineRenderer> line;           // local, and on the beam's own node
  Optional<BoxCollider> _collider;  // kept as long as the beam
  LayerMask layermask;              // what stops it
  float offsetRange = 1;            // how far it is drawn past its measured end
  float speed = 0.5f;               // how much further it may reach a frame later
  float speedAnimLaser = 0;         // how fast its picture runs outwards, in copies a second
  float damage = 0;                 // of one tick
  float tickRate = 0.5f;            // seconds between ticks, times `Context::firerate`
  bool isPiercing = false;          // nothing shortens it, and a tick hurts all that its box touches
  Optional<Node> head;              // shown where it is stopped
  Optional<Node> muzzle;            // shown while it is on
  Optional<Template> hitParticle;

  /// Sets its width.
  void Resize(float size);
  virtual void ActiveLaze(bool isActive);

 protected:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnTriggerStay(Ref<Collider> other) override;

  /// Along which it runs, in its own frame.
  virtual Vec2 LocalDirection() const { return {0, 1}; }
  /// To the edge of the screen that it points at.
  virtual float MaxRange() const;
  virtual float Range() const { return std::min(MaxRange(), _currentTip); }
  /// Every frame, with what its ray met.
  virtual void InteractHitObject(const RayHit& hit) {}
  virtual void UpdateObjectTexture();
  virtual void UpdateObjectBoxCollider(float range);
  /// For each thing in its box.
  virtual void HitCheck(Ref<Collider> other);

  RayHit Cast(float length) const;
  void DrawTo(float length);
  /// The rest of a frame's work, once it is known to be `length` long.
  void Settle(float length, const RayHit& hit);
  /// True once a tick; it starts the wait for the next.
  bool TakeTick();
  /// Spends a due tick on something in its box. False when there was none, or it cannot be hurt.
  bool DealDamage(Ref<Collider> other);

  float _currentTip = 0;  // the longest that it may be this frame
  float _timeSinceLastShoot = 0;

 private:
  Vec2 Direction() const { return Rotation() * ToVec3(LocalDirection()); }

  bool isTickDamage = false;
};
