/*
 * Checks the individual packs from purchase to popup: which pack a product belongs to, what it
 * costs, how long it lasts and when its popup closes. Purchases go either through BuyCoin with a
 * product name or through the popup's own button, and the effects are read from the events, the
 * wallet, the store and the view. Popups are shown through the pack controller and given simulated
 * time to open before they are examined. The last test walks through all packs, sale boxes and
 * listed shop tabs in three languages, looking for texts that overflow or were left untranslated.
 */
#include "core/events/event_dispatcher.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/ships/upgrade_data.h"
#include "data/user_profile.h"
#include "platform/base/files.h"
#include "shop/boxes/sale_ship_box.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/packs/rapid_evolution_pack.h"
#include "shop/packs/starter_packs.h"
#include "shop/packs/timed_packs.h"
#include "support/root_test.h"

namespace {

using enum ItemType;
using testing::ElementsAre;

// Fixture for the pack tests. The clock starts at noon, and tests that depend on midnight move it
// themselves.
class PacksTest : public RootTest {
 protected:
  PacksTest() {
    Clock::Simulate(DateTime(2024, 3, 5, 12));
    Boot();
  }
  static InappController& Grants() { return *OnRoot<InappController>::Instance(); }
  static Ref<PackBase> Pack(TypePack type) { return OnRoot<PackController>::Instance()->GetPack(type); }
  template <class View>
  Ref<View> ShowPack(TypePack type) {
    // The view is read after the pack has been shown and 0.6 seconds have run, so the caller gets
    // a popup that has had time to open.
    OnRoot<PackController>::Instance()->ShowPack(type);
    Run(0.6s);
    return Pack(type)->view.As<View>();
  }
  // Returns a reference to the growing list, so a test calls this before its purchases and later
  // sees the packs they reported. An event value of another type than TypePack would make the
  // any_cast throw.
  std::vector<std::string>& HearPacksTaken() {
    EventDispatcher::RegisterListener(
        EventID::PACK_IAP_BUY_SUCCESS,
        {&Root(), [this](const std::any& value) { taken_.push_back(NameOf(std::any_cast<TypePack>(value))); }});
    return taken_;
  }
  std::vector<std::string> taken_;
};

TEST_F(PacksTest, TheStarterPackIsOnePackUnderItsThreeProductsAndItsPopupSellsTheFullPrice) {
  auto& taken = HearPacksTaken();
  // The two products end in different numbers but report the same pack, so a pack must not be
  // identified by its product name.
  for (const char* id : {"starterpack3", "starterpack2"}) Grants().BuyCoin(id);
  EXPECT_THAT(taken, ElementsAre("StarterPack", "StarterPack"));

  // The hangar takes the pack's ship through the pack.
  ASSERT_TRUE(Grants().TakeShip(*Tables().dataShips->FindShip(5)));
  Run(0.6s);
  Ref view = Pack(TypePack::StarterPack)->view.As<StarterPackView>();
  EXPECT_TRUE(view->IsActive());
  // Ship 5 belongs to the starter pack and opens it; ship 2 is refused.
  EXPECT_FALSE(Grants().TakeShip(*Tables().dataShips->FindShip(2)));
  EXPECT_EQ(view->priceTxt->text, "$4.99");
  view->buyBtn->onClick();
  // Buying through the popup counts under the first product, although the other two were the ones
  // bought before.
  EXPECT_EQ(Store::GetInt("ProductID:" + InfoPackInapp::FullID("starterpack1")), 1);
}

// The popup stays open while purchases remain and updates its text in place, so the closing state
// is checked after every purchase and not just the last.
TEST_F(PacksTest, TheBeginnerPopupCountsDownItsThreePurchasesAndClosesAfterTheLast) {
  Ref view = ShowPack<BeginnerPackView>(TypePack::BeginnerPack);
  EXPECT_EQ(view->numTurnTxt->text, "3/3");
  for (const char* left : {"2/3", "1/3"}) {
    Grants().BuyCoin("beginnerpack");
    EXPECT_EQ(view->numTurnTxt->text, left);
    EXPECT_FALSE(view->IsClosing());
  }
  Grants().BuyCoin("beginnerpack");
  EXPECT_EQ(view->numTurnTxt->text, "0/3");
  EXPECT_TRUE(view->IsClosing());
  EXPECT_EQ(UserProfile::NumTurnBougthBeginnerPack.Get(), 3);
}

TEST_F(PacksTest, PremiumRunsThirtyDaysFromItsMidnightAndARenewalOutlivesTheFirstWait) {
  // One minute before midnight is the hardest case for counting by days: the thirty days start
  // from the midnight already past, so they end on 4 April at 00:00.
  Clock::Simulate(DateTime(2024, 3, 5, 23, 59));
  Grants().BuyCoin("preniumpack");
  EXPECT_TRUE(PellwickDataManager::HasPrenium());
  Ref view = ShowPack<PreniumPackBox>(TypePack::PreniumPack);
  EXPECT_FALSE(view->buyBtn->IsActiveSelf());
  // From 23:59 on 5 March that leaves 29 days and 60 seconds, not 30 days. The extra second and
  // the tolerance absorb rounding.
  EXPECT_NEAR(view->remmingTimeToEnd, 29 * 86400 + 60 + 1, 1);

  // Renewed ten days on: the wait for the first end must not end the second.
  Clock::Advance(TimeSpan::FromDays(10));
  // Bought on 15 March, the renewal runs from that day's midnight and therefore ends on 14 April
  // at 00:00.
  Grants().BuyCoin("preniumpack");
  // Five seconds after the first end. The wait begun by the first purchase is due now and must
  // find that premium has been extended.
  Clock::Simulate(DateTime(2024, 4, 4, 0, 0, 5));
  Step(2);
  EXPECT_TRUE(PellwickDataManager::HasPrenium());
  EXPECT_EQ(Store::GetInt("is_prenium"), 1);
  Clock::Simulate(DateTime(2024, 4, 14, 0, 0, 1));
  Step(2);
  EXPECT_FALSE(PellwickDataManager::HasPrenium());
  EXPECT_EQ(Store::GetText("time_prenium"), "");
}

TEST_F(PacksTest, ASupplyPackAnswersOnlyToItsOwnProductAndCountsDownToMidnight) {
  auto& taken = HearPacksTaken();
  Grants().BuyCoin("supplypack2");
  // The product's number is one lower than the pack's, so the two must be matched by the table and
  // not by their digits.
  EXPECT_THAT(taken, ElementsAre("SupplyPack3"));

  Clock::Simulate(DateTime(2024, 3, 5, 23, 59, 30));
  Ref view = ShowPack<SupplyPackView>(TypePack::SupplyPack3);
  EXPECT_EQ(view->priceTxt->text, "$4.99");
  // Opening the popup takes 0.6 of the 30 seconds left until midnight.
  EXPECT_NEAR(view->timer, 30 - 0.6, 0.1);
  // Runs past midnight on purpose: the text has to stop at zero rather than go on into negative
  // time.
  Run(31s);
  EXPECT_EQ(view->timeCoolDownText->text, "00:00:00");
}

TEST_F(PacksTest, ALimitedOfferCountsDownItsDayAndIsPaidInCrystalsByItsPopup) {
  // Started three hours ago, the offer has 21 of its 24 hours left, which is 75600 seconds.
  PellwickDataManager::kLimitedOffers[1].timeStart.Set(Clock::Now() - TimeSpan::FromHours(3));
  Ref view = ShowPack<LimitedOfferView>(TypePack::LimitedOffer2);
  EXPECT_NEAR(view->timer, 21 * 3600, 2);
  EXPECT_EQ(view->priceTxt->text, "300");
  EXPECT_EQ(view->namePackTxt->text, "PILOT OFFER: 1 DAY");

  int crystals = Wallet().GetValueItem(Diamod);
  // Guards the refusal below: with 300 crystals or more the first click would succeed and the case
  // would not be tested.
  ASSERT_LT(crystals, 300);
  view->buyBtn->onClick();
  Run(0.6s);
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals);
  EXPECT_TRUE(view->IsActive());
  EXPECT_FALSE(view->IsClosing());

