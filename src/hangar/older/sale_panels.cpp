/*
 * Points the player to offers and sells a single ship, mostly by raising messages that other parts
 * of the game act on. The sale is shared through `DataManager::OnSale`: the main panel sets it
 * from the cached offer when enabled, the banner clears it once the end time has passed, and the
 * badges read it every frame. The ship popup draws one unowned pack ship, and both a store
 * purchase and a coin purchase finish in the same notice and return home.
 */
#include "hangar/older/sale_panels.h"

#include "core/events/game_event.h"
#include "core/events/home_messages.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "core/widgets/text_widgets.h"
#include "data/data_manager.h"
#include "data/user_profile.h"
#include "hangar/older/infinity_item_interface.h"
#include "shop/inapp_controller.h"

COMPONENT(IAPJumpMainPanel, Component);
COMPONENT(IAPJumpPopupPanel, Component, shipDB, UI_shipViewer, UI_Button_Buy, UI_Text_UserCoins_TextTween);
OPERATIONS(IAPJumpPopupPanel, OnClickHome);
COMPONENT(IAPJumpBannerPanel, Component, iapMainPanel, UI_Text_TimeCount);
OPERATIONS(IAPJumpBannerPanel, OnClickHome, OnClickShop);
COMPONENT(JumpToInappPack, Component, packIDs, SaleOff_Key);
OPERATIONS(JumpToInappPack, OnButtonClick);
COMPONENT(SaleObject, Component, haveText, customText, UI_text);

namespace {

using BuyType = InfinityItemData::BuyType;
using InappTab = HomeMessages::InappMessage::InappTab;

void OpenInapp(InappTab tab) { GameUtils::RaiseMessage(HomeMessages::InappMessage{tab}); }

// A pack counts as taken once its stored counter is above zero.
bool IsPackTaken(const std::string& id) {
  return Store::GetInt(fmt::format("{}_{}_Turn", StringHelper::PACK_IAP_BOUGHT, id)) > 0;
}

}  // namespace

void OfferCoins(Ref<Object> owner, bool buyComesFirst) {
  using Localization::Get;
  std::pair<Action, std::string> yes{{owner, [] { OpenInapp(InappTab::COIN); }}, Get("s_BuyCoin")};
  std::pair<Action, std::string> no{nullptr, Get("s_Ok_Uper")};
  // Action and label are swapped as a pair, so each button keeps its own meaning. With
  // `buyComesFirst` false the first button only closes the talk and the second leads to the coins.
  if (!buyComesFirst) std::swap(yes, no);
  Context::Confirm()->AddMessageYesNo(Get("s_Information"), Get("s_NotEnoughCoins"), yes.first, no.first, yes.second,
                                      no.second, false);
}

void IAPJumpPanel::OnClickHome() { GameUtils::RaiseMessage(HomeMessages::HomeMessage{}); }

void IAPJumpMainPanel::OnEnable() {
  std::optional<OfferInfor> offer = DataManager::GetCachedOffer();
  // Assigned either way, so a flag left from an ended offer is cleared as well. The order of the
  // tests matters: `offer` may be empty, and so may the offer inside it.
  DataManager::OnSale = offer && offer->offer && !offer->isOfferEnd();
  // Without a sale this is the earliest date, which the banner takes as already over.
  timeEndOff = DataManager::OnSale ? offer->getEndTime() : DateTime();
}

void IAPJumpPopupPanel::OnFirstFrame() {
  UI_Button_Buy->onClick.Add({this, &IAPJumpPopupPanel::OnBuyItemClickEvent});
  InitData();
  GameUtils::AddHandler<GameEvent::OnIAPShipSucsses>({this, &IAPJumpPopupPanel::OnIAPShipSucssesEventHandler});
}

void IAPJumpPopupPanel::InitData() {
  std::vector<Ref<InfinityItemData>> items2Show = shipDB->itemDatas;
  // Works on a copy of the list, so the catalogue keeps all its ships.
  std::erase_if(items2Show, [](auto ship) { return ship->buyType != BuyType::ONPACK || ship->checkBuy(); });
  item2Show = items2Show.empty() ? nullptr : Random::Pick(items2Show);
  UI_shipViewer->FillData(item2Show, true);
  UI_Button_Buy->interactable = bool(item2Show);
  int coins = Wallet().GetCoin();
  // Start and end are equal, so the balance appears without counting.
  UI_Text_UserCoins_TextTween->Init(coins, coins, 0);
  UI_Text_UserCoins_TextTween->PlayTween(0);
}

void IAPJumpPopupPanel::OnBuyItemClickEvent() {
  // Ownership is tested again because the ship may have been obtained since it was drawn.
  if (!item2Show || item2Show->checkBuy()) return;
  // `InitData()` draws only pack ships; the next two branches serve an `item2Show` that was set
  // from elsewhere.
  if (item2Show->buyType == BuyType::ONPACK) OpenInapp(InappTab::PACK);
  if (item2Show->buyType == BuyType::COIN) BuyForCoins();
  if (item2Show->buyType == BuyType::LEVEL_AND_MONEY) Grants().TakeShip(*item2Show);
}

void IAPJumpPopupPanel::BuyForCoins() {
  Ref wallet = OnRoot<UserProfile>::Instance();
  int coins = wallet->GetCoin(), price = item2Show->valueCoin;
  if (coins < price) return OfferCoins(this, false);
  // Uses the balance read before paying: 1500 coins and a price of 1000 count down from 1500 to
  // 500.
  UI_Text_UserCoins_TextTween->Init(coins, coins - price, 1);
  UI_Text_UserCoins_TextTween->PlayTween(0);
  wallet->AddValueItem(ItemType::Coin, -price, "");
  item2Show->SaveData(1);
  OnIAPShipSucssesEventHandler();
}

void IAPJumpPopupPanel::OnIAPShipSucssesEventHandler() {
  ConfirmBox::Notice("s_Information", "s_ShipWasUnlocked");
  OnClickHome();
}

void IAPJumpBannerPanel::OnUpdate() {
  TimeSpan left = iapMainPanel->timeEndOff - Clock::Now();
  // Exactly zero still shows 00:00:00; the sale ends just after it.
  if (left.ticks < 0) DataManager::OnSale = false;
  // Whole days do not show.
  UI_Text_TimeCount->text =
      left.ticks < 0 ? Localization::Get("s_OlderSaleEnd") : (DateTime() + left).Format("HH:mm:ss");
}

void IAPJumpBannerPanel::OnClickShop() { OpenInapp(InappTab::NONE); }

void JumpToInappPack::OnCreate() {
  // Zero means that no end is stored yet. Writing it only then keeps later visits from pushing the
  // end back.
  if (PrefsX::GetLong(SaleOff_Key) == 0) PrefsX::SetLong(SaleOff_Key, (Clock::Now() + TimeSpan::FromDays(3)).Ticks());
}

void JumpToInappPack::OnEnable() {
  // One pack not yet taken keeps the button. An empty `packIDs` hides it, since `all_of` is true
  // for an empty list.
  if (std::ranges::all_of(packIDs, IsPackTaken)) SetActive(false);
}

void JumpToInappPack::OnButtonClick() { OpenInapp(InappTab::ITEM); }

void SaleObject::OnUpdate() {
  bool shown = DataManager::OnSale || haveText;
  // A running sale outranks `customText`, even when `haveText` is set.
  UI_text->text = DataManager::OnSale ? "- 200%" : customText;
  Show(shown);
  SetActive(shown);
}

void SaleObject::Show(bool shown) {
  UI_text->SetActive(shown);
  UI_text->Parent()->Get<Image>()->SetEnabled(shown);
}
