/*
 * Opens the shop, finds its rows and decides which of them may be bought or carry a notification
 * mark. A row holds only the terms of sale; its purchase count and last purchase time live in the
 * catalogue record that Pack finds by inappID. IsCanBuy therefore drops an expired count through
 * ResetWindow before it compares the count with the limit. The ways in that lead to coins or
 * crystals set isShowShopCoin before the shop opens, since the two share one tab.
 */
#include "shop/shop_game_controller.h"

#include "core/popups/base_box.h"
#include "core/popups/confirm_box.h"
#include "core/popups/home_screen.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_list_boxes.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/inapp_panel.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/pack_controller.h"
#include "shop/packs/gift_packs.h"

FIELDS(ShopGameElementData, inappID, isBestSeller, isShowPackPopup, typePack, isPackIAP, namePack, typeTab, typeLife,
       typeBuy, numMaxBuy, icon, iconScroll, describle, isSale, percentSale, timeLife, dayOfWeekLife,
       conditionTypeCombinations, conditionShow, nameItemsReturn, isCanCollect);
ASSET(ShopGameData, Asset, colorElementBG, colorElementTopBG, datas);
COMPONENT(ShopGameController, Component, dataShopGame);

int TabIndex(TypeTabShop tab) {
  // Two tabs have places set by hand; the others use their enum number, so reordering TypeTabShop
  // moves their buttons.
  if (tab == TypeTabShop::Consumable) return 3;
  if (tab == TypeTabShop::SubscriptionGiftPack) return 2;
  return static_cast<int>(tab);
}

std::optional<DateTime> WindowEnd(TypeLifeSale kind, DateTime last) {
  // Windows are cut at midnight, not counted from the hour of purchase: a daily one used at 14:30
  // on the 5th ends at 00:00 on the 6th.
  DateTime day = last.Date();
  switch (kind) {
    case TypeLifeSale::Daily:
      return day + TimeSpan::FromDays(1);
    // With Sunday as 0, a Wednesday (3) gives 7 - 2 = 5 days, a Monday 7 and a Sunday 1, each
    // landing on the next Monday.
    case TypeLifeSale::Weekly:
      // Monday starts a week, and a Sunday belongs to the week before.
      return day + TimeSpan::FromDays(7 - (last.DayOfWeek() + 6) % 7);
    // December needs its own case because there is no month 13 to build a date from.
    case TypeLifeSale::Monthly:
      return last.Month() == 12 ? DateTime(last.Year() + 1, 1, 1) : DateTime(last.Year(), last.Month() + 1, 1);
    // Kinds without a calendar window end up here, and ResetWindow then leaves their count alone.
    default:
      return std::nullopt;
  }
}

void ResetWindow(TypeLifeSale kind, const InfoPackInapp& pack) {
  std::optional<DateTime> end = WindowEnd(kind, pack.LastTimeBought());
  // The end itself already belongs to the next window, so a daily count clears at exactly
  // midnight.
  if (!end || Clock::Now() < *end) return;
  pack.SetCurrentNumBuy(0);
  // Moves the record into the current window. With the old date left in place, the next call would
  // find the same expired window and clear the count again. After a reset this date is therefore
  // not the time of a real purchase.
  pack.SetLastTimeBought(Clock::Now().Date());
}

// The tab is part of the id so that one product listed on two tabs gives two different ids.
std::string ShopGameElementData::ID() const { return fmt::format("{}.{}", inappID, NameOf(typeTab)); }

InfoPackInapp* ShopGameElementData::Pack() const { return Grants().inAppdatabase->GetInfoProduct(inappID); }

void ShopGameElementData::Buy(bool withPopup) const {
  // Nothing is bought on this path. It comes before the catalogue lookup, so the popup opens even
  // for a row without a record.
  if (withPopup && isShowPackPopup) return OnRoot<PackController>::Instance()->ShowPack(typePack);
  const InfoPackInapp* record = Pack();
  if (!record) return;
  Ref grants = OnRoot<InappController>::Instance();
  if (!record->isIAP()) return grants->BuyProductNotInapp(inappID);
  grants->BuyProductID(record->ID());
}

// Mirrors the two id forms that Buy hands over, so that a grant can be matched to the row that
// asked for it.
bool ShopGameElementData::IsItsGrant(const std::string& id) const {
  const InfoPackInapp* record = Pack();
  return record && id == (record->isIAP() ? record->ID() : record->inappID);
}

