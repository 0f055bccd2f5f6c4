// The attacks that a skeletal special enemy plugs in. Each lives inside the enemy's template, one to a copy.
#pragma once

#include "platform/engine.h"

class BaseEnemy;
class BossCustomShoot;
class CustomShootBullet;
class SpecialEnemyTypeA;

/// What a special enemy does when its formation tells it to shoot.
class BaseSpecialEnemyAttackController : public Record {
 public:
  Ref<SpecialEnemyTypeA> controller;

  /// At every start. Hears the enemy's animations, once however often it is started.
  virtual void Init(Ref<SpecialEnemyTypeA> enemy);
  virtual void OnUpdate() {}
  virtual void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) {}
  virtual void OnAnimationComplete(Ref<TrackEntry> entry) {}
  virtual void OnLoadData(Ref<SpecialEnemyTypeA> enemy) = 0;
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;
  /// For the content check: the animations and events that it needs of the enemy's skeleton.
  virtual void CheckNames(const SkeletonData& skeleton, Validator& validator) const {}

 protected:
  Ref<Skeleton> EnemySkeleton() const;
  /// Plays a one-shot on track 0 and goes back to idling 0.5 s after it began.
  void PlayOnce(const std::string& animation, const std::string& idle) const;
  static void Need(const SkeletonData& skeleton, Validator& validator, const std::string& animation);
  /// The bullet template is shared, so guns that share one fire at the speed of the enemy loaded last.
  static void SetSpeed(const std::vector<Ref<CustomShootBullet>>& guns, float speed);
  static void FireOnce(const std::vector<Ref<CustomShootBullet>>& guns);
  static void Stop(const std::vector<Ref<CustomShootBullet>>& guns);
};

/// Guns that fire at the enemy's own bullet speed.
class BaseSpecialEnemyCustomShoot : public BaseSpecialEnemyAttackController {
 public:
  std::vector<Ref<CustomShootBullet>> listCustomShoot;

  void OnLoadData(Ref<SpecialEnemyTypeA> enemy) override;
  void StopAttack() override;
};

/// Every gun fires one volley, with an attack animation if it has one.
class SpecialEnemyCustomShoot : public BaseSpecialEnemyCustomShoot {
 public:
  bool isAnimation = false;
  std::string animIdle, animAttack;

  void Attack() override;
  void CheckNames(const SkeletonData& skeleton, Validator& validator) const override;
};

/// Two sides that take turns, A first, each with its own animation and guns.
class SpecialEnemyCustomShootTypeA : public BaseSpecialEnemyAttackController {
 public:
  std::string animIdle, animAttackA, animAttackB;
  std::vector<Ref<CustomShootBullet>> listCustomShootA, listCustomShootB;
  bool swapAttack = false;  // true once side A has fired last

  void OnLoadData(Ref<SpecialEnemyTypeA> enemy) override;
  void Attack() override;
  void StopAttack() override;
  void CheckNames(const SkeletonData& skeleton, Validator& validator) const override;
};

/// The guns fire at a named event of the attack animation.
class SpecialEnemyCustomShootTypeB : public BaseSpecialEnemyCustomShoot {
 public:
  std::string animIdle, eventAttack, animAttack;
  float animSpeed = 1;
  int attackAnimLayer = 0;
  float endAttackAnimMix = 0.5f;  // seconds

  void Attack() override;
  void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) override;
  void CheckNames(const SkeletonData& skeleton, Validator& validator) const override;
};

/// Opens two emitters and a spinning beam between them, which stays on for the rest of the enemy's life.
class SpecialEnemyCustomShootLazer : public BaseSpecialEnemyAttackController {
 public:
  std::string animAttack;
  float animSpeed = 1;
  int attackAnimLayer = 0;
  Ref<Node> tfLeft, tfRight;
  Ref<LineRenderer> lazer;
  Ref<BoxCollider> boxLazer;
  float sizeLaze = 0.3f;   // units
  Ref<BaseEnemy> tfEnemy;  // its first child is what spins

  void OnLoadData(Ref<SpecialEnemyTypeA>) override {}
  void Attack() override;
  void StopAttack() override {}
  void CheckNames(const SkeletonData& skeleton, Validator& validator) const override;

 private:
  void BeamOn();
};

/// Starts and stops guns of the kind that bosses use.
class SpecialEnemyBaseBossShoot : public BaseSpecialEnemyAttackController {
 public:
  std::vector<Ref<BossCustomShoot>> listCustomShoot;

  void OnLoadData(Ref<SpecialEnemyTypeA>) override {}
  void Attack() override;
  void StopAttack() override;
};
