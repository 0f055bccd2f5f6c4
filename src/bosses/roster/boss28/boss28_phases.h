// The six attacks of boss 28. Each reads top to bottom as one routine, and hands the boss back to idling at its end.
#pragma once

#include "bosses/framework/dot_move_linear.h"
#include "bosses/framework/guns/attack_configs.h"
#include "bosses/roster/boss28/boss28.h"

class EnemyBoss28;
class LazeBoss28;
class SpecialEnemyTypeA;
class BaseBulletCustom;

/// A swarm of chasers from its launch points.
class Boss28AttackPhase1 : public Boss28RunningState {
 public:
  TemplateOf<EnemyBoss28> enemy;
  std::vector<Vec3> posSpawnEnemy;
  int numberEnemy = 0;
  std::string animSecond, animThird;

  void OnEnter() override;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  Routine Attack();
};

/// Gunners that roam a box and fire at the end of each move.
class Boss28AttackPhase2 : public Boss28RunningState {
 public:
  std::vector<TemplateOf<SpecialEnemyTypeA>> listEnemy;
  std::vector<Vec3> posStart;           // one for each of `listEnemy`
  Vec2 posBoundX{0}, posBoundY{0};      // least and most
  TemplateOf<BaseBulletCustom> bullet;  // for the guns of the third and later
  float speedEnemy = 2;                 // seconds a move

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
};

/// It dives off the bottom, comes back in from the top, and sends out a squad when the last one is gone.
class Boss28AttackPhase3 : public Boss28RunningState {
 public:
  DotMoveLinear moveAttack;
  float delayComeback = 0;  // seconds
  float comebackPosY = 0;
  DotMoveLinear moveToIdle;
  std::string animSecond;
  Vec3 posSpawn{0};
  TemplateOf<SpecialEnemyTypeA> enemyPrefab;
  float speedMove = 2;  // seconds of each move
  int numberEnemy = 0;
  Vec2 rotationEnemy{0}, posBoundX{0}, posBoundY{0};  // least and most
  std::vector<std::vector<Vec3>> listPosSpawn;        // entry k holds each member's k-th post
  Optional<AudioClip> audioBossMoveDown;
  std::vector<Ref<Node>> lsEnemySpawned;

  void OnEnter() override;
  bool IsClearAllEnemy() const;
  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  Routine Attack();
  Routine Dive();
  Routine Squad();
};

/// Chasers from one point, while its orbs swell and discharge its guns.
class Boss28AttackPhase4 : public Boss28RunningState {
 public:
  std::vector<CustomAttackConfigA> listCustomAttackConfigA;
  std::vector<Ref<Node>> bullet;  // the orb of each gun
  int numberEnemy = 0;
  int numberLazeBall = 0;  // discharges an attack
  TemplateOf<EnemyBoss28> enemyPrefab;
  Vec3 posSpawn{0};
  float timeAnim = 8;  // seconds of the attack animation; a second more at each entry that finds its row
  Optional<AudioClip> audioShoot;

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
  void Release();
  void Discharge(int gun);
};

/// A rectangle or a trapezoid of chasers under it, which break away at the ship one by one.
class Boss28AttackPhase5 : public Boss28RunningState {
 public:
  NESTED_ENUM(TypeSquad, Rectangle, Square, Trapezoid, EquilateralTriangle, Circle);

  std::vector<Ref<EnemyBoss28>> listEnemy;
  TemplateOf<EnemyBoss28> enemy;
  std::vector<Vec3> listPosSpawn;
  Vec3 posStart_Rectangle{0};  // only its x
  float posYFromBoss = 0;
  int row = 0, colum = 0;
  Quat _cacheQuaternion = kNoRotation;

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack(TypeSquad squad, Vec3 start);
  void Place(Vec3 cell);
};

/// It centres itself and drops a row of laser bars, each with a rider on its beam. It runs to its end.
class Boss28AttackPhase6 : public Boss28AttackState {
 public:
  int numberLaze = 0;
  TemplateOf<LazeBoss28> laze;
  Vec3 posStart{0};
  float delaySpawnLaze = 0;  // seconds
  std::vector<Vec3> posX;    // only their x
  std::vector<float> size;   // how far each beam reaches
  Optional<AudioClip> audioLaze;
  int temp = 0;  // the next bar's settings, from one attack to the next

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Attack();
};
