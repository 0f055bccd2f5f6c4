// The skills of boss 29. Each reads the boss's mode as it begins, and scales itself by it.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/states/trel_shoot_states.h"
#include "level/waves/path_data.h"

class Boss29Script;
class Boss29_3HandMovement;
class TrelRandomShot;
class TrelLinearLockOnShot;

/// Patterns, while it cannot be hurt.
class Boss29_Skill0 : public BossTrelShoot {
 public:
  void OnEnter() override;

 protected:
  void StartAttack() override;
  void StopAttack() override;
};

/// A spray half a second after its animation, and it cannot be hurt for the whole skill. It ends by its time.
class Boss29_Skill0_new : public BossTrelShoot {
 public:
  Ref<Boss29Script> boss29;
  Ref<TrelRandomShot> trelShoot;
  bool isFirst = false;  // its first animation has ended

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Spray();
};

/// From (0, 3) it pours streams of bullets down two curved lanes, and a third in mode 3.
class Boss29_Skill1 : public BaseBossShootStateA {
 public:
  Ref<Boss29Script> boss29;
  Ref<Node> skill1;  // shown while it runs
  std::string animSecond;
  Template bullet;
  Vec3 pos{0};
  float timeBetweenShot = 0.1f;  // seconds
  int numBullet = 25;
  std::vector<MovePath> pathLeft, pathRight;
  float speedBullet = 2.5f;  // seconds along a lane
  Optional<AudioClip> audioShoot;

  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;

 private:
  Routine Streams();
};

/// It flies its path while two clones fly theirs and fire; it ends when the field is clear.
class Boss29_Skill2 : public BaseBossAttackState {
 public:
  Ref<Boss29Script> boss29;
  std::string animThird;
  bool isFirst = true;
  bool checkBossDie = false;
  Template bossClone;
  int bossCloneScore = 2000;
  int bossCloneHealth1 = 300, bossCloneHealth2 = 300;
  float delayBeginAnimAttack = 0;  // seconds
  MovePath movePath;
  PathData pathBoss1, pathBoss2;
  std::vector<CustomAttackConfigB> listCustomAttackConfigB;
  float maxTimeRandomAtk = 0.5f;  // seconds

  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  /// The clones, the guns, and the wait for the field to clear.
  Routine Clones();
  bool FieldIsClear() const;
};

/// It flies to (0, 3) and sends out its arm for its strikes, and takes it back once they are over.
class Boss29_Skill3 : public BaseBossAttackState {
 public:
  Ref<Node> tfShoot;  // where the arm is held
  Ref<Boss29_3HandMovement> objHand;
  std::string animSecond, animThird;
  bool isFirst = false, isSecond = false, isThird = false, isDone = false;  // the steps, for whoever looks

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  Routine Arm();
};

/// Its hand fades out while aimed emitters fire three volleys, moving between them; it cannot be hurt meanwhile.
class Boss29_Skill4 : public BaseBossAttackState {
 public:
  Ref<Boss29Script> boss29;
  std::vector<Ref<TrelLinearLockOnShot>> lstTerlShoot;
  float timeDelayPerShoot = 0.2f;  // seconds
  Ref<Skeleton> skeHand;
  std::string animSecond, animThird;
  int animCount = 0;  // 0 entered, 1 firing, 2 done, 3 ended

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  Routine Dance();
  Routine Volley();
};

/// From (0, 2.5) its patterns, and a moment later two guns. It ends by its time, which the mode sets.
class Boss29_Skill5 : public BossTrelShoot {
 public:
  Ref<Boss29Script> boss29;
  std::vector<CustomAttackConfigA> customAttackA;  // two guns
  std::string animSecond;
  bool isSetAnim2 = false;  // its wind-up has ended

  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;
  void StopAttack() override;

 private:
  Routine Blaze();

  Scope guns_;  // the attack's: both guns' delays, and their silence at its end
};
