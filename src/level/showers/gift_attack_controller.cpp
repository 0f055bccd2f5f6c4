/*
 * Sends down crates that pay in coins. `PlayAttack` gives the shared `Rain` a maker that takes a
 * crate from the pool and fits it with a random kind and picture; the crate then falls, breaks and
 * leaves play through its base class.
 */
#include "level/showers/gift_attack_controller.h"

#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/user_profile.h"
#include "level/pickups/coin_controller.h"

FIELDS(GiftAttackData, totalGift, offset, speed, angle);
FIELDS(GiftInfor, scale, HP, coinDrop);
COMPONENT(EnemyGift, FallingCharacter, coinPrefab);
COMPONENT(GiftAttackController, Component, giftPrefab, giftInfors, sprite_gifts);

void EnemyGift::Init(const GiftInfor& giftInfor, Ref<Sprite> sprite) {
  SetLocalScale(_startScale * giftInfor.scale);
  renderView->sprite = sprite;
  coinGet = static_cast<int>(giftInfor.coinDrop.GetValue());
  Refill(giftInfor.HP * Wallet().ModeChoose());
}

void EnemyGift::OnDeath() {
  // Must come before `OnKill`, which sets `isDead`. `KillAll` calls `OnKill` directly, so crates
  // cleared that way drop coins but raise no score.
  if (!isDead)
    GameUtils::RaiseMessage(
        GameEvent::OnAEnemyDead{.ID = GameEvent::OnAEnemyDead::kUnscored, .score = int(HP) * 10, .pos = Position()});
  OnKill();
}

void EnemyGift::OnBroken() {
  for (int i = 0; i < coinGet; ++i) SimplePool::Spawn(coinPrefab, Position());
}

void GiftAttackController::PlayAttack(GiftAttackData data, Ref<WaveEvent> wave) {
  Make nextGift = [this] {
    Ref gift = SimplePool::Spawn(giftPrefab);
    const GiftInfor& kind = Random::Pick(giftInfors);
    gift->Init(kind, Random::Pick(sprite_gifts));
    return gift;
  };
  // `offset` is half the gap, so 0.1 gives a crate every 0.2 seconds.
  Start(Rain({data.totalGift, 2 * data.offset, data.speed, float(data.angle), 2}, nextGift, wave));
}

void GiftAttackController::Validate(Validator& validator) const {
  validator.Require(!giftInfors.empty() && !sprite_gifts.empty(), "needs kinds of gift, and pictures for them");
}
