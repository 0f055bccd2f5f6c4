/*
 * Fires one bullet from each muzzle through FireMuzzles, then writes the volley's own effect
 * figures into the bullets that it returns. They are already launched by then, but no wait comes
 * between, so the figures are set within the same call. KorvastrandWave may instead run a
 * coroutine that swings one lasting blade.
 */
#include "player/wingmen/volleys/muzzle_waves.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"

COMPONENT(LavaWave, BaseWave, tickRate, timeLava);
COMPONENT(GoldenWave, BaseWave);
COMPONENT(ChainLightingWave, BaseWave);
COMPONENT(MindBlowWave, BaseWave, timeMindBlow);
COMPONENT(PlasmaWave, BaseWave);
COMPONENT(KorvastrandWave, BaseWave, korvaStrandBullet, posStart, posEnd);

void LavaWave::Shoot(float DamageLava, float bulletSpeed, float percentLava) {
  for (Ref bullet : FireMuzzles(DamageLava, bulletSpeed)) {
    bullet->percentLava = percentLava;
    bullet->tickRate = tickRate;
    bullet->timeLava = timeLava;
  }
}

void GoldenWave::Shoot(float Damage, float bulletSpeed, float percentGolden, int valueGold) {
  for (Ref bullet : FireMuzzles(Damage, bulletSpeed)) {
    bullet->percentGolden = percentGolden;
    bullet->valueGold = valueGold;
  }
}

void ChainLightingWave::Shoot(float DamageChainLighting, float bulletSpeed, float percentChainLighting,
                              float dameLaser) {
  for (Ref bullet : FireMuzzles(DamageChainLighting, bulletSpeed)) {
    bullet->percentChainLighting = percentChainLighting;
    bullet->damageLaser = dameLaser;
  }
}

void MindBlowWave::Shoot(float DamageMindBlow, float percentMindBlow, Vec3 vectorShoot) {
  for (Ref bullet : FireMuzzles(DamageMindBlow, speedBullet)) {
    // FireMuzzles has already launched the bullet by its muzzle's angle, so this launch must come
    // second for the shared direction to win.
    bullet->LaunchAlong(vectorShoot, speedBullet);
    bullet->percentMindBlow = percentMindBlow;
    bullet->timeMindBlow = timeMindBlow;
  }
}

void PlasmaWave::Shoot(float DamageBoss, float bulletSpeed, float percentDame) {
  Vec3 low = Root().botLeftScreen, high = Root().topRightScreen;
  // With a screen from -3 to 3 across and -5 to 5 up, this is the point (0, -2.5).
  Vec2 posShootPlasma{Lerp(low.x, high.x, 0.5f), Lerp(low.y, high.y, 0.25f)};
  for (Ref bullet : FireMuzzles(DamageBoss, bulletSpeed)) {
    bullet->SetPosition(posShootPlasma);
    bullet->percentDame = percentDame;
  }
}

void KorvastrandWave::Shoot(float DamageKorvastrand, float percentKorvastrand) {
  if (RollPercent(percentKorvastrand)) {
    // The task is kept for isShooting; a plain volley does not set it.
    swing = Start(Swing());
  } else {
    FireMuzzles(DamageKorvastrand, speedBullet);
  }
}

Routine KorvastrandWave::Swing() {
  constexpr float kStroke = 0.5f;  // seconds
  korvaStrandBullet->SetActive(true);
  korvaStrandBullet->TweenScale(0.5f, kStroke);
  float near = posEnd->LocalPosition().y;
  // The blade grows on the first stroke, from where Sheathe left it. If posEnd is at height 2, the
  // strokes end at 2, 3, 2 and 3, two seconds in all.
  for (float y : {near, near + 1, near, near + 1}) {
    korvaStrandBullet->TweenAxis(Pose::LocalPosition, Axis::Y, y, kStroke);
    co_await Seconds(kStroke);
  }
  Sheathe();
}

void KorvastrandWave::Sheathe() {
  // A tween left running would go on changing the scale or position after they are reset below.
  KillTweens(korvaStrandBullet->GetNode());
  korvaStrandBullet->SetActive(false);
  korvaStrandBullet->SetLocalScale(0);
  korvaStrandBullet->SetLocalPosition(posStart->LocalPosition());
}
