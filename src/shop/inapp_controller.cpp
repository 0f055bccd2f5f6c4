/*
 * Turns a purchase into player data and shows what it brought. A money product enters through
 * BuyProductID and runs on through ProcessEventSuccess and OnPurchaseSuccessHandle; a product
 * priced in coins or crystals goes through BuyProductNotInapp, which checks and charges the wallet
 * first. Both paths meet in RewardHandle, which grants, and then in ShowPopupConfirm, which hangs
 * the later steps on the closing of its box. The last clicked identifier and its close action are
 * kept from the start of a money purchase to the VIP popup at its end. Init has to run first,
 * since it sets the ship table that the grant uses.
 */
#include "shop/inapp_controller.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/events/game_event.h"
#include "core/popups/confirm_box.h"
#include "core/popups/home_screen.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "rewards/chests/chest_controller.h"
#include "rewards/chests/view_show_reward_chest.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/popups/reward_list_boxes.h"
#include "rewards/vip/vip_controller.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/events/recharge_events.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/pack_controller.h"
#include "shop/shop_game_controller.h"

COMPONENT(InappController, Component, inAppdatabase);

namespace {

constexpr StoredDate kTimeStartStarterPack{"time_start_starter_pack", StoredDate::General};
constexpr StoredText kChestsOwed{"PACK_CHESTS_OWED"};  // one name a chest, such as "Epic,Epic,Legend"

/// The product id after the last point of an identifier.
std::string_view LastPart(std::string_view id) {
  // "a.b.gems" gives "gems"; an identifier without a point comes back whole. The result is a view
  // into the argument, so the string behind it has to outlive it.
  size_t point = id.rfind('.');
  return point == std::string_view::npos ? id : id.substr(point + 1);
}

// Matches the product itself or its sale twin, the name with SALE_ID behind it. The length test
// makes the twin exact: for "gems" it must be 4 + 7 = 11 characters, so "gems2.origin" is no twin
// of "gems".
bool IsOrTwin(std::string_view id, std::string_view name) {
  return id == name || (id.size() == name.size() + InappController::SALE_ID.size() && id.starts_with(name) &&
                        id.ends_with(InappController::SALE_ID));
}

void Refresh() {
  EventDispatcher::PostEvent(EventID::RELOAD_NOTI_SHOP_GAME);
  EventDispatcher::PostEvent(EventID::CHECK_NOTI_TAB_HOME);
}

}  // namespace

void InappController::Init() {
  shipDB = Tables().dataShips;
  shipDB->LoadShopData();
  // The sale percent is copied into the records here, so a later change of the root's value does
  // not reach them without another Init.
  for (InfoPackInapp& pack : inAppdatabase->InappList) pack.percentBonusSale = Root().percentSaleGem;
  IDIAP_ClickBuy = "";
  isInited = true;
  // Chests still in the store were owed by an earlier session that ended before they were opened.
  if (!kChestsOwed.Get().empty()) RunFor(this, OpenChestsOwedAtStart());
}

// The identifier and the close action are stored before the purchase runs, because
// ProcessEventSuccess and the later AddVipPoint read them back. A call without an action clears
// the one left by the purchase before.
void InappController::BuyProductID(const std::string& productId, Action actionClose) {
  IDIAP_ClickBuy = productId;
  actionCloseVip = std::move(actionClose);
  ProcessEventSuccess(productId);
}

// The database is asked by short id, so the prefix of the full identifier is cut off first. Null
// when no record has that id; callers test for it.
InfoPackInapp* InappController::PackOfClick() const { return inAppdatabase->GetInfoIAP(LastPart(IDIAP_ClickBuy)); }

bool InappController::SellsShip(const InfinityItemData& ship) {
  using enum InfinityItemData::BuyType;
  return (ship.buyType == ONPACK && ship.IDIAP == StringHelper::BABY_DRAGON_SHIP_IAPID) ||
         ship.buyType == LEVEL_AND_MONEY || ship.buyType == DIAMOD_BY_LEVEL_AND_MONEY;
}

// For a ship of the ONPACK kind, true means that the starter pack's popup was opened, not that the
// ship is owned already. The other kinds are bought at once.
bool InappController::TakeShip(const InfinityItemData& ship) {
  if (!SellsShip(ship)) return false;
  if (ship.buyType == InfinityItemData::BuyType::ONPACK) {
    OnRoot<PackController>::Instance()->ShowPack(TypePack::StarterPack);
  } else {
    BuyShip(ship.IDIAP);
  }
  return true;
}

