/*
 * Lets the player fly the next level with a ship they do not own, for a rent ticket that is bought
 * or earned with a video. Two stored ids settle which ship that is: the rented one while it has
 * tickets, otherwise the current one. RentShipBox lists the ships and changes those ids, and
 * ButtonRentShip shows the outcome. WatchVideoRentShipBox grants a ticket for a random ship, then
 * presses start on the level's box.
 */
#include "menus/map/pre_level/rent_ship_box.h"

#include "core/events/event_dispatcher.h"
#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/map/pre_level/select_item_box.h"
#include "rewards/popups/reward_daily.h"
#include "services/ads_controller.h"
#include "services/framework.h"
#include "shop/plane.h"
#include "shop/shop_game_controller.h"

COMPONENT(ButtonRentShip, Component, imgIconShip, btnChoseShip);
COMPONENT(ItemRentShipView, Component, txtMumShipRent, txtPrice, imgIconShip, imgIconPrice, btnClickIconShip,
          objHightLight, objPrice, objCardPlane);
COMPONENT(RentShipBox, ShrinkingBox, itemRentShipPrefab, scrollView);
COMPONENT(WatchVideoRentShipBox, ShrinkingBox, imgIconShip);
OPERATIONS(WatchVideoRentShipBox, RentShipBuyWatchVideo);

namespace {

namespace Data = PellwickDataManager;

constexpr int kNoShip = -1;
constexpr int kNotForRent = static_cast<int>(TypeShip::SS_Lightning);

const std::vector<ItemRentShip>& Rentals() { return Wallet().dataRentShip->itemDatas; }

bool IsRenting() { return Wallet().GetMumShipRent(Data::IdShipRent.Get()) > 0; }
int ShipOfNextLevel() { return IsRenting() ? Data::IdShipRent.Get() : Data::CurrentShip.Get(); }

void GrantTicket(int id) {
  // A new ticket also selects its ship, so the rental takes effect without another choice.
  Data::IdShipRent.Set(id);
  Wallet().AddShipRent(id, 1);
}

}  // namespace

void ButtonRentShip::Init() {
  if (!IsRenting()) Data::IdShipRent.Set(kNoShip);
  UpdateRentShip();
  // Init can run again on the same button, and each run would otherwise add one more handler that
  // opens the box.
  btnChoseShip->onClick.Clear();
  btnChoseShip->onClick.Add({this, [this] { RentShipBox::Setup()->InitState(this); }});
}

void ButtonRentShip::UpdateRentShip() {
  if (Ref ship = Wallet().dataShip->FindShip(ShipOfNextLevel())) imgIconShip->sprite = ship->itemSprite;
}

void ItemRentShipView::GetView(const ItemRentShip& item) {
  // The ship in kNotForRent can be picked only by its owner; for others its row is dimmed and
  // cannot be pressed.
  bool isOwned = Wallet().IsShipUnlock(item.id), isOnOffer = isOwned || item.id != kNotForRent;
  int tickets = Wallet().GetMumShipRent(item.id);
  txtMumShipRent->text = std::to_string(tickets);
  txtPrice->text = StringHelper::StringPretty(item.price);
  imgIconPrice->sprite = Tables().GetSpriteItem(item.typeMoney);
  imgIconShip->sprite = item.icon;
  imgIconShip->color.a = isOnOffer ? 1 : 0.5f;
  btnClickIconShip->interactable = isOnOffer;
  objHightLight->SetActive(item.id == ShipOfNextLevel());
  objCardPlane->SetActive(!isOwned);
  // The price shows exactly when a press would buy a ticket, by the same conditions that GetShip
  // tests.
  objPrice->SetActive(!isOwned && isOnOffer && tickets <= 0);
}

void RentShipBox::OnCreate() {
  EventDispatcher::RegisterListener(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, {this, &RentShipBox::LoadData});
}

void RentShipBox::InitState(Ref<ButtonRentShip> button) {
  btnRentShip = button;
  LoadData();
}

void RentShipBox::LoadData() {
  for (size_t i = 0; i < Rentals().size(); ++i) {
    // Rows are made once, on the first load, and only refreshed after that. The handler keeps the
    // index and looks the item up when pressed, so row and rental must stay in the same order.
    if (i == selectItemList.size()) {
      Ref row = Instantiate(itemRentShipPrefab, {.parent = scrollView->content->GetNode()});
      row->SetName(fmt::format("Rent{}", Rentals()[i].id));
      row->btnClickIconShip->onClick.Add({this, [this, i] { GetShip(Rentals()[i]); }});
      selectItemList.push_back(row);
    }
    selectItemList[i]->GetView(Rentals()[i]);
  }
  int row = (IsRenting() ? Data::IdShipRent.Get() : std::min(Data::CurrentShip.Get(), kNotForRent) + 1) / 3;
  KillTweens(scrollView);
  // Each row lowers the scroll position by a quarter: row 2 gives 0.5, and from row 4 on it stays
  // at 0.
  scrollView->TweenScroll(Clamp01(1 - 0.25f * static_cast<float>(row)), 0.5f);
}

void RentShipBox::GetShip(const ItemRentShip& item) {
  if (IsClosing()) return;
  bool isOwned = Wallet().IsShipUnlock(item.id);
  // A purchase returns here and leaves the box open; only choosing an owned ship or one with a
  // ticket closes it.
  if (!isOwned && Wallet().GetMumShipRent(item.id) <= 0) return BuyRentShip(item);
  if (isOwned) Data::CurrentShip.Set(item.id);
  // An owned ship must clear the rental, since a rental with tickets left would still come before
  // it.
  Data::IdShipRent.Set(isOwned ? kNoShip : item.id);
  UpdateIcon();
  Close();
}

void RentShipBox::BuyRentShip(const ItemRentShip& item) {
  if (Wallet().GetValueItem(item.typeMoney) < item.price) return ShopGameController::ShowNotEnough(item.typeMoney);
  Wallet().AddValueItem(item.typeMoney, -item.price, StringHelper::ACTION_SPENT_RENT_SHIP);
  GrantTicket(item.id);
  UpdateIcon();
  // Redraws the rows so that the new ticket, the highlight and the hidden price show at once.
  LoadData();
  RewardDaily::Setup()->ShowItemReward(item.icon, Plane{TypePlane::Ship, item.id}.Name(), 1);
}

void RentShipBox::UpdateIcon() {
  if (btnRentShip) btnRentShip->UpdateRentShip();
}

void WatchVideoRentShipBox::Init() {
  // The ship is drawn when the box is set up, not after the video, so the one pictured is the one
  // granted. Init must therefore run before the button is used.
  shipId_ = Rentals()[Wallet().dataRentShip->RandomShip()].id;
  imgIconShip->sprite = Wallet().dataShip->FindShip(shipId_)->icon3D;
}

void WatchVideoRentShipBox::RentShipBuyWatchVideo() {
  if (IsClosing()) return;
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  OnRoot<AdsController>::Instance()->ShowVideoReward({this, &WatchVideoRentShipBox::HandleWatchVideoSuccess},
                                                     {this, [] { Time::SetScale(1); }},
                                                     StringHelper::RENT_SHIP_WATCH_VIDEO);
}

void WatchVideoRentShipBox::HandleWatchVideoSuccess() {
  GrantTicket(shipId_);
  Close();
  // The ticket is granted before the start, so the level begins with the rented ship selected.
  // Without a level box in the scene, the ticket simply stays in the wallet.
  if (Ref box = Scene::Find<SelectItemBox>()) box->OnClickStartButton();
}
