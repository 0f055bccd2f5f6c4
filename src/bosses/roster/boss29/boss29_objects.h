// What boss 29's skills launch: the stream bullets, the clones, the arm's beam and the bullets' trails.
#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "enemies/base_enemy.h"
#include "level/bullets/base_bullet.h"

struct MovePath;
class LineRenderer;
class TrailRenderer;
class TrelBaseShot;

/// A stream bullet of skill 1, which flies along its lane.
class Bullet29_1 : public BaseBullet {
 public:
  /// Along the points of `path`, in `speed` seconds.
  void Move(const MovePath& path, float speed);
};

/// A clone of boss 29: it grows in, flies its path, fires, and bursts when it dies.
class Enemy29_2 : public BaseEnemy {
 public:
  CustomAttackConfigB customAttackConfigB;  // its gun
  Ref<TrelBaseShot> trelBaseShots;          // its last burst
  Ref<Skeleton> skeletonAnimation;
  Tween hurtTweener2;
  Ref<Node> effDead;

  /// Arms one just taken from the pool. Its gun starts 2 s later, in real time.
  void SetScoreHealth(int score, int health, const PathData& pathData);
  void TakeDamage(float dame, bool directDam) override;
  void OnDeath() override;
  void Validate(Validator& validator) const override;

 protected:
  void OnEnable() override;
};

/// A beam from its node to an anchor, whose picture scrolls along it.
class Boss29_LazeSkill3 : public Component {
 public:
  Ref<Node> anchor_2;
  std::vector<Ref<Sprite>> BeamFrames;
  float UVTime = 0;
  float animateUVTime = 0;
  Ref<LineRenderer> lineRenderer;
  float initialBeamOffset = 0;

 protected:
  void OnCreate() override;
  void OnUpdate() override;  // follows the frame: the beam reaches its anchor and scrolls
};

/// Draws its bullet's trail only from a moment after it leaves the pool, so as not to streak from its last place.
class Bullet29_5_trail : public Component {
 public:
  Ref<TrailRenderer> trail;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
