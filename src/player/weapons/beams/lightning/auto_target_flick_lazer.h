#pragma once

#include "player/weapons/beams/base_lazer_weapon.h"

/// The part of the screen in which a first target is looked for.
ENUM(SideLazer, Center, Left, Right);

/// Lightning that picks the nearest target ahead of the ship and jumps on from it. It looks among the enemies, among
/// the rocks only when there is no enemy, and at the bosses only when there is neither.
class AutoTargetFlickLazer2 : public BaseLazerWeapon {
 public:
  float angleCanShoot = 90;  // degrees from edge to edge of the cone that it looks in
  SideLazer sideLazer = SideLazer::Center;
  std::vector<FlickLazerProperties> lazerProps;  // the first is its first bolt's; the rest only count as lanes
  int chainTime = 0;                             // links after the first bolt
  float chainDelay = 0.2f;                       // seconds from one link to the next
  float sizeLazerChain = 0.5f;                   // a link's width
  Vec2 offsetShip{0, 0.4f};  // of every bolt's start. A link must start inside its last target, or may strike it again

  int GetNumLanesBullet() const override { return static_cast<int>(lazerProps.size()); }
  void InitWeapon(Ref<Node> ship, bool isClone) override;
  /// True only for the show bolt of the home screen.
  bool Shoot(Ref<Node> owner, bool isClone) override;

 private:
  using Nodes = std::vector<Ref<Node>>;
  struct Aim {
    Nodes listTarget;  // in the order struck
    int beats = 0;     // the chain shows for so many times `chainDelay`
    bool isShootingBoss = false;
  };

  void Validate(Validator& validator) const override;
  int BeamCount() const override { return chainTime + 1; }
  void SetUpBeam(BaseLazerBehaviour& beam, int index) const override;
  float BeamDamage(const MainCharacterController& ship) const override;
  Aim FindTargets() const;
  Aim FindAmong(const Nodes& candidates) const;
  Aim FindBosses() const;
  /// In the cone, on screen, and at least `margin` ahead of the ship.
  bool IsAhead(Vec2 point, float margin) const;

  Ref<Node> shipTrans;
  float _timeSinceLastShoot = 0;
};
