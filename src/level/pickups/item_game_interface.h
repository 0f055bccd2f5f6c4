#pragma once

#include "platform/engine.h"

/// A pickup. It falls until the ship touches it, it leaves the screen or it blinks away.
class ItemGameInterface : public Component {
 public:
  NESTED_ENUM(ItemType, COIN, UPGRADE, CHANGEWEAPON, BLUECAPSULE, SUPERPOWER, CHANGEMINISHIP, CHEST_VIDEO);

  ItemType itemType = ItemType::COIN;
  float fallSpeed = 0.2f;  // units a second
  float autoDelTime = 10;  // seconds until it starts to blink; 0 for never
  Optional<TemplateOf<Particles>> onDeadEffect;
  Gradient cutomColorItemDeadEffect;
  Optional<AudioClip> Sound_OnHitSound;
  Optional<Node> ring;                         // turns
  std::vector<Ref<SpriteRenderer>> renderers;  // all that blinks; an offer shows its ring on 0 and its ship on 1

  int Index2ChangeWeapon = 0;  // the ship on offer
  int Index2ChangeMS = 0;      // the wingman on offer
  Ref<Node> targetMove;        // a magnet that has caught it

  /// Lets it fall from a point, or from the nearest one between the sides of the screen.
  void Init(Vec3 startPos);
  /// With no ring sprite the ring stays as it is.
  void SetSpriteReview(Ref<Sprite> sprite, Ref<Sprite> ringSprite);
  void OnPlayerHit();
  void DeSpawnObject();

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnTriggerEnter(Ref<Collider> other) override;
  void OnBecameInvisible() override { DeSpawnObject(); }

  Routine Vanish();
  void ApplyEffect();
  void PostEventShowScore(int score) const;
  void Burst() const;

  bool isMoving_ = false;
};
