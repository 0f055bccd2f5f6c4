/*
 * Declares the crate, the kinds it can take and the shower that drops it. A kind is chosen anew at
 * each spawn, so a pooled crate may change size, health and worth between lives.
 */
#pragma once

#include "core/helpers/zelk.h"
#include "level/showers/shower.h"
#include "level/showers/shower_data.h"

class CoinController;

struct GiftInfor {
  float scale = 1;
  float HP = 1;  // on Easy
  Zelk::ValueObject coinDrop;
};

/// A crate that bursts into coins.
class EnemyGift : public FallingCharacter {
 public:
  TemplateOf<CoinController> coinPrefab;

  void Init(const GiftInfor& giftInfor, Ref<Sprite> sprite);
  void OnDeath() override;

 private:
  void OnCreate() override { _startScale = LocalScale(); }
  void OnBroken() override;

  // The prefab's own scale, kept from creation so that kinds multiply it afresh instead of piling
  // up over reuse.
  Vec3 _startScale{1};
  int coinGet = 0;
};

class GiftAttackController : public Shower {
 public:
  TemplateOf<EnemyGift> giftPrefab;
  std::vector<GiftInfor> giftInfors;
  std::vector<Ref<Sprite>> sprite_gifts;

  void PlayAttack(GiftAttackData data, Ref<WaveEvent> wave);

 private:
  void Validate(Validator& validator) const override;
};
