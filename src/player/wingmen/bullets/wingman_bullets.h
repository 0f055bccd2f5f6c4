// What a hit does, bullet by bullet. Chances are in percent, and are set by the volley at each launch.
#pragma once

#include "player/wingmen/bullets/base_bullet_not_trel.h"

class CoinController;
class LightingChain;

/// May set its target burning.
class BulletLava : public BaseBulletNotTrel {
 public:
  Ref<TrailRenderer> trail;
  float percentLava = 0;
  float tickRate = 0, timeLava = 0;  // seconds

 private:
  void OnEnable() override;
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;
};

/// Passes through everything. An ordinary enemy loses a share of its full hit points.
class PlasmaBullet : public BaseBulletNotTrel {
 public:
  float percentDame = 0;  // a boss takes `damage`

 private:
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;
};

/// May turn anything but a boss into a coin.
class GoldenBullet : public BaseBulletNotTrel {
 public:
  TemplateOf<CoinController> coinPrefab;
  float percentGolden = 0;
  int valueGold = 0;

 private:
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;
};

/// May send lightning on to its target's neighbours.
class ChainLightingBullet : public BaseBulletNotTrel {
 public:
  TemplateOf<LightingChain> bulletLaser;
  float percentChainLighting = 0, damageLaser = 0;

 private:
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;
  Ref<LightingChain> IdleChain();

  std::vector<Ref<LightingChain>> poolLaser;
};

/// May stun anything but a boss, a rock or a gift.
class MindBlowBullet : public BaseBulletNotTrel {
 public:
  float percentMindBlow = 0;
  float timeMindBlow = 0;  // seconds

 private:
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;
};

/// Passes through. After a hit it does no harm for a while, or until something leaves it.
class KorvastrandBullet : public BaseBulletNotTrel {
 public:
  float timeCountDown = 0.5f;  // seconds

 private:
  void OnEnable() override { pause.Clear(); }
  void OnTriggerExit(Ref<Collider>) override { pause.Clear(); }
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;

  HitPause pause;
};

/// It bursts on the enemy itself.
class LightingBallBullet : public BaseBulletNotTrel {
 public:
  Template effectEX;

 private:
  void Strike(Ref<SceneObject> enemy, IHeath& health) override;
};

class MassiveMissileBullet : public BaseBulletNotTrel {};

/// It also shoots down an enemy bullet.
class BulletWing : public BaseBulletNotTrel {
  void OnTriggerEnter(Ref<Collider> other) override;
};
