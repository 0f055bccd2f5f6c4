#pragma once

#include "platform/engine.h"

/// Hurts what a bullet has touched, if that is on one of its layers. Gives whether the bullet is spent:
/// a shield spends it unhurt, and what cannot be hurt lets it pass.
bool Strike(Ref<Collider> touched, LayerMask layers, float damage);

/// A bullet's picture, hit and end. It flies by itself, or a `TrelBullet` beside it moves it.
class BaseBullet : public Component {
 public:
  float Dam = 10;
  LayerMask bulletEffectLayers;
  bool AutoMove = false;  // never while `AutoKillOnTime` counts
  float Speed = 1;        // units a second
  Vec3 Direction{0};
  bool facesDirection = false;  // for a long picture that moves itself
  bool AutoKillOnTime = false;
  float AutoKillTime = 3;   // seconds
  bool KillWhenOut = true;  // of view
  Optional<Template> KillEffect;
  bool spriteChangable = false;
  bool PlaySoundOnStart = false;
  Optional<AudioClip> auOnStart;
  bool ActiveAllChildOnEnable = false;
  std::vector<Ref<Node>> tran2Ac;

  virtual void Ini(Vec3 direct, Ref<SceneObject> target) { Direction = direct; }
  /// Shows `KillEffect` and goes back to the pool.
  virtual void OnDeath();
  Ref<SpriteRenderer> MySr() const { return _sr; }
  void SetSprite(Ref<Sprite> sprite);
  void ResetSprite();

  void OnCreate() override;
  void OnEnable() override;
  void OnBecameInvisible() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void Validate(Validator& validator) const override;

 private:
  Routine Live();

  Ref<SpriteRenderer> _sr;
  Ref<Sprite> _defaultSprite;
};