  // Switched on by hand so that the final check can see the pass switch it off.
  PellwickDataManager::kLimitedOffers[1].canShow.Set(true);
  Wallet().AddValueItem(Diamod, 300, "");
  view->buyBtn->onClick();
  // 300 added and 300 paid bring the wallet back to its earlier balance.
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals);
  EXPECT_TRUE(view->IsClosing());

  // Taken, it is sold out, and the next pass ends it though its day is not over.
  EXPECT_TRUE(Grants().inAppdatabase->GetInfoProduct("limitedoffer2")->IsBuyOver());
  OnRoot<SlotSaleSceneController>::Instance()->InitLimitedOffer();
  EXPECT_FALSE(PellwickDataManager::kLimitedOffers[1].canShow.Get());
}

// The price depends on ownership. For a ship not owned the pack sells the cards alone, while for
// an owned ship it adds the crystal cost of the rank-up and raises the rank.
TEST_F(PacksTest, RapidEvolutionPricesARankUpFromTheTableAndRanksUpOrGivesTheCards) {
  Ref data = OnRoot<DataContants>::Instance();
  constexpr int kShip = 3;
  data->dataShipsBase->lstBaseShipData.at(kShip).priceBaseCard = 2.46f;
  for (auto& [key, step] : data->dataShips->FindShip(kShip)->UpgradeData->evelutionDatas) {
    // Fixes the table at 40 cards and 300 crystals for rank B, so the expected prices do not
    // depend on the shipped data.
    if (step.rank == Rank::B) step.numCardEvelution = 40, step.costDiamodEvelution = 300;
  }
  PellwickDataManager::SetRankShip(kShip, Rank::B);
  // The pack takes its plane from these two statics, so they have to be set before it is shown.
  PellwickDataManager::IDPlaneChoiseSale = kShip;
  PellwickDataManager::TypePlaneChoiseSale = TypePlane::Ship;
  Ref pack = Pack(TypePack::RapidEvolutionAll).As<RapidEvolutionPackController>();

  ASSERT_FALSE(Wallet().IsShipUnlock(kShip));
  Ref view = ShowPack<RapidEvolutionPackView>(TypePack::RapidEvolutionAll);
  // 40 cards at 2.46 make 98.4, shown as 98. The price before the sale matches 98 / 0.6 = 163.3,
  // shown as 163.
  EXPECT_EQ(view->priceTxt->text, "98");
  EXPECT_EQ(view->priceOriginSaleTxt->text, "163");
  Wallet().AddValueItem(Diamod, 1000, "");
  int crystals = Wallet().GetValueItem(Diamod);
  view->buyBtn->onClick();
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals - 98);
  EXPECT_EQ(PellwickDataManager::GetRankShip(kShip), Rank::B);
  Run(1s);

  data->dataShips->SetOwedShipbyID(kShip);
  // Works the price out again now that the ship is owned: 98 for the cards plus 300 for the
  // rank-up gives 398.
  pack->GetRankEvolutionPack();
  EXPECT_EQ(pack->GetPrice(), "398");
  EXPECT_EQ(pack->GetPriceOriginHaveSale(), "663");
  pack->Buy();
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals - 98 - 398);
  EXPECT_EQ(PellwickDataManager::GetRankShip(kShip), Rank::A);

  // Each purchase is reported once, under the pack's name, though the home screen was never shown.
  std::string report = *DataFiles::Read("analytics.jsonl");
  for (int price : {98, 398}) {
    EXPECT_THAT(report,
                testing::HasSubstr(fmt::format(
                    R"("spent_crystal","parameters":{{"action":"spent_evolution_ship_pack","value":-{},)", price)));
  }
  size_t reported = 0;
  // Counts the events themselves, because the substring checks above would also pass if a purchase
  // were reported twice.
  for (size_t at = report.find("spent_crystal"); at != std::string::npos; at = report.find("spent_crystal", at + 1)) {
    ++reported;
  }
  EXPECT_EQ(reported, 2u);

  // Ships round half up after cutting to a tenth; wingmen drop the fraction.
  for (auto [perCard, price] : {std::pair{12.45f / 40, 12}, {12.5f / 40, 13}}) {
    data->dataShipsBase->lstBaseShipData.at(kShip).priceBaseCard = perCard;
    // The purchase raised the ship to rank A, so it goes back to B, where the 40 cards and 300
    // crystals apply.
    PellwickDataManager::SetRankShip(kShip, Rank::B);
    // 12.45 is cut to 12.4 and gives 12, where rounding to a tenth first would reach 12.5 and then
    // 13. An exact 12.5 must go up to 13.
    EXPECT_EQ(pack->GetRankEvolutionPack().price, price + 300) << perCard;
  }
  data->dataMiniShipsBase->baseDataMS.at(1).priceBaseCard = 2.46;
  PellwickDataManager::IDPlaneChoiseSale = 1;
  PellwickDataManager::TypePlaneChoiseSale = TypePlane::MiniShip;
  InfoRankBuy wingman = pack->GetRankEvolutionPack();
  // With 10 cards, for example, 24.6 would become 24 for a wingman. The rank-up cost is added just
  // when the wingman is owned.
  EXPECT_EQ(wingman.price, static_cast<int>(2.46f * wingman.numCardRequire) +
                               (Wallet().IsMiniShipUnlock(1) ? wingman.priceEvolue : 0));
}

}  // namespace

