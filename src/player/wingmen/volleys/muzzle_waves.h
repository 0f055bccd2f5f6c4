// Volleys that fire one bullet for each muzzle, all at once. Chances are in percent.
#pragma once

#include "player/wingmen/bullets/wingman_bullets.h"
#include "player/wingmen/volleys/base_wave.h"

class LavaWave : public WaveOf<BulletLava> {
 public:
  float tickRate = 0.5f, timeLava = 3;  // seconds, of a burn

  void Shoot(float DamageLava, float bulletSpeed, float percentLava);
};

class GoldenWave : public WaveOf<GoldenBullet> {
 public:
  void Shoot(float Damage, float bulletSpeed, float percentGolden, int valueGold);
};

class ChainLightingWave : public WaveOf<ChainLightingBullet> {
 public:
  void Shoot(float DamageChainLighting, float bulletSpeed, float percentChainLighting, float dameLaser);
};

/// Its bullets all fly one way, whatever the muzzles' angles.
class MindBlowWave : public WaveOf<MindBlowBullet> {
 public:
  float timeMindBlow = 2;  // seconds

  void Shoot(float DamageMindBlow, float percentMindBlow, Vec3 vectorShoot);
};

/// It fans out from the lower middle of the screen, by the muzzles' angles.
class PlasmaWave : public WaveOf<PlasmaBullet> {
 public:
  void Shoot(float DamageBoss, float bulletSpeed, float percentDame);
};

/// By chance it swings a great blade in front of the wingman in place of the volley.
class KorvastrandWave : public WaveOf<KorvastrandBullet> {
 public:
  Ref<KorvastrandBullet> korvaStrandBullet;  // the blade, which has a damage of its own
  Ref<Node> posStart, posEnd;                // of its way out; they share its parent

  void Shoot(float DamageKorvastrand, float percentKorvastrand);
  bool isShooting() const { return swing.IsRunning(); }

 private:
  void OnEnable() override { Sheathe(); }
  Routine Swing();
  void Sheathe();

  Task swing;
};