void InappController::ProcessEventSuccess(const std::string& productId) {
  PellwickDataManager::IAP_Time.Add(1);
  EventDispatcher::PostEvent(EventID::BUY_PRODUCT_SUCCESS, productId);
  if (productId == IDIAP_ClickBuy) {
    // Points are credited before the grant, because RewardHandle ends the one-time offer: asked
    // afterwards, a first purchase would get the ordinary VipPoint instead of
    // VipPointOneTimeOffer.
    if (InfoPackInapp* pack = PackOfClick(); pack && pack->isHasVipPoint) {
      bool isFirst = pack->isHasOneTimeOffer && PellwickDataManager::IsStillOneTimeOffer(pack->inappID);
      OnRoot<VipController>::Instance()->AddVipPoint(isFirst ? pack->VipPointOneTimeOffer : pack->VipPoint);
    }
  }
  SegmentUserController::ResetIapDay();
  OnPurchaseSuccessHandle(productId);
}

void InappController::OnPurchaseSuccessHandle(const std::string& productId) {
  auto found = std::ranges::find_if(inAppdatabase->InappList,
                                    [&](const InfoPackInapp& pack) { return IsOrTwin(productId, pack.ID()); });
  // An identifier that no record answers to ends here: nothing is granted and no popup opens.
  if (found == inAppdatabase->InappList.end()) return;
  // The grant comes before the popup, so the player has the goods even if the box is never closed.
  // Its result tells the popup whether the first-purchase extra was part of it.
  bool given = RewardHandle(*found);
  RechargeEvents::CountRecharge(*found);
  EventDispatcher::PostEvent(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, productId);
  ShowPopupConfirm(*found, productId, given);
  GameUtils::RaiseMessage(GameEvent::OnIAPSucsses{});
  Refresh();
}

void InappController::BuyProductNotInapp(const std::string& id, int priceHandle, Ref<BaseBox> packView,
                                         const std::string& action) {
  for (InfoPackInapp& pack : inAppdatabase->ProductNotInappList) {
    if (!IsOrTwin(id, pack.inappID)) continue;
    using enum TypeBuy;
    bool isCoin = pack.typeBuy == ByCoin || pack.typeBuy == CointHandle;
    // The record sets the price for ByDiamod and ByCoin, the caller for the two Handle kinds; what
    // is left costs 0. A DiamodHandle product called with priceHandle 30 costs 30 crystals,
    // whatever priceDiamod holds.
    int price = pack.typeBuy == ByDiamod                                      ? pack.priceDiamod
                : pack.typeBuy == ByCoin                                      ? pack.priceCoin
                : pack.typeBuy == DiamodHandle || pack.typeBuy == CointHandle ? priceHandle
                                                                              : 0;
    ItemType currency = isCoin ? ItemType::Coin : ItemType::Diamod;
    // The balance is tested before an event is posted or anything is granted, so a player who is
    // short leaves with no change to the wallet. A balance equal to the price is enough.
    if (pack.typeBuy != Free && Wallet().GetValueItem(currency) < price) {
      Ref shop = OnRoot<ShopGameController>::Instance();
      // InappPanel::SetScrol reads this flag and moves down to the coin products when it is set.
      // It is written for crystals too, so that an older request for coins does not linger.
      shop->isShowShopCoin = isCoin;
      if (isCoin) return Root().OpenShop(TypeTabShop::Crystal);
      return OnCrystalsShort(packView);
    }
    EventDispatcher::PostEvent(EventID::BUY_PRODUCT_SUCCESS, id);
    // Spending is a negative amount added to the wallet. A product that brings ships is reported
    // under a fixed name, and the caller's action is then ignored.
    if (pack.typeBuy != Free)
      Wallet().AddValueItem(currency, -price, pack.shipIds.empty() ? action : "spent_unlock_ship");
    bool given = RewardHandle(pack);
    EventDispatcher::PostEvent(EventID::BUY_PRODUCT_ON_SUCCESS_FUNC_CALLED, id);
    // No product id is passed, so the close step skips the VIP popup, which belongs to money
    // purchases.
    ShowPopupConfirm(pack, std::nullopt, given);
    GameUtils::RaiseMessage(GameEvent::OnIAPSucsses{});
    Refresh();
  }
}

