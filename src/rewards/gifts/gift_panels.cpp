/*
 * Holds two gift screens. The box plays its opening on each enable, settles its prize at the end
 * of the shake, and pays when the button is pressed. The ship announcement stops game time while
 * enabled and unlocks the ship when dismissed.
 */
#include "rewards/gifts/gift_panels.h"

#include "core/events/home_messages.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"

COMPONENT(BoxPanel, Component, boxImage, boxDefault, strenght, randomness, duration, vibrato, lightImage,
          backgroundImage, giftItemImage, getGiftButton, giftText, itemGiftSprites);
OPERATIONS(BoxPanel, OnClickGetGift);
COMPONENT(PanelUnlockNewShip, Component, UI_image_ship, UI_text_shipName);
OPERATIONS(PanelUnlockNewShip, Done);

void BoxPanel::OnCreate() {
  // These endless tweens start once, on creation. Started in Open, they would pile up with each
  // showing.
  giftItemImage->TweenTurn({0, 0, 5}, 0.5f).Loops(kForever, Loop::Yoyo);
  giftItemImage->TweenScale(0.8f, 0.5f).Loops(kForever, Loop::Yoyo);
}

void BoxPanel::ShowOpened(bool opened) {
  boxImage->SetActive(!opened);
  giftItemImage->SetActive(opened);
  giftText->SetActive(opened);
  lightImage->SetActive(opened);
  backgroundImage->SetAlpha(opened ? 1 : 0.6f);
  // The button stays off until Open has chosen the prize that the click pays.
  getGiftButton->interactable = opened;
}

Routine BoxPanel::Open() {
  ShowOpened(false);
  // An earlier opening left the box moved and scaled, so it goes back to the start pose first.
  boxImage->SetPosition(boxDefault->Position());
  boxImage->SetLocalScale(boxDefault->LocalScale());
  boxImage->sprite = boxDefault->sprite;
  boxImage->TweenMove(Vec3(0), 0.5f);
  // The move takes the same half second, so waiting for the scale covers both before the shake
  // begins.
  co_await boxImage->TweenScale(1, 0.5f).Finished();
  co_await boxImage->TweenShake(Pose::LocalPosition, {strenght, strenght, 0}, duration, vibrato, randomness).Finished();

  // The draw gives 0 or 1, and the flag doubles as the sprite index: false is 0 for coins, true is
  // 1 for capsules.
  givesCapsules_ = Random::Range(0, 2) == 1;
  giftItemImage->sprite = itemGiftSprites.at(givesCapsules_);
  giftText->text = Localization::Get(givesCapsules_ ? "s_GiftCapsules" : "s_GiftCoins");
  ShowOpened(true);
}

void BoxPanel::OnClickGetGift() {
  if (givesCapsules_) {
    PellwickDataManager::CapsuleWarp.Add(2);
    GameUtils::RaiseMessage(HomeMessages::CapsuleMessage());
  } else {
    Wallet().AddValueItem(ItemType::Coin, 200, "");
  }
  SetActive(false);
}

void PanelUnlockNewShip::OnEnable() {
  // The scale is kept so that OnDisable can restore whatever was running before, not simply 1.
  cacheScale_ = Time::Scale();
  Time::SetScale(0);
}

void PanelUnlockNewShip::LoadData(Ref<InfinityItemData> item) {
  item_ = item;
  UI_text_shipName->text = Localization::Get(item->itemDesc);
  UI_image_ship->sprite = item->itemSprite;
}

void PanelUnlockNewShip::Done() {
  // LoadData must have set the item by now. Hiding the panel afterwards also sets game time going
  // again, through OnDisable.
  item_->UnLockShip();
  SetActive(false);
}
