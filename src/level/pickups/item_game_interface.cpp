/*
 * Runs a pooled pickup from its spawn until it is eaten, times out or falls off the bottom. It
 * stands still until `Init` places it, then falls, or flies to `targetMove` while that is active.
 * Touching the player's eating layer applies the effect of its `itemType`, plays the sound and the
 * burst, and despawns it. Enabling and disabling reset what one life could leave to the next.
 */
#include "level/pickups/item_game_interface.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/characters/player_ships.h"
#include "level/effects/effect_container.h"
#include "level/flow/gameplay_controller.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(ItemGameInterface, Component, itemType, fallSpeed, autoDelTime, onDeadEffect, cutomColorItemDeadEffect,
          Sound_OnHitSound, ring, renderers);

namespace {

constexpr float kSideMargin = 0.1f, kLowestY = -5;
constexpr float kRingSpeed = 180;  // degrees a second
constexpr float kMagnetPull = 15;  // times the falling speed
constexpr float kBlinkTime = 0.2f;
constexpr int kBlinks = 10;
constexpr float kOfferSize = 58;  // pixels: what fits inside the ring

}  // namespace

void ItemGameInterface::Validate(Validator& validator) const {
  bool isOffer = itemType == ItemType::CHANGEWEAPON || itemType == ItemType::CHANGEMINISHIP;
  // `SetSpriteReview` puts the ring in renderer 0 and the ship in renderer 1.
  validator.Require(!isOffer || renderers.size() >= 2, "an offer needs renderers for its ring and its ship");
  validator.Require(bool(Get<SpriteRenderer>()), "a pickup's own node needs a sprite, to notice leaving the screen");
}

// Call it after the pickup is enabled, as `OnEnable` clears `isMoving_` and would leave it
// hanging.
void ItemGameInterface::Init(Vec3 startPos) {
  // The limit is the same on both sides of x = 0: a view 10 wide allows -4.9 to 4.9.
  float limit = Camera::View().Size().x / 2 - kSideMargin;
  startPos.x = std::clamp(startPos.x, -limit, limit);
  SetPosition(startPos);
  isMoving_ = true;
}

void ItemGameInterface::SetSpriteReview(Ref<Sprite> sprite, Ref<Sprite> ringSprite) {
  if (ringSprite) renderers.at(0)->sprite = ringSprite;
  renderers.at(1)->sprite = sprite;
  // The longer side decides, so the shape is kept: a sprite of 116 by 80 gets the scale 0.5.
  if (sprite) renderers[1]->SetLocalScale(kOfferSize / std::max(sprite->size.x, sprite->size.y));
}

void ItemGameInterface::DeSpawnObject() { SimplePool::Despawn(this); }

void ItemGameInterface::OnEnable() {
  targetMove = nullptr;
  isMoving_ = false;
  for (Ref renderer : renderers) renderer->color = kWhite;
  // With an `autoDelTime` of 0 it stays until it is eaten or falls out.
  if (autoDelTime > 0) Start(Vanish());
}

void ItemGameInterface::OnDisable() {
  KillTweens(GetNode());
  for (Ref renderer : renderers) KillTweens(renderer);  // or the blink would go on into its next life
}

Routine ItemGameInterface::Vanish() {
  co_await Seconds(autoDelTime);
  for (Ref renderer : renderers) renderer->TweenAlpha(0, kBlinkTime).Loops(kBlinks);
  // Ten blinks of 0.2 seconds make 2 seconds, in which it can still be eaten.
  co_await Seconds(kBlinkTime * kBlinks);
  DeSpawnObject();
}

void ItemGameInterface::OnUpdate() {
  // Checked before `isMoving_`, so a pickup that stands still below the edge goes too.
  if (Position().y < kLowestY) return DeSpawnObject();
  if (ring) ring->Rotate({0, 0, kRingSpeed * Time::Delta()});
  if (!isMoving_) return;

  float step = fallSpeed * Time::Delta();
  // If the target goes away or is switched off, the pickup falls on from where it is.
  if (!targetMove || !targetMove->IsActive()) return Move(Vec2(0, -step));
  // A falling speed of 2 becomes a pull of 30 units a second.
  SetPosition(MoveTowards(Position(), targetMove->Position(), step * kMagnetPull));
}

