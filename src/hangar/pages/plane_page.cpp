/*
 * Runs a hangar page: it fills the list with one cell for each plane of the page's type, keeps
 * which one is chosen, and takes payment for buying and upgrading it. Subclasses give the type,
 * the scrolling and what follows an upgrade. Init must come first, as it makes the cells. After
 * that, taps, purchases and events change the state and call Refresh, which redraws the cells, the
 * view and the tab marks from it.
 */
#include "hangar/pages/plane_page.h"

#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/events/home_messages.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "hangar/shop_controller.h"
#include "shop/inapp_controller.h"
#include "shop/inapp_panel.h"
#include "shop/offers/slot_sale.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(PlanePage, Component, view, iconTab, scrollShipView, cellPrefab);
OPERATIONS(PlanePage, OnClickNextShip, UpgradeItem, OnClickBuyShip);

namespace {
// The upgrade buttons appear where the buy button was, so the second half of a double tap would land on one.
constexpr float kDeafAfterBuying = 0.5f;  // real seconds
}  // namespace

void PlanePage::Init() {
  // A cell's place in shipList is its plane's id, which Refresh and the stepping rely on.
  for (int id = 0; id < Plane::Count(Type()); ++id) {
    Ref cell = Instantiate(cellPrefab, {.parent = scrollShipView->content->GetNode()});
    cell->SetName(fmt::format("{}{}", NameOf(Type()), id));
    cell->choice_Btn->onClick.Add({this, [this, id] { OnCellTapped(id); }});
    shipList.push_back(cell);
  }
  GameUtils::AddHandler<GameEvent::OnIAPSucsses>({this, &PlanePage::Refresh});
  EventDispatcher::RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, &PlanePage::Refresh});
  EventDispatcher::RegisterListener(EventID::OPENED_CHEST_REWARD, {this, &PlanePage::Refresh});
  GameUtils::AddHandler<HomeMessages::InappMessage>({this, [] { InappPanel::Setup(); }});
  auto onSaleBought = [this](const std::any& value) {
    // The pointer form of any_cast gives null for another type, so a message that holds no
    // InfoPlane is passed over, as is one for the other type of plane.
    const auto* info = std::any_cast<InfoPlane>(&value);
    if (info && info->typePlane == Type()) OnPackSaleIsBought(*info);
  };
  EventDispatcher::RegisterListener(EventID::EVOLUTION_SALE_PACK_IS_BOUGHT, {this, onSaleBought});
}

void PlanePage::ActiveContent(bool isActive) {
  SetActive(isActive);
  Ref shop = ShopController::instance;
  iconTab->color = isActive ? shop->tabActiveColor : shop->tabDeActiveColor;
}

void PlanePage::Open(int id) {
  ActiveContent(true);
  InitState(id);
}

void PlanePage::InitState(int id) {
  // An id outside the list falls back to the first plane.
  IDShipChosse = id >= 0 && id < std::ssize(shipList) ? id : 0;
  Refresh();
  ScrollToChosen(IDShipChosse);
}

void PlanePage::Refresh() {
  for (int id = 0; id < std::ssize(shipList); ++id) shipList[id]->LoadUI({Type(), id}, id == IDShipChosse);
  view->LoadInfoShip(Chosen());
  ShopController::instance->CheckNotiTab();
}

// A grant of the chosen plane also scrolls to it. A grant of another one is only drawn, and the
// player's choice stays.
void PlanePage::OnGranted(int id) { id == IDShipChosse ? InitState(id) : Refresh(); }

void PlanePage::Choose(int id) {
  int previous = std::exchange(IDShipChosse, id);
  Refresh();
  // Choosing the same plane again redraws it but leaves the list where the player has scrolled it.
  if (id != previous) ScrollToChosen(previous);
}

void PlanePage::OnCellTapped(int id) {
  // Cleared before Choose, whose Refresh then draws the cell without its "new" mark.
  Plane{Type(), id}.ClearIsNew();
  Choose(id);
}

void PlanePage::OnClickNextShip(int step) {
  int count = static_cast<int>(shipList.size());
  // Adding count keeps the sum from going negative: with 8 cells, one step back from 0 gives (0 -
  // 1 + 8) % 8 = 7. It holds for steps down to -count.
  if (count > 0) Choose((IDShipChosse + step + count) % count);
}

bool PlanePage::Pay(ItemType currency, int price) {
  Ref wallet = OnRoot<UserProfile>::Instance();
  // A balance equal to the price is enough. Nothing is taken when it is short.
  if (wallet->GetValueItem(currency) < price) {
    ShopGameController::ShowNotEnough(currency);
    return false;
  }
  wallet->AddValueItem(
      currency, -price,
      Chosen().IsShip() ? StringHelper::ACTION_SPENT_UPGRADE_SHIP : StringHelper::ACTION_SPENT_UPGRADE_MS);
  return true;
}

void PlanePage::UpgradeItem(bool isUpgradeByCoin) {
  Plane plane = Chosen();
  if (!plane.NextStep() || Time::RealNow() < boughtAt_ + kDeafAfterBuying) return;
  // Charged before RaiseLevel, because the price belongs to the step that is about to be taken. A
  // failed payment leaves the level as it was.
  if (!(isUpgradeByCoin ? Pay(ItemType::Coin, plane.NextStep()->coin) : Pay(ItemType::Diamod, plane.CrystalPrice())))
    return;
  plane.RaiseLevel();
  if (!plane.NextStep()) GameUtils::RaiseProgress(Progress::QuestEnum::UpgradeShipMax, 1);
  // Comes before Refresh: the ship page marks its tutorial step as done here, and the redraw then
  // leaves out the guiding effects.
  OnUpgraded();
  Refresh();
  view->DoUpgradeAnim();
}

void PlanePage::OnClickBuyShip() {
  Plane plane = Chosen();
  if (plane.IsUnLocked()) return;
  // When TakeShip answers true the purchase ends here, and no coins are charged.
  if (plane.IsShip() && Grants().TakeShip(plane.Ship())) return;
  if (plane.GetBuyType() != Plane::BuyType::COIN) return;
  if (!Pay(ItemType::Coin, plane.Read([](auto& record) { return record.valueCoin; }))) return;
  plane.UnLock();
  // Starts the half second in which UpgradeItem ignores taps.
  boughtAt_ = Time::RealNow();
  Refresh();
  view->DoUpgradeAnim();
}

void PlanePage::OnPackSaleIsBought(InfoPlane info) {
  Ref slots = OnRoot<SlotSaleSceneController>::Instance();
  DataSaleInSlotModel* sale = slots->FindEvolutionSale(info.typePlane, info.IDPlane);
  // The search may find no sale, so the pointer is tested before its slot is read.
  slots->ReSelectPackInSlot(sale ? sale->IDSlotParent : "", TypePack::RapidEvolutionAll, false);
  Refresh();
}