bool ShopGameElementData::IsCanBuy() const {
  if (!IsInvailCondition()) return false;
  const InfoPackInapp* pack = Pack();
  if (!pack) return false;
  // This makes the query a writer: it may store a zero count and a new date. It must come before
  // the comparison below, or yesterday's purchases would still block a daily row today.
  ResetWindow(typeLife, *pack);
  if (typeLife == TypeLifeSale::Infinity) return true;
  if (typeLife == TypeLifeSale::OneTime) return !pack->IsBuyOver();
  // With a limit of 3, counts 0 to 2 may buy and 3 may not.
  return pack->CurrentNumBuy() < NumMaxBuy();
}

bool ShopGameElementData::IsHasNotifi() const {
  // A gift pack taken with a goal met and not claimed; the wingman popup claims wingmen 0 to 5, so no others count.
  const GiftGoals* goals = GiftGoals::Of(typePack);
  // Looked up by pack type, not by the row's inappID as Pack does.
  const InfoPackInapp* pack = Grants().inAppdatabase->GetInfoPack(typePack);
  return goals && pack && pack->IsBuyOver() && goals->HasClaimable();
}

// Null when the tab has no entry, which callers have to check.
Ref<ShopGameData> ShopGameController::GetDataTabShop(TypeTabShop tab) const {
  const Ref<ShopGameData>* data = dataShopGame.Find(tab);
  return data ? *data : nullptr;
}

const ShopGameElementData* ShopGameController::GetDataPackInTabShop(TypeTabShop tab, TypePack type) const {
  Ref data = GetDataTabShop(tab);
  if (!data) return nullptr;
  // Rows that sell without a popup are skipped even if their pack type matches, and the first
  // match wins.
  auto found = std::ranges::find_if(
      data->datas, [type](const ShopGameElementData& row) { return row.isShowPackPopup && row.typePack == type; });
  // Points into the asset's own vector, so it stays valid only while those rows are neither moved
  // nor removed.
  return found == data->datas.end() ? nullptr : &*found;
}

const ShopGameElementData* ShopGameController::GetDataPackInTabShop(TypeTabShop tab, std::string_view inappID) const {
  Ref data = GetDataTabShop(tab);
  if (!data) return nullptr;
  // Goes by product id alone; whether the row has a popup plays no part here.
  auto found = std::ranges::find(data->datas, inappID, &ShopGameElementData::inappID);
  return found == data->datas.end() ? nullptr : &*found;
}

bool ShopGameController::TabHasNews(TypeTabShop tab) const {
  Ref data = GetDataTabShop(tab);
  return data && std::ranges::any_of(data->datas, &ShopGameElementData::IsHasNotifi);
}

bool ShopGameController::IsShopHasNotifi() const {
  // The sale tab is left out; IsHasSaleInTab is the separate question for it.
  return IsHasNotifi_SubscriptionTab() || IsHasNotifi_ConsumableTab() || IsHasNotifi_CrystalTab() ||
         IsHasNotifi_SSShopTab() || IsHasNotifi_DailyDealTab();
}

bool ShopGameController::IsHasSaleInTab() const {
  Ref data = GetDataTabShop(TypeTabShop::SaleTab);
  return data && std::ranges::any_of(data->datas, &ShopGameElementData::IsInvailCondition);
}

void ShopGameController::ShowTabChoise(TypeTabShop typeTabOpen) {
  Ref home = HomeScreen::instance;
  if (home && !BaseScenes::IsShowingPopup()) {
    home->ShowShopPage(typeTabOpen);
  } else if (home) {
    // The requested tab is not used here: over a popup the crystal panel is what opens, whichever
    // tab was asked for.
    ShowCrystalPanel(nullptr);
  } else {
    ChoiseTabShopBox::Setup()->InitState(typeTabOpen);
  }
  GiftFirstVisit();
}

void ShopGameController::OpenFromHomeTab(Ref<ShopTabHome> page) {
  page->InitState(IsHasSaleInTab() ? TypeTabShop::SaleTab : TypeTabShop::Crystal);
  GiftFirstVisit();
}

void ShopGameController::GiftFirstVisit() {
  // Despite its name, the flag is true once the first visit has happened, so the gift is shown
  // only while it is still false.
  if (UserProfile::IsFirstTimeOpenShop.Get()) return;
  RewardFirstTimeOpenShopBox::Setup()->Show();
  UserProfile::IsFirstTimeOpenShop.Set(true);
}

