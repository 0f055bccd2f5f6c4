// The mid-autumn boss's star lanterns, which fly in from the sides and shoot until they are shot down, and its
// orange line.
#pragma once

#include "bosses/roster/mid_autumn/mid_autumn_boss.h"

/// Two groups of three stars, one a side, each behind a warning on the edge of the field.
class AutunmStarGroup : public Component {
 public:
  static constexpr int kStars = 3;

  std::vector<Ref<Node>> starGroupFirst, starGroupSecond;  // left and right
  std::vector<Ref<Node>> warlingLeft, warlingRight;
  Vec3 screenSize{0};
  float min1 = 0, max1 = 0, min2 = 0, max2 = 0, min3 = 0, max3 = 0;  // the warnings' heights, by index
  float minX = 0, maxX = 0;
  std::vector<Ref<class StarHealth>> starHealth;
  Ref<BossMidAutumnFesival> autumnFesival;
  std::vector<Vec3> leftPos, RighPos;
  bool didShoot = false;
  Scope disposable;  // the stars' coming

  Vec3 ScreenSize() const { return screenSize; }
  virtual void Shoot();
  void AppearLantern();
  void ShootingStar();
  bool CheckAllLanternDeactive() const;
  void SetDefault();
  void LanternMoveDefault();
  void InitScreenSize();
  void SetSignal();
  void SetPosition();
  void UpdateView() {
    SetSignal();
    SetPosition();
  }
  void ActiveAll(bool active);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnEnable() override { UpdateView(); }
  void Validate(Validator& validator) const override;
  Routine Appear();
  Vec2 Band(int index) const;
};

/// A star: it shoots now and then until it is shot down.
class StarHealth : public Component, public IHeath {
 public:
  float Health = 0;
  float timesTrigger = 0;  // hit points left
  Optional<Template> fxExplosion;
  Ref<Skeleton> _animation;
  std::string idle, attack;
  Optional<CustomShootBullet> shootBullet;
  Ref<AutunmStarGroup> autunm;
  int random = 0, count = 0;
  Scope disposable, disposableShoot;  // the ticks, and a shot; both end with its node

  void Shoot();
  void RandomShooting();
  void TakeDamage(float dame, bool directDam) override;

 private:
  void OnEnable() override { timesTrigger = Health; }
  void OnDisable() override;
  void Tick();
  Routine Fire();
};

class OrangeLineAutunm : public Component {
 public:
  Ref<Node> target;
  Ref<Skeleton> skeletonAnimation;
  std::string fire;
  Ref<Node> aleart;  // the warning line
  Ref<Node> bullet;  // the beam
  Ref<PolygonCollider> polygon;
  Ref<Node> effect;
  int index = 0;
  Quat quaternion{1, 0, 0, 0};
  Scope disposable, disposableShoot;  // the aims, and a blink

  void Shoot();
  void StopShoot();
  void SetupTarget(bool issingal);

 private:
  void OnFirstFrame() override;
  void OnEnable() override { bullet->SetActive(false); }
  void OnDisable() override;
  void Validate(Validator& validator) const override;
  void Aim();
  Routine BlinkAlear();
  Routine DeactiveAll();
};
