/*
 * Three popups around crystals, each built on the shrinking box. SuggestBuyDiamodBox picks a
 * product in Show, starts its purchase on a tap and hears of success through the event bus. It
 * lets the caller go on by one of two paths: from ActionDoOff when nothing was bought, or through
 * PassOnAfterContents after a purchase. OverCoinToBuyDiamodBox checks the wallet and runs its buy
 * action once, while SaleCrystalIapBox closes and turns the home screen to its Crystal tab.
 */
#include "shop/boxes/crystal_boxes.h"

#include "core/constants/config.h"
#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/home_screen.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_list_boxes.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"

COMPONENT(SuggestBuyDiamodBox, ShrinkingBox, blackGround, valuePackText, priceText, buyButton);
COMPONENT(OverCoinToBuyDiamodBox, ShrinkingBox, blackGround, price_Txt, buyButton);
COMPONENT(SaleCrystalIapBox, ShrinkingBox);
OPERATIONS(SaleCrystalIapBox, ShowShopCrystal);
OPERATIONS(OverCoinToBuyDiamodBox, Buy);

namespace {

// Only the first item counts; a product without items has 0 and so sorts to the front.
int Amount(const InfoPackInapp& pack) { return pack.items.empty() ? 0 : pack.items.front().amount; }
int OneTimeAmount(const InfoPackInapp& pack) {
  return pack.oneTimeOfferItems.empty() ? 0 : pack.oneTimeOfferItems.front().amountShow;
}
bool HasOneTime(const InfoPackInapp& pack) {
  return pack.isHasOneTimeOffer && PellwickDataManager::IsStillOneTimeOffer(pack.inappID);
}

}  // namespace

void SuggestBuyDiamodBox::OnCreate() {
  // The id is read when the event arrives, so one listener serves whichever product was tapped
  // last. The event must carry a std::string, or any_cast throws.
  EventDispatcher::RegisterListener(
      EventID::BUY_PRODUCT_SUCCESS,
      {this, [this](const std::any& id) { OnIAPBuySuccess(std::any_cast<std::string>(id), myIAPID); }});
}

Ref<SuggestBuyDiamodBox> SuggestBuyDiamodBox::Show(int diamodRequire, Action actionOff) {
  moreActionOff = std::move(actionOff);
  isBought = false;
  std::vector<const InfoPackInapp*> crystals;
  for (const InfoPackInapp& pack : Grants().inAppdatabase->InappList) {
    if (pack.isPackCrystalOnly) crystals.push_back(&pack);
  }
  if (crystals.empty()) return this;
  // Smallest first, by selection, as the offers have always been ordered.
  for (size_t i = 0; i < crystals.size(); ++i) {
    for (size_t j = i + 1; j < crystals.size(); ++j) {
      if (Amount(*crystals[i]) > Amount(*crystals[j])) std::swap(crystals[i], crystals[j]);
    }
  }
  const InfoPackInapp* chosen = nullptr;
  int amount = 0;
  // The first product that covers the need wins, its one-time amount tried before its usual one.
  // For a need of 500, with products of 100, 300 (one-time 600) and 800, the 300 is chosen and 600
  // is shown.
  for (const InfoPackInapp* pack : crystals) {
    if (HasOneTime(*pack) && OneTimeAmount(*pack) >= diamodRequire) {
      chosen = pack, amount = OneTimeAmount(*pack);
      break;
    }
    if (Amount(*pack) >= diamodRequire) {
      chosen = pack, amount = Amount(*pack);
      break;
    }
  }
  // No product is large enough, so the largest is offered although it leaves part of the need
  // uncovered.
  if (!chosen) {
    chosen = crystals.back();
    amount = HasOneTime(*chosen) ? OneTimeAmount(*chosen) : Amount(*chosen);
  }
  valuePackText->text = std::to_string(amount);
  if (Root().isOnSaleCrystal) ActiveSaleWeekedOffer(*chosen, true);
  priceText->text = Grants().GetPrice(chosen->inappID);
  buyButton->onClick.Clear();
  buyButton->onClick.Add({this, [this, id = chosen->inappID] {
                            if (IsClosing()) return;
                            // Set before the purchase starts, because OnIAPBuySuccess compares the
                            // event's id with it.
                            myIAPID = id;
                            Grants().BuyCoin(id);
                          }});
  return this;
}

Ref<SuggestBuyDiamodBox> SuggestBuyDiamodBox::EnableBackground() {
  if (blackGround) blackGround->SetActive(true);
  return this;
}

void SuggestBuyDiamodBox::ActiveSaleWeekedOffer(const InfoPackInapp& itemData, bool isActive) {
  int amount = Amount(itemData);
  if (!isActive) {
    valuePackText->text = StringHelper::StringPretty(amount);
    return;
  }
  // A bonus of 25 percent on 500 is 125, shown as 500 plus 125; a fraction is dropped.
  int bonus = static_cast<int>(itemData.percentBonusSale / 100.0 * amount);
  valuePackText->text =
      fmt::format("{}+<color=yellow>{}</color>", StringHelper::StringPretty(amount), StringHelper::StringPretty(bonus));
}

void SuggestBuyDiamodBox::OnIAPBuySuccess(const std::string& senderID, const std::string& offered) {
  // The event brings the full product id while the box keeps the short one, so the short one is
  // expanded to compare. Until a first tap there is none, and purchases made elsewhere are passed
  // over.
  if (offered.empty() || senderID != InfoPackInapp::FullID(offered)) return;
  // Must come before the close: ActionDoOff reads it, and would otherwise send the caller on at
  // once.
  isBought = true;
  if (backObj) backObj->DoOff();
  // The caller goes on once the contents of the purchase have been seen. The grant shows them after this event, so
  // the continuation waits for that popup's own close step.
  if (moreActionOff) {
    Grants().PassOnAfterContents(std::exchange(moreActionOff, nullptr));
  }
}

void SuggestBuyDiamodBox::ActionDoOff() {
  // The field is emptied before the action runs, so an action that shows this box again can store
  // a new one without losing it.
  if (!isBought) std::exchange(moreActionOff, nullptr)();
  ShrinkingBox::ActionDoOff();
}

void OverCoinToBuyDiamodBox::Show(int cost, Action buy, Action close) {
  price = cost;
  price_Txt->text = std::to_string(cost);
  actionBuy = std::move(buy);
  actionClose = std::move(close);
  // Buy turned the button off at the last purchase, and the same box is used again.
  buyButton->interactable = true;
  buyButton->onClick.Clear();
  buyButton->onClick.Add({this, &OverCoinToBuyDiamodBox::Buy});
}

void OverCoinToBuyDiamodBox::Buy() {
  // The price is only compared here; taking the crystals is left to actionBuy. When they are short
  // the action is kept, so the player can tap again later.
  if (Wallet().GetValueItem(ItemType::Diamod) < price) return Root().OpenShop(TypeTabShop::Crystal);
  if (!actionBuy) return;
  // Emptied as it runs, so a second tap during the close finds no action and stops above.
  std::exchange(actionBuy, nullptr)();
  buyButton->interactable = false;
  if (backObj) backObj->DoOff();
}

void SaleCrystalIapBox::ShowShopCrystal() {
  if (backObj) backObj->DoOff();
  Ref home = HomeScreen::instance;
  // Without a home screen, or with a popup showing, the button does no more than close the box.
  if (!home || BaseScenes::IsShowingPopup()) return;
  home->ShowShopPage(TypeTabShop::Crystal);
}
