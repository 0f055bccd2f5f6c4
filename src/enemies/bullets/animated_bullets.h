// Gun bullets that a skeleton drives: tentacles that rise, eggs that hatch, and bullets that hatch and then fire
// themselves. Each step waits for its animation to end.
#pragma once

#include "enemies/bullets/base_bullet_custom.h"

class BaseEnemy;

ENUM(AttackState, None, Appear, Attack, KeepAttack, Despawn);

/// Rises from where it is fired, lashes upwards for a while and sinks back.
class TentacleBullet : public BaseBulletCustom {
 public:
  float attackTime = 2;  // seconds that it stays up
  float animAppearSpeed = 1, animAttackSpeed = 1;
  Ref<Skeleton> skeletonAnimation;
  std::string appear = "appear", attack = "attack", keepAttack = "keepAttack", despawn = "despawn";
  Vec2 boxSizeYTweenValue{0.1f, 1};  // the trigger's height when down and when up
  Ref<BoxCollider> boxCollider2D;
  AttackState currentState = AttackState::None;
  float currentAttackTime = 0;

  void Shoot(Vec3 direct) override;
  void SetState(AttackState state);

  void Validate(Validator& validator) const override;

 private:
  void OnFirstFrame() override;
  Routine KeepAttacking();
  void OnAnimationComplete(Ref<TrackEntry> entry);
  /// The trigger grows up from the tentacle's root.
  void SetHeight(float height);
  void Resize(float from, float to, float seconds);

  Tween resizeTween;
  Task keeping_;  // the attack held for `attackTime`
};

/// Drifts down to near the bottom of the screen and hatches an enemy that roams until it is shot.
class BulletEgg : public BaseBulletCustom {
 public:
  Ref<Skeleton> skeletonAnimation;
  std::string animFly = "fly", animBreak = "break";
  float moveSpeed = 2;     // units a second
  float hatChingTime = 1;  // seconds on the ground before it hatches
  std::vector<TemplateOf<BaseEnemy>> prefabEnemy_BR2;
  float enemyMultiHP = 20;
  int percentChasePlayer = 5;  // the chance that each flight of the hatchling is at the ship
  float offsetY = 2;           // of its landing above the bottom of the view

  void Shoot(Vec3 direct) override;

  void Validate(Validator& validator) const override;

 private:
  void OnFirstFrame() override;
  Routine Crack();
  void OnAnimationComplete(Ref<TrackEntry> entry);
  void Hatch();

  float hatching_ = 0;
};

/// Hatches where it was left, waits, and then fires itself at the ship.
class CockBullet : public Component {
 public:
  Ref<Skeleton> _animView;
  std::string first = "hatch", second = "idle";
  float bulletSpeed = 4;  // units a second, once it fires itself
  bool onlyPlayAnimation = false;
  Ref<BaseBulletCustom> baseBulletCustom;
  float timer = 0.5f;  // seconds between hatching and firing
  Ref<Collider> collider2D;
  Optional<AudioClip> audioShoot;

  void Validate(Validator& validator) const override;

 private:
  void OnEnable() override { Start(Hatch()); }
  void OnDisable() override;
  Routine Hatch();
};

/// Swells where it was left, bobs for a while and then drops.
class BubbleBall : public Component {
 public:
  Ref<Skeleton> _view;
  std::string stateFirst = "swell", stateSecond = "bob";
  Ref<BaseBulletCustom> baseBulletCustom;
  Optional<AudioClip> audioShoot;

  void Validate(Validator& validator) const override;

 private:
  void OnEnable() override { Start(Swell()); }
  void OnDisable() override;
  Routine Swell();
};
