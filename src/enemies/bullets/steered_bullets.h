// Gun bullets that change course, spin, fade or show late by themselves.
#pragma once

#include "data/fixed_area.h"
#include "enemies/bullets/base_bullet_custom.h"

class BaseCharacter;

/// Steers toward the ship. It is also the body of a chasing enemy, which it holds still while that is stunned.
class ChaseBulletCustom : public BaseBulletCustom {
 public:
  float turnSpeed = 100;    // degrees a second
  Optional<Node> tfRotate;  // what shows the heading; the bullet itself unless set
  bool lookAtDirectMove = true;
  float delayChase = 0;                 // seconds before it starts to steer
  float chaseTime = 0;                  // seconds that it steers; 0 is for ever
  bool straightMoveOnChaseEnd = false;  // or it ends when the chase does
  Vec3 moveDirection{0, -1, 0};
  Optional<Node> tartget;              // the ship, unless set
  Optional<BaseCharacter> enemyChase;  // the chasing enemy that it moves

  void Shoot(Vec3 direct) override;
  /// Turns towards the target while it steers.
  virtual void Chase();
  virtual void Move();

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: it steers towards its target while its pursuit lets it
  bool MayMove() const;
  /// Straight on for its delay, then steering for its chase time, or for ever without one.
  Routine Pursue();

  float currentDelay_ = 0, currentChase_ = 0;  // seconds left of each
  bool steering_ = false;
  Task pursuit_;
  float heading_ = 0;  // degrees counter-clockwise from up
};

/// Bounces off the edges of an area for a while, and then flies out of it.
class BulletBounceInArea : public BaseBulletCustom {
 public:
  float bounceTime = 1;  // seconds
  FixedArea fixedArea;

  void Shoot(Vec3 direct) override;

 private:
  Routine Bounce();
  void TurnAtEdges();

  float currentBounceTime_ = 0;
  Task bouncing_;
};

/// Fades out and ends a while after it is fired, wherever it is.
class SoccerBullet : public BaseBulletCustom {
 public:
  Ref<SpriteRenderer> sprRenderer;
  float cullTime = 5;  // seconds
  float currentCullTime = 0;
  float fadeoutTime = 0.5f;
  bool isFadeOut = false;

  void Shoot(Vec3 direct) override;

 private:
  Routine FadeOut();

  Tween tweenerFadeOut;
  Task fading_;
};

/// Tumbles as it flies.
class RandomRotateBullet : public BaseBulletCustom {
 public:
  float minTorque = 100, maxTorque = 300;

  void Shoot(Vec3 direct) override;
};

/// Shows itself only once it has flown for a moment, so that it seems to come out of its gun.
class BulletEnableByTime : public BaseBulletCustom {
 public:
  Ref<SpriteRenderer> spriteRendere;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Task pending_;
};

/// Shows one of its shapes, drawn afresh each time it is fired.
class PendrowBullet : public BaseBulletCustom {
 public:
  std::vector<Ref<Node>> pendrowObj;

  void Validate(Validator& validator) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> random_;
};

/// A wall of falling blocks, whole again each time it is fired.
class PendrowController : public BaseBulletCustom {
 public:
  std::vector<Ref<Node>> child;

 private:
  void OnEnable() override;
};
