#include "player/weapons/cannons/serpent_canon.h"

#include "player/ship/main_character_controller.h"

RECORD(SerpentCanon, DefaultCanon, amountBullet, angleBullet);

namespace {

/// A fan this full gives up two bullets to fire straight out to the sides.
constexpr int kFullFan = 17;

}  // namespace

void SerpentCanon::FireVolley(Ref<Node> owner, bool isClone) {
  auto fire = [&](float angle) { SpawnProjectile(owner->Position(), {.startAngle = angle}, isClone); };
  int fan = amountBullet;
  if (fan == kFullFan) {
    fire(90);
    fire(-90);
    fan -= 2;
  }
  // The left half from the centre outwards, then the right half the same way.
  float first = fan % 2 ? 0 : 0.5f;
  for (int i = 0; i < (fan + 1) / 2; ++i) fire((first + i) * angleBullet);
  for (int i = 0; i < fan / 2; ++i) fire(-(1 - first + i) * angleBullet);
}

float SerpentCanon::BulletDamage(const MainCharacterController& ship) const { return ship.MainDamage() / amountBullet; }
