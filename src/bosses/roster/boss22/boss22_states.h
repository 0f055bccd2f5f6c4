// The bee-man boss and its attacks. Each attack is one routine, from its wind-up to its hand-over to idling.
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/framework/states/custom_shoot_states.h"
#include "bosses/framework/states/trel_shoot_states.h"
#include "core/helpers/zelk.h"

class Boss22Bullet1;
class Boss22Bullet6;
class Boss22Lazer;
class CustomShootBullet;
class EnemySpawnByBossA;
class TrelBaseShot;

/// Never plays its last attack twice running: the second time, attack 3 comes instead.
class Boss22BeeMan : public BaseBossFSM {
 public:
  int temp = 0;  // the attack before

  void CallActionAttack() override;
  void Validate(Validator& validator) const override;
};

/// An attack for which the boss halts and plays its attack animation once, while a routine does the rest.
class Boss22Attack : public BaseBossAttackState {
 protected:
  void Begin(Routine attack);
};

/// A sting grows on each of its slots, and then they are fired one by one.
class Boss22AttackPhase1 : public Boss22Attack {
 public:
  TemplateOf<Boss22Bullet1> prefabBullet;
  std::vector<Ref<Boss22Bullet1>> listBullet;  // the slots
  Optional<AudioClip> audioShoot, audioSpawn;
  std::vector<Ref<Boss22Bullet1>> listBulletTemp;

  void OnEnter() override;

 private:
  Routine Volley();
};

/// Throws mines at random points.
class Boss22AttackPhase6 : public Boss22Attack {
 public:
  int bulletNumber = 3;
  float bulletDelay = 0;  // seconds between mines
  TemplateOf<Boss22Bullet6> prefabBullet;
  Ref<Node> tfShootPoint;
  RandomPosOnArea randomPos;
  Optional<AudioClip> audioShoot;

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;

 private:
  Routine Throw();
};

/// Lets its drones loose, and waits until the first of them is gone.
class Boss22SpawnEnemy : public Boss22Attack {
 public:
  int numberEnemy = 1;
  float enemyLifeTime = 5;  // seconds
  TemplateOf<EnemySpawnByBossA> prefabEnemy;
  RandomPosOnArea randomPos;
  std::vector<Ref<EnemySpawnByBossA>> _listEnemy;
  Optional<AudioClip> audioSpawnEnemy;

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Release();
};

/// The twin laser, withdrawn a second before the attack's time is up.
class Boss22LaserShooting : public BaseBossShootStateA {
 public:
  Ref<Boss22Lazer> lazer;
  Optional<AudioClip> audioShoot;
  float tempTime = 0;  // seconds of laser left
  bool didStop = false;

  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;
  void StopAttack() override;

 private:
  Routine Fire();

  Scope firing_;  // the laser's opening and withdrawal, inside the state's
};

/// A left and a right gun in turn, a second each, ten times.
class Boss22AutoShootingChase : public BaseBossShootStateA {
 public:
  Optional<CustomShootBullet> leftShoot, rightShoot;
  std::string leftShootAnim, rightShootAnim;
  bool isShoot = false;  // the left gun's turn; it carries over to the next attack

  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;
  void StopAttack() override;

 private:
  Routine Alternate();
  void Tick();
  void StopGuns() const;
};

/// Fires its guns, and then holds with them silent until `totalTime` + 6 s after they began.
class Boss22CustomShootWaitEndState : public BossCustomShootStateA {
 public:
  bool moreTime = false;  // its attack time is `totalTime`
  float totalTime = 0;    // seconds
  float tempTime = 0;
  bool canShoot = false;  // the hold is over

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 protected:
  void StartAttack() override;

 private:
  Routine HoldToTheEnd();

  Scope window_;  // until the hold may end, inside the state's
};

/// After its wind-up, loops `stateSecond` and sets its patterns off. They run on after it.
class Boss22PearlSpawn : public BaseBossShootStateA {
 public:
  std::string stateSecond;
  std::vector<Ref<TrelBaseShot>> trelBaseShots;

  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;

 private:
  void Open();
};

/// After its wind-up, maybe loops `attack2_anim`, and fires its pattern guns for `AttackTimeMore` seconds.
class Boss22TERLShooting : public BossTrelShoot {
 public:
  std::string attack2_anim;
  float AttackTimeMore = 5;  // seconds
  bool usingSecondAnim = false;

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override;

 protected:
  void StartAttack() override;

 private:
  void Open();
};
