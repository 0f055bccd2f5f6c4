/*
 * Lends a ship for a level against a video, and sells a ship for coins or money.
 * `TryShipPanel::Offer` picks the ship, and a finished video puts its ID into the static
 * `ID_ShipInTry`, from which the level can learn of the loan. `TryShipBuy` is separate: it opens
 * for the ship it is given and either takes the coins itself or hands over to the in-app purchase.
 */
#include "menus/map/try_ship.h"

#include "core/constants/popup_path.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "core/widgets/text_widgets.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "menus/map/choose_level_scene.h"
#include "shop/inapp_controller.h"
#include "shop/shop_game_controller.h"

FIELDS(ShipCard, picture, name, description);
COMPONENT(TryShipPanel, BaseBox, UI_shipViewer);
OPERATIONS(TryShipPanel, OnClickTry);
COMPONENT(TryShipBuy, ShrinkingBox, UI_shipViewer, price, priceIcon, UI_Text_UserCoins_TextTween);
OPERATIONS(TryShipBuy, OnBuyItemClickEvent);

using BuyType = InfinityItemData::BuyType;

void ShipCard::FillData(const InfinityItemData& ship) const {
  picture->sprite = ship.icon3D;
  // Both texts are localization keys; the name's key is the one in `itemDesc`.
  name->text = Localization::Get(ship.itemDesc);
  description->text = Localization::Get(ship.description);
}

bool TryShipPanel::Offer() {
  // The order matters: outside the campaign the defeat mark is left standing, while in the
  // campaign any call uses it up, even when the offer has already been made.
  if (GameUtils::gameMode != GameMode::MISSION || !std::exchange(followsDefeat, false) || wasOffered_) return false;
  std::vector<Ref<InfinityItemData>> items2Show = GameController::instance->dataContants->dataShips->itemDatas;
  // Leaves out ships already owned and those of the `LEVEL` kind.
  std::erase_if(items2Show,
                [](Ref<InfinityItemData> ship) { return ship->checkBuy() || ship->buyType == BuyType::LEVEL; });
  if (items2Show.empty()) return false;

  // Set only once there is a ship to show, so an empty list does not use up the single offer.
  wasOffered_ = true;
  item2Show_ = Random::Pick(items2Show);
  UI_shipViewer.FillData(*item2Show_);
  Show();
  return true;
}

void TryShipPanel::OnClickTry() { RewardVideoHelper::Show({this, &TryShipPanel::HandleVideoReward}); }

void TryShipPanel::HandleVideoReward(ShowResult result) {
  // Any other result lends nothing and does not answer the panel, so the player can still try
  // again or leave.
  if (result == ShowResult::Finished) Answer({this, [this] { ID_ShipInTry = item2Show_->ID; }});
}

void TryShipPanel::ActionDoOff() { ChooseLevelScene::Instance->StartLevel(); }

void TryShipBuy::InitData(Ref<InfinityItemData> data) {
  bool forCoins = data->buyType == BuyType::COIN;
  // Returns without a popup for an owned ship, or for one that is neither priced in coins nor sold
  // by the in-app shop. The price lookup below relies on this.
  if (data->checkBuy() || (!forCoins && !InappController::SellsShip(*data))) return;
  Ref box = ShowPopup<TryShipBuy>(PopupPath::TRY_SHIP_BUY_BOX);
  box->data_ = data;
  box->UI_shipViewer.FillData(*data);
  box->price->text = forCoins ? StringHelper::StringPretty(data->valueCoin)
                              : GameController::instance->iapController->GetPrice(data->IDIAP);
  // The coins, and the player's purse of them, only beside a price in coins.
  if (box->priceIcon) box->priceIcon->SetActive(forCoins);
  box->UI_Text_UserCoins_TextTween->Parent()->SetActive(forCoins);
  int coins = GameController::instance->userProfile->GetCoin();
  // Start and end are equal, so the purse shows the balance without counting.
  box->UI_Text_UserCoins_TextTween->Init(coins, coins, 0);
  box->UI_Text_UserCoins_TextTween->PlayTween(0);
}

void TryShipBuy::OnBuyItemClickEvent() {
  // The popup stays up behind the notice after a purchase, so the ownership check keeps another
  // tap from paying twice.
  if (IsClosing() || data_->checkBuy()) return;
  // One with a money price, or that a pack brings, is taken through the purchase, whose popups follow this one.
  if (data_->buyType != BuyType::COIN) {
    // The lambda holds its own reference to the ship, so it does not depend on the popup still
    // being there when it runs.
    return Answer({this, [ship = data_] { GameController::instance->iapController->TakeShip(*ship); }});
  }
  Ref wallet = GameController::instance->userProfile;
  int coins = wallet->GetCoin();
  if (coins < data_->valueCoin) {
    return ShopGameController::OfferCoins("s_NotEnoughCoins");
  }

  // Shows the deduction made just below: with 500 coins and a price of 300 it counts from 500 to
  // 200. A purse that equals the price is enough.
  UI_Text_UserCoins_TextTween->Init(coins, coins - data_->valueCoin, 1);
  UI_Text_UserCoins_TextTween->PlayTween(0);
  wallet->AddValueItem(ItemType::Coin, -data_->valueCoin, "");
  data_->SaveData(1);
  ConfirmBox::Notice("s_Information", "s_ShipWasUnlocked");
  // Ties this popup's closing to the notice, so the two go away together.
  ConfirmBox::Setup()->actionHide = {this, &TryShipBuy::Close};
}
