/*
 * Gives feedback for items just granted, in three ways: an icon with a "+amount" that floats up
 * and fades, crystal nodes lent to callers, and the shared reward popup. The two pools differ.
 * Floating items stay in theirs for good and count as free once inactive, while a crystal leaves
 * its queue when lent and comes back only through AddObjectCrystalToPool.
 */
#include "rewards/effects/effect_item_controller.h"

#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"

COMPONENT(EffectItem, Component, iconImg, numberText);
COMPONENT(EffectItemController, Component, effectItemPrefab, parentPoolItemEffect, objCrystal);

void EffectItem::Init(ItemType typeItem, Vec3 posSpawn) {
  iconImg->sprite = Tables().GetSpriteItem(typeItem);
  SetPosition(posSpawn);
}

void EffectItem::FlyUpWithTextNum(const std::string& text) {
  constexpr float kTime = 1;    // seconds
  constexpr float kRise = 120;  // canvas pixels
  // Read once at the start, so a flight begun during a pause keeps to real time even if the pause
  // ends midway.
  bool isPaused = Time::Scale() == 0;
  numberText->text = "+" + text;
  // White at full alpha undoes the fade that the last flight left on a reused item.
  iconImg->color = numberText->color = kWhite;

  KillTweens(GetNode());
  Sequence(GetNode())
      .Append(TweenAxis(Pose::LocalPosition, Axis::Y, LocalPosition().y + kRise, kTime))
      .Join(iconImg->TweenAlpha(0, kTime).SetEase(Ease::InQuad))
      .Join(numberText->TweenAlpha(0, kTime).SetEase(Ease::InQuad))
      .RealTime(isPaused)
      .OnComplete({this, [this] { SetActive(false); }});
}

void EffectItemController::SpawnItemFlyWithTextNum(ItemType typeItem, Vec3 posSpawn, const std::string& numText) {
  auto idle = std::ranges::find_if(poolItemEffect, [](Ref<EffectItem> view) { return !view->IsActiveSelf(); });
  Ref view = idle != poolItemEffect.end()
                 ? *idle
                 : poolItemEffect.emplace_back(Instantiate(effectItemPrefab, {.parent = parentPoolItemEffect}));
  // The position must be set before the flight starts, because FlyUpWithTextNum reckons its end
  // height from where the item then stands.
  view->Init(typeItem, posSpawn);
  view->SetActive(true);
  view->FlyUpWithTextNum(numText);
}

Ref<Node> EffectItemController::GetCrystal(Vec2 position) {
  if (poolItemCrystal.empty()) return Instantiate(objCrystal, {.position = ToVec3(position)});
  Ref crystal = poolItemCrystal.front();
  poolItemCrystal.pop_front();
  crystal->SetPosition(ToVec3(position));
  crystal->SetActive(true);
  return crystal;
}

void EffectItemController::AddObjectCrystalToPool(Ref<Node> crystal) {
  if (!crystal) return;
  // Hand a crystal back once per loan: a second entry would let two callers hold the same node.
  poolItemCrystal.push_back(crystal);
  crystal->SetParent(this);
  crystal->SetActive(false);
}

void EffectItemController::ShowItemReward(ItemType kind, int amount) {
  RewardDaily::Setup()->ShowItemReward(Tables().GetSpriteItem(kind),
                                       Localization::Get(UserProfile::GetKeyNameItem(kind)), amount);
}
