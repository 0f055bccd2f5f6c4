// Boss 19, the Stone Reaver: it throws the rocks docked on its body across the field, calls them back, and hurls half
// of them at the ship on its next turn; its guns fire from the edges that it has warned of.
#pragma once

#include "bosses/framework/obstacles/boss_obstacles.h"
#include "bosses/framework/states/custom_shoot_states.h"
#include "core/helpers/zelk.h"

/// A rock docked on the boss. Thrown out, it flies home to its dock; it hurls itself at the ship once it has lost
/// more than 30 % of its durability there.
class Boss19Obstacle : public SimpleBossObstacle {
 public:
  Ref<Body> m_rigidbody2D;
  Ref<Node> spawnParent;  // its dock
  Vec3 localPosInParent{0};
  Quat worldRotation{1, 0, 0, 0};
  float spawnMoveSpeed = 3;      // units a second, home to the dock
  float attackMoveSpeed = 3.5f;  // units a second, at the ship

  using SimpleBossObstacle::Spawn;
  /// Throws it out to `worldPos`, whence it flies home; nothing while it is out.
  void Spawn(Vec3 worldPos);
  /// Hurls a docked rock at the ship; nothing for one that is not on its dock.
  void AttackPlayer();
  void TakeDamage(float dame, bool directDam) override;

 protected:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;

 private:
  Routine FlyHome(Vec3 from);
};

/// Throws its rocks out, and on its next turn hurls half of those that are out at the ship.
class Boss19RockAttackPhase1 : public BaseBossAttackState {
 public:
  std::vector<RandomPosOnArea> listRandomPos;  // where the rocks are thrown, in turn
  std::vector<Ref<Boss19Obstacle>> listObstacle;
  Optional<Template> landingMark;  // shown where each rock will land, from the warning until it lands

  bool isAttackPhase = false;  // the last turn threw them out
  Vec2 bottomPosAlert{0}, leftPosAlert{0}, rightPosAlert{0};

  /// Fewer than half of the rocks are out.
  bool NeedSpawnObstacle() const;

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  std::vector<Ref<Node>> marks;  // the landing marks of the rocks not yet thrown, one a rock

  Routine SpawnObstacle();
  Routine ObstacleAttack();
  void ClearMarks();
};

/// Warns of the edges that its guns sweep, then fires them as any attack with guns does.
class Boss19RockAttack2 : public BossCustomShootStateA {
 public:
  bool alertTop = false, alertBottom = false, alertLeft = false, alertRight = false;
  Vec2 topPosAlert{0}, bottomPosAlert{0}, leftPosAlert{0}, rightPosAlert{0};

  void OnInit(Ref<BaseBossFSM> controller) override;

 protected:
  void StartAttack() override;
};