void InappController::OnCrystalsShort(Ref<BaseBox> packView) {
  if (packView && packView->backObj) packView->backObj->DoOff();
  // Where the shop already shows, or would show on its own, it opens on crystals; else the panel comes over it.
  bool isOnCrystals = false;
  if (Ref home = HomeScreen::instance) {
    std::optional<TypeTabShop> inView = home->ShopPageInView();
    // No page in view counts as being on crystals, so the shop is opened there rather than the
    // panel laid over the home screen.
    isOnCrystals = !inView || *inView == TypeTabShop::Crystal;
  } else if (Ref box = ChoiseTabShopBox::instance; box && box->IsActive()) {
    isOnCrystals = box->currentTab == TypeTabShop::Crystal;
  }
  if (isOnCrystals) return Root().OpenShop(TypeTabShop::Crystal);
  OnRoot<ShopGameController>::Instance()->ShowCrystalPanel(packView);
}

bool InappController::RewardHandle(InfoPackInapp& item) {
  Ref wallet = &Wallet();
  // Reading and clearing the flag in one step pays the end-of-game bonus with the first grant that
  // finds it set, and not again with the next.
  if (std::exchange(Root().isCrystalBonusEndGame, false))
    wallet->AddValueItem(ItemType::Diamod, Root().crystalBonus, "");
  for (int id : item.shipIds) {
    shipDB->SetOwedShipbyID(id);
    GameUtils::RaiseMessage(GameEvent::OnIAPShipSucsses{id});
    // The counter is raised first and its new value becomes the ship's place in the unlock order:
    // with 4 stored, this ship gets 5. Two ships in one pack thus get consecutive numbers in row
    // order.
    PellwickDataManager::indexShipUnlock.Add(1);
    if (Ref ship = shipDB->FindShip(id)) {
      ship->SetOrderUnlock(PellwickDataManager::indexShipUnlock.Get());
      ship->SetIsOpenSaleEvolution(false);
    }
  }
  for (int id : item.miniShipIds) {
    Tables().dataMiniShips->SetOwedMSbyID(id);
    GameUtils::RaiseMessage(GameEvent::OnIAPMiniShipSucsses{id});
  }
  // Grants one row. On sale, crystals bring a second deposit: 500 at 20 percent add 500 and then
  // 100, and fractions are dropped, so 55 at 10 percent add 5. The amount is taken once, so that
  // both deposits rest on the same number.
  auto grant = [&](ComboPackItem& row, bool withSale) {
    if (!row.items) return;
    int amount = row.Amount();
    wallet->AddValueItem(row.items->itemType, amount, "");
    if (withSale && item.IsSale() && row.items->itemType == ItemType::Diamod) {
      wallet->AddValueItem(ItemType::Diamod, static_cast<int>(amount * float(item.percentBonusSale) / 100), "");
      EventDispatcher::PostEvent(EventID::ONE_SALE_CRYSTAL, item.inappID);
    }
  };
  for (ComboPackItem& row : item.items) grant(row, true);
  for (const RentPlaneTicketItem& row : item.ticketRentshipItems) {
    if (row.typePlane == TypePlane::Ship) wallet->AddShipRent(row.IDPlane, row.valueTicket);
  }
  for (const CardPlaneItem& row : item.cardPlaneItems) {
    if (row.typePlane == TypePlane::Ship) wallet->AddCardShip(row.IDPlane, row.valueCard);
    if (row.typePlane == TypePlane::MiniShip) wallet->AddCardMiniShip(row.IDPlane, row.valueCard);
  }
  bool given = false;
  if (item.isHasOneTimeOffer && PellwickDataManager::IsStillOneTimeOffer(item.inappID) &&
      !item.oneTimeOfferItems.empty()) {
    // The extra is granted without the sale bonus. Ending the offer afterwards keeps the next
    // purchase from getting it again, and the event lets the shop cells drop their offer display.
    for (ComboPackItem& row : item.oneTimeOfferItems) grant(row, false);
    PellwickDataManager::SetOneTimeOffer(item.inappID, false);
    EventDispatcher::PostEvent(EventID::ONE_TIME_OFFER_END, item.inappID);
    given = true;
  }
  item.SetBoughtPack();
  return given;
}

