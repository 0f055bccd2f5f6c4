// What boss 28 sends at the ship: chasers, roamers and the laser bars that fall down the field.
#pragma once

#include "enemies/base_enemy.h"
#include "enemies/guns/boss_custom_shoot.h"

class ChaseBulletCustom;
class LineRenderer;

/// Steers after the ship once its chase starts.
class EnemyBoss28 : public BaseEnemy {
 public:
  Ref<ChaseBulletCustom> chaseCustom;

  /// Turns at `turnSpeed` degrees a second, from a standstill.
  void Chase(int turnSpeed);
};

/// Roams an area, a move every 3.5 s, and fires at the end of each move; through its fixed points in turn if it has
/// any. It stops when its enemy leaves play.
class EnemyBoss28Phase2 : public Component {
 public:
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  float speedMove = 0;  // seconds a move
  bool isCanMove = false;
  Vec3 posEnd{0};
  std::vector<Vec3> listPosEnd;
  int temp = 0;  // the next fixed point

  /// Note the order of `maxY` and `minY`. The points are added to those that it has.
  void ReadyMove(float minX, float maxX, float maxY, float minY, float speed, const std::vector<Vec3>& posEnd = {});

 protected:
  void OnFixedUpdate() override;
  void OnDisable() override;

 private:
  Routine Move();
};

/// A bar that falls down the field with a beam along it and a rider on the beam. Content turns it across the field;
/// its beam reaches along its own y, to `scaleMax`.
class LazeBoss28 : public BossCustomShoot {
 public:
  float scaleMax = 0;
  Vec3 pos{0};
  float enemyMultiHP = 5;
  std::string layerName;
  int layerIndex = 0;
  Ref<BoxCollider> _collider;
  Ref<LineRenderer> _line;
  Ref<Node> fireBall_2;  // the far end, which the beam follows
  Ref<Node> laze;        // the beam's picture
  Vec3 posSpawnEnemy{0};
  TemplateOf<EnemyBoss28> enemyPrefabs;
  Optional<Particles> p_fireBall_1, p_fireBall_2;
  Ref<EnemyBoss28> enemy;  // made at the first launch, and kept
  float timeDelay = 1;     // seconds before it falls
  bool isCanShoot = false;

  void Attack(float scaleMax, Vec3 posX, float hp);
  /// Back to the pool, harmless and with its rider gone.
  void Retire();
  void Validate(Validator& validator) const override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;  // follows the frame: the beam grows to its ball and sweeps

 private:
  Routine Launch();
  void ResetBar();
};
