// The attacks of boss 27: it goes to a point of its own, and its skill objects come out of hiding to fight with it.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/states/base_boss_state.h"
#include "bosses/framework/states/with_guns.h"
#include "level/waves/path_data.h"

class BaseEnemy;
class Boss27SkillObjects;

/// Goes to `attackPos`, and after its time idles and attacks again. The clock runs from the entry, through the move.
class BaseBoss27AttackStateA : public BaseBossAttackState {
 public:
  bool randomAttackTime = false;
  float attackTime = 0, maxAttackTime = 0;  // seconds
  bool attackAtFixedPos = true;
  Vec2 attackPos{0};
  float moveSpeed = 0;  // units a second
  Ref<Boss27SkillObjects> skillObjectController;

  float _currentAttackTime = 0;  // seconds left
  bool isAttacking = false, isMoveComplete = false;

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 protected:
  /// Once it stands at its point, and at least a second after the entry.
  Routine WhenInPlace();

 private:
  Routine CountDown();

  Task clock_;
};

/// Brings its skill objects out before it attacks. A short attack time may end it before then.
class BaseBoss27AttackState : public BaseBoss27AttackStateA {
 public:
  std::vector<Ref<Skeleton>> listSkillObject;
  std::vector<Vec2> listSkillObjectPos;  // where the controller's skill objects go; none stay hidden

  void OnEnter() override;

 protected:
  virtual void StartAttack() {}
  virtual void StopAttack() {}
  Task attack_;

 private:
  Routine Prepare();
};

/// Guns, while a random skill object strikes every second.
class Boss27AttackState1 : public WithGuns<BaseBoss27AttackState> {
 public:
  Optional<AudioClip> audioAttack;

  void Validate(Validator& validator) const override;

 protected:
  void StartAttack() override;

 private:
  Routine Strike();
};

/// Guns, while skill objects 3 and 9 play their attack.
class Boss27AttackState2 : public WithGuns<BaseBoss27AttackState> {
 public:
  Optional<AudioClip> audioBegin;

  void Validate(Validator& validator) const override;

 protected:
  void StartAttack() override;
  void StopAttack() override;
};

/// The skill objects ride on the bones of a skeleton of their own.
class Boss27AttackState4 : public BaseBoss27AttackStateA {
 public:
  Ref<Skeleton> skeletonAttack;
  std::vector<Ref<Node>> listBoneFollow;  // bone i carries skill object i
  bool isReadyAttack = false;

  void OnEnter() override;
  void OnUpdate() override;  // follows the frame: the skills ride their bones
  void Validate(Validator& validator) const override;

 private:
  Routine Ride();

  Task ride_;
};

/// A stream of escorts out of its middle along its paths, which fire at random.
class Boss27AttackState6 : public BaseBoss27AttackState {
 public:
  int numberEnemy = 0;
  TemplateOf<BaseEnemy> prefabEnemy;
  float enemyMultiHP = 5;
  float enemyMoveSpeed = 3.5f;  // units a second along its path
  float delayPerSpawn = 0.2f;   // seconds
  std::vector<PathData> listPath;
  Optional<AudioClip> audioEnemySpawn;

  std::vector<Ref<BaseEnemy>> _listEnemy;  // made once, and waiting in their pool

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 protected:
  void StartAttack() override;

 private:
  Routine Launch();
  Routine Fire();
  void LaunchOne(Ref<BaseEnemy> escort, bool flip);

  Task fire_;
};
