#pragma once

#include "core/kinds.h"
#include "core/root/upper_parts.h"

/// An item's icon and an amount, which rise and fade.
class EffectItem : public Component {
 public:
  Ref<Image> iconImg;
  Ref<Text> numberText;

  void Init(ItemType typeItem, Vec3 posSpawn);
  /// It hides itself at the end. During a pause it runs on real time.
  void FlyUpWithTextNum(const std::string& text);
};

/// Shows what has just been granted, over every scene and popup. The root holds it.
class EffectItemController : public Component, public RewardNotice {
 public:
  TemplateOf<EffectItem> effectItemPrefab;
  Ref<Node> parentPoolItemEffect;
  Template objCrystal;

  /// `posSpawn` is in the world.
  void SpawnItemFlyWithTextNum(ItemType typeItem, Vec3 posSpawn, const std::string& numText);

  /// The shared reward popup.
  void ShowItemReward(ItemType kind, int amount) override;

  Ref<Node> GetCrystal(Vec2 position);
  void AddObjectCrystalToPool(Ref<Node> crystal);

 private:
  std::vector<Ref<EffectItem>> poolItemEffect;  // showing or not
  std::deque<Ref<Node>> poolItemCrystal;        // idle
};