void InappController::ShowPopupConfirm(const InfoPackInapp& item, const std::optional<std::string>& productId,
                                       bool oneTimeOfferGiven, Action actionClosePopupConfirm) {
  // What follows the confirmation, in order: the VIP popup for a money product, the caller's
  // action, then the one left through PassOnAfterContents. That last one is moved out now rather
  // than at closing, so it belongs to this grant alone and a purchase made meanwhile cannot run
  // it.
  Action closeStep{this, [this, productId, then = std::move(actionClosePopupConfirm),
                          after = std::exchange(afterContents_, nullptr)] {
                     if (productId) AddVipPoint(*productId);
                     then();
                     after();
                   }};
  Ref data = OnRoot<DataContants>::Instance();
  switch (item.typePopupConfirm) {
    case TypePopupConfirmIAP::ShowRewards: {
      Ref box = RewardIAPBox::Setup()->Show(item, oneTimeOfferGiven);
      if (!item.isHasChest()) {
        box->moreActionOff = std::move(closeStep);
        return;
      }
      // The chests are written to the store while the rewards box is still open, so a quit before
      // it closes does not lose them. The close step then waits for the chest view instead of this
      // box.
      OweChests(item.chests);
      box->moreActionOff = {this, [this, closeStep = std::move(closeStep)] { OpenPackChests(closeStep); }};
      return;
    }
    case TypePopupConfirmIAP::TextOnly: {
      // Without a text of its own the product is named by its coloured description inside the
      // general "received" sentence.
      std::string text =
          item.textOnlyPopup.empty()
              ? fmt::format(fmt::runtime(Localization::Get("s_YouHaveReceived")),
                            StringHelper::StringColorHexan(Localization::Get(item.decription), "#04670DFF"))
              : Localization::Get(item.textOnlyPopup);
      Ref box = ConfirmBox::Setup();
      box->AddMessageYes(text, "", nullptr, "Yes");
      box->actionHide = std::move(closeStep);
      return;
    }
    case TypePopupConfirmIAP::PanelUnlockShip:
    case TypePopupConfirmIAP::PanelUnlockMiniShip: {
      bool isShip = item.typePopupConfirm == TypePopupConfirmIAP::PanelUnlockShip;
      const std::vector<int>& planes = isShip ? item.shipIds : item.miniShipIds;
      // With no plane to show, the close step runs at once, so the VIP popup and the waiting
      // actions still follow. Of several planes the first one is shown.
      if (planes.empty()) return closeStep();
      int id = planes.front();
      Ref<Sprite> icon =
          isShip ? data->dataShips->itemDatas.at(id)->itemSprite : data->dataMiniShips->miniShipData.at(id)->miniSprite;
      std::string name =
          isShip ? data->dataShipsBase->lstBaseShipData.at(id).Name : data->dataMiniShipsBase->baseDataMS.at(id).Name;
      Ref box = RewardDaily::Setup()->ShowItemReward(icon, Localization::Get(name), 0, true, RewardDaily::kNoCard,
                                                     false, true);
      box->moreActionOff = std::move(closeStep);
      return;
    }
    case TypePopupConfirmIAP::PanelSpecial:
      return;
  }
}

Routine InappController::OpenChestsOwedAtStart() {
  // The chest view is held back until loading is over, and one frame more. The store is read after
  // the wait, so chests opened in between are not opened twice.
  co_await Until([] { return !Scene::IsLoading(); });
  co_await NextFrame();
  OpenPackChests(nullptr);
}

void InappController::OweChests(const std::vector<ChestIAP>& rows) {
  // New names go behind those already owed. With "Epic" stored, a Legend row of 2 gives
  // "Epic,Legend,Legend"; a row of 0 adds nothing.
  std::string owed = kChestsOwed.Get();
  for (const ChestIAP& row : rows) {
    for (int i = 0; i < row.valueReturn; ++i) owed += (owed.empty() ? "" : ",") + NameOf(row.typeChest);
  }
  kChestsOwed.Set(owed);
}

