#pragma once

#include "player/projectiles/damage.h"
#include "player/projectiles/movement.h"

/// What else a projectile does when it dies.
class IAction : public Record {
 public:
  virtual void DoAction(Ref<Node> caller, bool isClone) = 0;
};

/// A pooled shot of the player's. Its weapon gives it a movement, a damage type and an action at every launch.
class BaseProjectileBehaviour : public Component {
 public:
  LayerMask effectLayers;    // what it hits
  Optional<Node> effectPos;  // where the kill effect shows
  Ref<SpriteRenderer> renderer;
  Ref<BoxCollider> boxCollider;
  Optional<Template> killEffect;  // unless the weapon brings its own

  float Damage = 0;
  float lifeTime = -1;  // seconds; below 0 it lasts until it leaves the screen
  bool isPiercing = false;
  bool isClone = false;  // a partner's, which hurts nothing, not even with a blast

  void SetMovement(Owned<IMovement> movement) { _movementType = std::move(movement); }
  const Owned<IMovement>& GetMovement() const { return _movementType; }
  /// Swaps the weapon's movement for a copy, whose clock and target are this projectile's alone.
  template <class Movement>
  Movement& OwnMovement() {
    _movementType = _movementType.Clone();
    return dynamic_cast<Movement&>(*_movementType);
  }
  void SetDamageType(Owned<IDamage> damageType) { _damageType = std::move(damageType); }
  void SetActionType(Owned<IAction> actionType) { _actionType = std::move(actionType); }
  // For these two, none brings back the template's own.
  void SetKillEffect(Template effect) { killEffect = effect ? effect : _defaultKillEffect; }
  void SetSprite(Ref<Sprite> sprite) { renderer->sprite = sprite ? sprite : _defaultSprite; }
  // As multiples of the template's.
  void SetBoxSize(float size) { boxCollider->SetSize(_defaultBoxSize * size); }
  void SetBulletSize(float size) { Child(0)->SetLocalScale(_defaultBulletSize * size); }
  float TimerSinceLaunch() const { return timerSinceLaunch; }

 protected:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;  // follows the frame: it moves, and its age is counted with it
  void OnTriggerEnter(Ref<Collider> other) override;
  virtual bool CheckRenderVisible() const { return renderer->IsVisible(); }
  /// What the next hit deals.
  virtual float HitDamage() const { return Damage; }
  /// At a hit and when its time is up.
  virtual void OnDeath();
  virtual void SpawnKillEffect(Vec3 position);

  Owned<IMovement> _movementType;
  Owned<IDamage> _damageType;
  Owned<IAction> _actionType;

 private:
  float timerSinceLaunch = 0;
  Ref<Sprite> _defaultSprite;
  Template _defaultKillEffect;
  Vec2 _defaultBoxSize{0};
  Vec3 _defaultBulletSize{0};
};