void ItemGameInterface::OnTriggerEnter(Ref<Collider> other) {
  if (other->GetLayer() != StringHelper::PLAYER_EAT_ITEM_LAYER) return;
  // With no player ship left, the touch is ignored and the pickup goes on falling.
  if (PlayerShips::Player && PlayerShips::Player->GetNumOfPlayer() > 0) OnPlayerHit();
}

void ItemGameInterface::OnPlayerHit() {
  // The effect comes before the despawn because it passes on the pickup itself and its position,
  // which must still be those of this life.
  ApplyEffect();
  MusicManager::Instance()->PlaySingle(Sound_OnHitSound);
  if (onDeadEffect) Burst();
  DeSpawnObject();
}

void ItemGameInterface::ApplyEffect() {
  Ref level = GameplayController::Instance;
  Ref music = MusicManager::Instance();
  Ref sounds = MusicDatabase::Instance();
  // A type without a case has no effect here, but is still eaten with its sound and burst.
  switch (itemType) {
    case ItemType::COIN:
      // The leading colons pick the global enum that the wallet uses, not the one that `itemType`
      // is switched on.
      Wallet().AddValueItem(::ItemType::Coin, 1, "");
      GameUtils::RaiseMessage(HomeMessages::GoldMessage{});
      PellwickDataManager::AddMissionProgress("30");
      break;
    case ItemType::UPGRADE:
      PostEventShowScore(50);
      GameUtils::RaiseMessage(GameEvent::OnItemEat{this});
      break;
    case ItemType::CHANGEWEAPON:
      PostEventShowScore(150);
      level->PlayerChangeWeapon(Index2ChangeWeapon);
      GameUtils::RaiseMessage(GameEvent::OnItemEat{this});
      music->PlayOneShot(sounds->Au_Item_ChangeShip);
      break;
    case ItemType::BLUECAPSULE:
      PellwickDataManager::CapsuleWarp.Add(1);
      break;
    case ItemType::SUPERPOWER:
      PostEventShowScore(20);
      level->PlayerActiveMaxPowerBuff();
      music->PlayOneShot(sounds->Au_Item_POW);
      break;
    case ItemType::CHANGEMINISHIP:
      level->OnPlayerEatMiniShip(Index2ChangeMS);
      music->PlayOneShot(sounds->Au_Item_ChangeShip);
      break;
    case ItemType::CHEST_VIDEO:
      level->dropChestInGameController->OnPlayerEatChestVideo(Position());
      break;
  }
}

void ItemGameInterface::PostEventShowScore(int score) const {
  score = MathUtils::DecimalRoundingToInt((VipController::PercentScoreEnemy.Get() / 100 + 1) * score);
  std::string text = fmt::format("+{}", score);
  // The text shows the two parts, while the score message carries their sum: a score of 50 with 30
  // percent reads "+50+15" and counts 65. Without a bonus the second part is left out.
  if (float percent = GameplayController::Instance->percentIncreeScore; percent > 0) {
    int bonus = SaturatedInt(percent * score / 100);
    text += fmt::format("+{}", bonus);
    score += bonus;
  }
  GameUtils::RaiseMessage(GameEvent::InGameBigScore{text + " " + Localization::Get("s_Score"), Position(), 1});
  GameUtils::RaiseMessage(HomeMessages::ScoreMessage{score, Position()});
}

void ItemGameInterface::Burst() const {
  Ref burst = SimplePool::Spawn(onDeadEffect, Position());
  // The burst hangs on the container and not on the pickup, which is despawned right after and
  // would take it along.
  burst->SetParent(EffectContainer::Instance);
  for (Ref emitter : burst->GetAllInChildren<Particles>()) emitter->colorOverLife = cutomColorItemDeadEffect;
}