void InappController::OpenPackChests(Action then) {
  Ref chests = OnRoot<ChestController>::Instance();
  std::vector<OpenChests> queue;
  for (const std::string& name : Split(kChestsOwed.Get(), ',')) {
    std::optional<TypeChest> type = ParseEnum<TypeChest>(name);
    // A stored name that is no longer a chest type is passed over, and the deletion below removes
    // it with the rest.
    if (!type) continue;
    OpenChests& opened = queue.emplace_back(OpenChests{.typeChest = *type});
    if (type == TypeChest::Legend) opened.rewardChest = chests->OpenChestLegend();
    if (type == TypeChest::Epic) opened.rewardChest = chests->OpenChestEpic();
    if (type == TypeChest::Normal) opened.rewardChest = chests->OpenChestNormal();
  }
  Store::Delete(kChestsOwed.key);  // in the frame that opens them
  // With nothing to open there is no view whose closing could run the action, so it runs here.
  if (queue.empty()) return then();
  ViewShowRewardChest::Setup()->ShowChests(queue, std::move(then));
}

void InappController::AddVipPoint(const std::string& productId) {
  // This shows the points that ProcessEventSuccess has already credited. If another product was
  // taken since, the stored click and its close action belong to that one, and this popup is left
  // out.
  if (productId != IDIAP_ClickBuy) return;
  if (InfoPackInapp* pack = PackOfClick(); pack && pack->isHasVipPoint) {
    OnRoot<VipController>::Instance()->ShowUpVipPoint(actionCloseVip);
  }
}

std::string InappController::GetPrice(std::string_view id, std::string_view) const {
  const InfoPackInapp* pack = inAppdatabase->GetInfoIAP(id);
  if (!pack) return "?";
  switch (pack->typeBuy) {
    case TypeBuy::ByDiamod:
      return std::to_string(pack->priceDiamod);
    case TypeBuy::ByCoin:
      return std::to_string(pack->priceCoin);
    case TypeBuy::Free:
      return "Free";
    default:
      // A money product shows its costBase text as it stands, with the currency in it.
      return pack->costBase;
  }
}

std::string InappController::GetPriceOriginSale(std::string_view id) const {
  const InfoPackInapp* pack = inAppdatabase->GetInfoIAP(id);
  if (!pack) return "?";
  if (!pack->isIAP()) return std::to_string(pack->priceOrigin);
  // With no store to ask, the sale twin's price is `priceOrigin`, in the currency of `costBase`.
  if (pack->priceOrigin <= 0) return "?";
  std::string sign = pack->costBase;
  // With digits, points and commas gone, "$4.99" leaves "$". The cast matters: isdigit is
  // undefined for negative char values, which the bytes of a sign such as the euro can be.
  std::erase_if(sign, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ','; });
  return StringHelper::StringPretty(pack->priceOrigin) + " " + sign;
}

int InappController::GetPriceProductNotInapp(std::string_view id) const {
  const InfoPackInapp* pack = inAppdatabase->GetInfoProductNotIAP(id);
  // 0 stands for an unknown id as well as for a product with no fixed price, so a caller cannot
  // tell the two apart.
  if (!pack) return 0;
  return pack->typeBuy == TypeBuy::ByDiamod ? pack->priceDiamod
         : pack->typeBuy == TypeBuy::ByCoin ? pack->priceCoin
                                            : 0;
}

std::string InappController::GetPriceSpecial(TypePack typePack) const {
  if (typePack != TypePack::StarterPack) return "?";
  TypePack stage = TypePack::StarterPack;
  if (!PellwickDataManager::IsContryRick()) {
    std::optional<DateTime> start = kTimeStartStarterPack.Find();
    // With no stored start the sale counts as just begun. The stages last a day each, in seconds:
    // 100000 elapsed is past 86400 and gives StarterPackSale2. Where IsContryRick holds, the stage
    // stays at the first, however long ago the start was.
    double elapsed = start ? (Clock::Now() - *start).TotalSeconds() : 0;
    stage = elapsed < 86400     ? TypePack::StarterPack
            : elapsed < 172800  ? TypePack::StarterPackSale2
            : elapsed <= 259199 ? TypePack::StarterPackSale3
                                : TypePack::None;
  }
  const std::string* id = inAppdatabase->IDIAP_Packs.Find(stage);
  return id ? GetPrice(*id) : "?";
}
