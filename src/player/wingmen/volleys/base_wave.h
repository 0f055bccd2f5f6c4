#pragma once

#include "player/wingmen/bullets/base_bullet_not_trel.h"

/// A muzzle.
struct MoveBulletConfig {
  Ref<Node> posStart;
  float angleBettween = 0;  // degrees clockwise from straight up; 10 to the left is 350
};

/// Places and launches the bullets of one attack of a wingman.
class BaseWave : public Component {
 public:
  TemplateOf<BaseBulletNotTrel> bulletPrefab;
  float speedBullet = 10;  // of the volleys that are not told a speed
  std::vector<MoveBulletConfig> posShoot;

 protected:
  void Validate(Validator& validator) const override;
  /// Whether it knows how to fire that bullet.
  virtual bool Fits(Ref<Node> bullet) const = 0;
  /// In place, but not yet moving.
  Ref<BaseBulletNotTrel> GetBullet(Vec3 position, float damage) const;
};

/// A volley of one class of bullet.
template <class Bullet>
class WaveOf : public BaseWave {
 protected:
  bool Fits(Ref<Node> bullet) const override { return bool(bullet->Get<Bullet>()); }
  Ref<Bullet> Place(Vec3 position, float damage) const { return GetBullet(position, damage)->template Get<Bullet>(); }
  /// One bullet from each muzzle.
  std::vector<Ref<Bullet>> FireMuzzles(float damage, float speed) const {
    std::vector<Ref<Bullet>> bullets;
    for (const MoveBulletConfig& muzzle : posShoot) {
      bullets.push_back(Place(muzzle.posStart->Position(), damage));
      bullets.back()->Launch(muzzle.angleBettween, speed);
    }
    return bullets;
  }
};