void ShopGameController::ShowCrystalPanel(Ref<BaseBox> reopen) {
  Ref panel = InappPanel::Setup();
  if (reopen && panel->backObj) {
    // Assigned, not added, so it replaces the handler the back object had. With no box to reopen,
    // the existing handler stays.
    panel->backObj->delegateOnThisPopUpHide = {reopen, [reopen] { reopen->Show(); }};
  }
}

void ShopGameController::OpenCoins() {
  OnRoot<ShopGameController>::Instance()->isShowShopCoin = true;
  Root().OpenShop(TypeTabShop::Crystal);
}

void ShopGameController::ShowNotEnough(ItemType currency) {
  const char* message = currency == ItemType::Coin ? "s_YouNeedMoreCoinNew" : "s_YouNeedMoreCrystalNew";
  // Any currency other than coins is treated as crystals, in the message, the button and the shop
  // view.
  bool isCoin = currency == ItemType::Coin;
  Context::ConfirmNotEnought()->AddMessageYes("", Localization::Get(message),
                                              {OnRoot<ShopGameController>::Instance(),
                                               [isCoin] {
                                                 // Set for both currencies, since a true left by an
                                                 // earlier visit for coins would otherwise show coins
                                                 // to a player who is short of crystals. It is set on
                                                 // the press, so dismissing the box changes nothing.
                                                 OnRoot<ShopGameController>::Instance()->isShowShopCoin = isCoin;
                                                 Root().OpenShop(TypeTabShop::Crystal);
                                               }},
                                              Localization::Get(isCoin ? "s_BuyCoin" : "s_BuyCrystals_Uper"));
}

void ShopGameController::OfferCoins(std::string_view messageKey) {
  ConfirmBox::Setup()->AddMessageYesNo(Localization::Get("s_Information"), Localization::Get(messageKey),
                                       {OnRoot<ShopGameController>::Instance(), &ShopGameController::OpenCoins},
                                       nullptr, Localization::Get("s_BuyCoin"), Localization::Get("s_Ok_Uper"), true);
}

void ShopGameController::Validate(Validator& validator) const {
  for (TypeTabShop tab : {TypeTabShop::Popularity, TypeTabShop::Consumable, TypeTabShop::SubscriptionGiftPack,
                          TypeTabShop::SSShop, TypeTabShop::DailyDeal, TypeTabShop::SaleTab}) {
    // The crystal tab is not in this list, so it may lack rows without being reported.
    validator.Require(GetDataTabShop(tab) != nullptr, fmt::format("needs the rows of the tab {}", NameOf(tab)));
  }
  // A limited offer lives one day, in its rows as in its popup and its conditions.
  for (const auto& [tab, data] : dataShopGame) {
    for (const ShopGameElementData& row : data->datas) {
      using enum TypePack;
      bool isLimited = row.typePack == LimitedOffer1 || row.typePack == LimitedOffer2 || row.typePack == LimitedOffer3;
      // Written as an implication: only a limited offer whose kind is TimeLife has its seconds
      // checked; other rows pass.
      validator.Require(
          !isLimited || !row.isTypeTimeLife() || row.timeLife == PellwickDataManager::TimeLifeLimitedOffer,
          fmt::format("gives the row {} a life other than a limited offer's", row.inappID));
      for (const ConditionSelectPack& condition : row.conditionShow) {
        // Nothing records which bosses fell, so such a row would never show.
        validator.Require(!condition.isKillBoss(),
                          fmt::format("gives the row {} a condition on a boss, which never holds", row.inappID));
        validator.Require(!condition.isPlassLevel() || !condition.conditionPassLevel.isLess ||
                              condition.conditionPassLevel.modeRequiere > ModePlay::Easy,
                          fmt::format("gives the row {} a level below Easy to wait for", row.inappID));
        validator.Require(
            !condition.isLimitedOverTimeLife() ||
                condition.conditionIsLimitedOverTimeLife.timeLife == PellwickDataManager::TimeLifeLimitedOffer,
            fmt::format("gives the row {} a condition with a life other than a limited offer's", row.inappID));
      }
    }
  }
}

int ShopGameController::UserSegment() const {
  return static_cast<int>(OnRoot<SegmentUserController>::Instance()->segmentUser.segment);
}

std::optional<std::string> ShopGameController::ProductPrice(std::string_view id, bool beforeSale) const {
  Ref grants = OnRoot<InappController>::Instance();
  // Lets callers tell that no catalogue is present from a price that was found.
  if (!grants || !grants->inAppdatabase) return std::nullopt;
  return beforeSale ? grants->GetPriceOriginSale(id) : grants->GetPrice(id);
}
