#pragma once

#include "player/projectiles/enemy_queue.h"
#include "player/weapons/base_projectile_weapon.h"

/// A cannon whose layouts take turns, one a volley. It counts them as its lanes, so a layout with more bullets than
/// there are layouts multiplies its damage.
template <class Layout>
class LayoutCannon : public LanedWeapon<Layout> {
 protected:
  void Validate(Validator& validator) const override {
    BaseProjectileWeapon::Validate(validator);
    validator.Require(!this->bulletProps.empty(), "it needs a layout");
  }
  const Layout& NextLayout() {
    return this->bulletProps.at(std::exchange(index, (index + 1) % this->bulletProps.size()));
  }

 private:
  size_t index = 0;
};

struct FolkBulletProperties {
  float angle = 0, offset = 0;  // between neighbours: degrees, and units
  int count = 0;
  Optional<Sprite> bulletSprite{};
  Optional<Template> killEffect{};
};

/// Fans shaped like an arrowhead.
class FolkCannon : public LayoutCannon<FolkBulletProperties> {
  void FireVolley(Ref<Node> owner, bool isClone) override;
};

struct SwampBulletProperties {
  float offsetAngle = 0;    // turns the whole ring
  float linerTime = 0.25f;  // seconds of flying outwards
  int count = 0;
  Optional<Sprite> bulletSprite{};
  Optional<Template> killEffect{};
};

/// Rings that open, then close on where the nearest enemy was when they were fired.
class SwampCannon : public LayoutCannon<SwampBulletProperties> {
  void Validate(Validator& validator) const override;
  void FireVolley(Ref<Node> owner, bool isClone) override;

  EnemyQueue enemies;
};
