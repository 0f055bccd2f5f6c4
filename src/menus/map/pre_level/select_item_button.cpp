/*
 * Draws one item of the row and turns taps into choices. The button keeps its own `isEquip_`,
 * mirrors it in the box's list and, on a tap, saves it so that the next opening can restore it.
 * `Init` must come first, since the other methods use the item and the box it stores.
 */
#include "menus/map/pre_level/select_item_button.h"

#include "core/events/event_dispatcher.h"
#include "core/text/localization.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "menus/map/choose_level_scene.h"
#include "menus/map/pre_level/select_item_box.h"
#include "shop/boxes/buy_item_box.h"

COMPONENT(SelectItemButton, Component, itemImage, numTextObject, numText, equippedLook, BgButton);
OPERATIONS(SelectItemButton, OnClickItem);

namespace Data = PellwickDataManager;

void SelectItemButton::Init(Ref<SelectItemType> item, Ref<SelectItemBox> parentPanel) {
  item_ = item;
  parentPanel_ = parentPanel;
  SetName(NameOf(item->itemType));
  itemImage->sprite = item->sprite;
  EventDispatcher::RegisterListener(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, {this, &SelectItemButton::UpdateUI});
}

bool SelectItemButton::IsUnlimited() const {
  return Data::CheckItemUnlimited(item_->itemType) || (item_->premiumUnlock && DataManager::User_isPremium.Get());
}

void SelectItemButton::UpdateUI() {
  // The chosen one is counted as gone though it is not yet spent: 3 owned shows 2, and 1 owned
  // shows no number while the picture stays bright.
  int left = item_->Amount() - isEquip_;
  equippedLook->SetActive(isEquip_ || IsUnlimited());
  numText->text = IsUnlimited() ? "∞" : std::to_string(left);
  numTextObject->SetActive(IsUnlimited() || left > 0);
  itemImage->color = IsUnlimited() || item_->Amount() > 0 ? kWhite : Color{0.4f, 0.43f, 0.55f, 0.7f};
}

void SelectItemButton::InitState() {
  isEquip_ = false;
  // Forgets a saved choice that ran out, so it does not come back by itself once more are bought.
  if (item_->Amount() == 0) Data::SetEquipItem(item_->itemType, false);
  Data::IsEquipItem(item_->itemType) ? Equip() : UpdateUI();
}

void SelectItemButton::Equip() {
  // An unlimited item looks equipped but never enters the box's list, so none of it is spent.
  isEquip_ = item_->Amount() > 0 && !IsUnlimited();
  if (isEquip_) parentPanel_->AddItemAction(item_);
  UpdateUI();
}

void SelectItemButton::OnClickItem() {
  KillTweens(BgButton);
  // A quick second tap would otherwise start its pop from a half-grown scale.
  BgButton->SetLocalScale(1);
  BgButton->TweenScale(1.3f, 0.2f).Loops(2, Loop::Yoyo);

  if (isEquip_) {
    isEquip_ = false;
    parentPanel_->RemoveItemAction(item_);
    UpdateUI();
  } else if (IsUnlimited()) {
    return;
  } else if (item_->Amount() == 0) {
    // Returns before the choice is saved: buying only redraws the count, and another tap is needed
    // to equip.
    return BuyItemBox::Setup()->Show(item_->itemType, 1, ItemType::Diamod, 0, nullptr,
                                     {this, &SelectItemButton::UpdateUI}, nullptr);
  } else {
    Equip();
  }
  Data::SetEquipItem(item_->itemType, isEquip_);
}
