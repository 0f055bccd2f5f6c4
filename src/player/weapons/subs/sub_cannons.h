#pragma once

#include "player/projectiles/enemy_queue.h"
#include "player/weapons/subs/base_sub_cannon.h"

/// Fires its lanes in two bursts.
class SubDefaultCannon : public BaseSubCannon {
 public:
  int amountShoot = 2;       // the first burst has one lane in so many
  float delayShoot = 0.15f;  // seconds between the bursts

 private:
  int Divisor() const override { return amountShoot * BaseSubCannon::Divisor(); }
  void FireVolley(Ref<Node> owner, bool isClone) override { RunFor(this, Bursts(owner, isClone)); }
  Routine Bursts(Ref<Node> owner, bool isClone);
};

/// Fires its lanes one after another.
class SubDefaultDelayCannon : public BaseSubCannon {
 public:
  float timeWait = kMissileGap;  // seconds between them

  void PreloadObject() override { KeepReady(10); }
  int GetNumLanesBullet() const override { return 1; }

 private:
  void FireVolley(Ref<Node> owner, bool isClone) override { FireInTurn(owner, isClone, timeWait); }
};

/// The same with missiles, whose picture keeps its own size.
class SubDefaultMissileCannon : public SubDefaultDelayCannon {
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};

/// Its missiles gather ahead of the ship, and then each finds its own way.
class SubMissileTargetCannon : public SubDefaultDelayCannon {
  void Validate(Validator& validator) const override;
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;
};

/// Aims every lane at the nearest enemy, and stays on it for as long as it lives.
class SubDefaultTargetCannon : public BaseSubCannon {
  void FireLane(Ref<Node> owner, const BulletProperties& lane, bool isClone) override;

  EnemyQueue enemies;
  Ref<SceneObject> target;
};

/// A burst of volleys, and then one of big bullets. The fields that end in 2 are the big bullets'.
class SubDoubleCannon : public BaseSubCannon {
 public:
  int amount = 5;           // volleys in a burst
  float timeDelay = 0.25f;  // seconds between them, times `Context::firerate`, and before the big one
  TemplateOf<BaseProjectileBehaviour> projectilePrefab2;
  float damage2 = 0;  // on top of a small bullet's
  float bulletSize2 = 6, bulletSpriteSize2 = 6;
  Owned<IMovement> movement2;
  Owned<IDamage> damageType2;
  std::vector<BulletProperties> bulletProps2;
  Optional<Sprite> defaultBulletSprite2;
  Optional<Template> defaultKillEffect2;

  /// True only on the frame that begins a burst.
  bool Shoot(Ref<Node> owner, bool isClone) override;
  int GetNumLanesBullet() const override { return Divisor(); }

 private:
  int Divisor() const override { return amount * BaseSubCannon::Divisor(); }
  void FireVolley(Ref<Node> owner, bool isClone) override;
  void FireBigVolley(Vec3 muzzle, bool isClone) const;

  int volleysLeft = 0;
  float timeLastShoot = 0;  // of the burst's last volley
};