namespace {

/// What a player would see as a text that no table translates: a key of the text tables.
std::vector<std::string> RawKeys() {
  std::vector<std::string> keys;
  for (const std::string& text : Inspect::VisibleTexts()) {
    if (text.starts_with("s_")) keys.push_back(text);
  }
  return keys;
}

TEST_F(PacksTest, EveryPackPopupAndEveryTabShowsItsTextsWholeInEveryLanguage) {
  PellwickDataManager::IDPlaneChoiseSale = 1;
  Ref box = ChoiseTabShopBox::Setup();
  for (const char* language : {"English", "Japanese", "Korean"}) {
    Localization::SetLanguage(language);
    for (Ref pack : OnRoot<PackController>::Instance()->packs) {
      // As the end of a level shows it, with its crystal bonus.
      Root().isCrystalBonusEndGame = true;
      // Set again for every pack, so the bonus is there whatever the previous popup did with it.
      Root().crystalBonus = 60;
      OnRoot<PackController>::Instance()->ShowPack(pack->typePack);
      Run(0.6s);
      EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty()) << language << " " << NameOf(pack->typePack);
      EXPECT_THAT(RawKeys(), testing::IsEmpty()) << language << " " << NameOf(pack->typePack);
      // Closes the popup and waits before the next one, since the checks look at whatever texts
      // are visible at that moment.
      PressBack();
      Run(0.7s);
    }
    // The ship sale box, for each ship it sells.
    for (Ref ship : Tables().dataShips->itemDatas) {
      if (ship->ID == 5) continue;  // the starter pack sells it
      SaleShipBox::Setup()->Init(ship->ID, false, 0);
      Run(0.6s);
      EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty()) << language << " " << ship->itemName;
      EXPECT_THAT(RawKeys(), testing::IsEmpty()) << language << " " << ship->itemName;
      PressBack();
      Run(0.7s);
    }
    for (TypeTabShop tab :
         {TypeTabShop::Popularity, TypeTabShop::Crystal, TypeTabShop::SubscriptionGiftPack, TypeTabShop::Consumable,
          TypeTabShop::SSShop, TypeTabShop::DailyDeal, TypeTabShop::SaleTab, TypeTabShop::VideoTab}) {
      // The tabs share the one box set up at the start, which therefore has to follow each change
      // of language without being built anew.
      box->ShowTab(tab);
      Run(0.3s);
      EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty()) << language << " " << NameOf(tab);
      EXPECT_THAT(RawKeys(), testing::IsEmpty()) << language << " " << NameOf(tab);
    }
  }
}

}  // namespace
