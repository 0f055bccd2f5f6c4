/*
 * Runs the older carousel shop, item shop, weapon rows and sale panels from stored values to
 * stored results. Stored places, tabs and offers are set before Open, because the screens take
 * them up as they open. Tests that first need a ship from the catalogue boot the scene beforehand.
 * Purses are often set to the exact price, so a balance of zero proves that the right sum was
 * charged once.
 */
#include "core/events/home_messages.h"
#include "data/data_manager.h"
#include "data/user_profile.h"
#include "hangar/older/info_item.h"
#include "hangar/older/sale_panels.h"
#include "hangar/older/shop_scene_manager.h"
#include "shop/inapp_panel.h"
#include "support/older_screens_test.h"

using PellwickDataManager::Coin;
using InappTab = HomeMessages::InappMessage::InappTab;

class OlderShops : public OlderScreensTest {
 protected:
  // The carousel's place is kept under this key, counted from 0, and outlives the screen.
  static constexpr StoredInt kPlace{"IScrollShopPlayer"};

  static Ref<InfinityItemData> Ship(int id) { return Wallet().dataShip->FindShip(id); }
  // Expects the catalogue to hold an unowned ship of the given type, since the search result is
  // used without a check.
  static Ref<InfinityItemData> FirstShip(InfinityItemData::BuyType type) {
    return *std::ranges::find_if(Wallet().dataShip->itemDatas,
                                 [type](auto ship) { return ship->buyType == type && !ship->checkBuy(); });
  }
  /// Closing the shop stores the carousel's place.
  int CloseAndReadPlace() {
    TapAndWait("ToList");
    return kPlace.Get();
  }
  // Call it once the screen under test is open. The requested tabs are then collected in the order
  // they arrive.
  void ListenForTabs() {
    GameUtils::AddHandler<HomeMessages::InappMessage>(
        {&Root(), [this](const HomeMessages::InappMessage& message) { tabs.push_back(message.tab); }});
  }

  std::vector<InappTab> tabs;
};

TEST_F(OlderShops, CarouselStaysWithinItsCatalogueAndMovesOnceAtATime) {
  // A place beyond the end is brought back to the last ship, where ToRight has nowhere to go. The
  // two quick taps on ToLeft count as one move, which leaves last - 1.
  kPlace.Set(99);
  Open("ShowShipShop");
  int last = static_cast<int>(Wallet().dataShip->itemDatas.size()) - 1;
  TapAndWait("ToRight");
  Tap("ToLeft");
  Tap("ToLeft");
  EXPECT_EQ(CloseAndReadPlace(), last - 1);

  // A place below zero becomes 0, and ToLeft stays there. Dragging 60 units to the left then
  // brings the next ship, which must come to rest centred and at full size.
  kPlace.Set(-2);
  Open("ShowShipShop");
  TapAndWait("ToLeft");
  Drag({400, 600}, {340, 600}, 0.1s);
  Run(0.5s);
  Ref card = The<InfinityScroll>()->CurrentCard();
  EXPECT_THAT(card->LocalPosition(), IsNear(Vec2(0)));
  EXPECT_THAT(card->LocalScale(), IsNear(Vec2(1)));
  EXPECT_EQ(card->UI_itemName->text, "SS Relentless");
  EXPECT_EQ(CloseAndReadPlace(), 1);
}

TEST_F(OlderShops, ShipCostsExactlyItsPriceAndOneCoinLessOffersCoins) {
  Boot("OlderScreens");
  Ref ship = FirstShip(InfinityItemData::BuyType::COIN);
  kPlace.Set(ship->ID);
  Coin.Set(ship->valueCoin - 1);
  Open("ShowShipShop");
  ListenForTabs();
  TapAndWait("Buy");
  TapAndWait("Yes");
  EXPECT_FALSE(ship->checkBuy());
  EXPECT_EQ(tabs, std::vector{InappTab::COIN});
  ASSERT_TRUE(InappPanel::instance && InappPanel::instance->IsActive());  // the coins and crystals
  PressBack();
  Run(0.7s);

  // The one missing coin makes the purse equal to the price, so the purchase must accept an exact
  // sum and leave nothing.
  Coin.Add(1);
  TapAndWait("Buy");
  EXPECT_TRUE(ship->checkBuy());
  EXPECT_EQ(Coin.Get(), 0);
  EXPECT_TRUE(Shows("UPGRADE"));
}

TEST_F(OlderShops, LastPowerStepCountsForTheMissionAndEndsTheOffer) {
  Boot("OlderScreens");
  Ship(0)->SetMaxPower(19);
  // Entry 9 pays for the step from 19 to 20, the last one. The purse holds just that.
  Coin.Set(Ship(0)->UpgradeData->upgradeDatas[9].coin);
  Open("ShowShipShop");
  TapAndWait("Buy");
  TapAndWait("ForCoins");
  EXPECT_EQ(Ship(0)->MaxPower(), 20);
  EXPECT_EQ(Coin.Get(), 0);
  EXPECT_EQ(Store::GetInt("PROGRESS_ID_UpgradeShipMax_PROGRESSMISSION"), 1);
  // Neither currency can buy a step beyond the last, so the offer is gone from the dialog.
  EXPECT_FALSE(Inspect::PointToTap("ForCrystals"));

  PressBack();
  Run(0.2s);
  EXPECT_EQ(The<InfinityScroll>()->CurrentCard()->UI_textPower->text, "MAX");
}

// The stored tab brings the supporters forward; what they sell is kept apart from the ship of the same place.
TEST_F(OlderShops, SupporterCarouselKeepsItsOwnPlaceAndSales) {
  Boot("OlderScreens");
  DataManager::Cache_BuyTab.Set(1);
  Store::SetInt("IScrollShopSupport", 2);
  // The supporters have a catalogue of their own, loaded here to read the price and later the
  // ownership that the shop stored.
  Ref supporters = Content::Load<ShopData>("data/older/supporters/catalogue");
  Ref supporter = supporters->FindShip(2);
  Coin.Set(supporter->valueCoin);
  Open("ShowShipShop");
  EXPECT_TRUE(Shows("Mine Layer"));
  EXPECT_TRUE(Shows(std::to_string(supporter->valueCoin)));

  TapAndWait("Buy");
  EXPECT_TRUE(supporter->checkBuy());
  // The supporter and the ship share the number 2, so a shared storage key would mark both as
  // bought.
  EXPECT_FALSE(Ship(2)->checkBuy());
  EXPECT_EQ(Coin.Get(), 0);
  EXPECT_TRUE(Shows("UPGRADE"));
}

TEST_F(OlderShops, RemovedShipIsRefundedOnce) {
  // Leaves the purchase record of a ship in the store before booting, as an earlier owner would
  // have it.
  Store::SetInt("GuardianShopPlayerKEYBUY_InfinityItemData", 1);
  Boot("OlderScreens");
  // Starting from 5 coins shows that the refund is added and does not replace the balance: 5 +
  // 100000 = 100005, unchanged by the second opening.
  Coin.Set(5);
  Open("ShowShipShop");
  EXPECT_TRUE(Shows("refunded 100000 coins"));
  TapAndWait("Yes");
  Open("ShowShipShop");
  EXPECT_EQ(Coin.Get(), 100005);
}

TEST_F(OlderShops, ItemShopFallsBackOnStarsAndSellsAnItemOnce) {
  Store::SetInt("Star", 8);
  Open("ShowItemShop");
  // Two steps forward bring up the third item, which is then bought.
  for (const char* button : {"Next", "Next", "Buy"}) TapAndWait(button);
  EXPECT_THAT(Inspect::VisibleTexts(), testing::IsSupersetOf({"15.000", "0.005"}));
  EXPECT_EQ(Store::GetInt("s_OlderItemBomb"), 1);
  EXPECT_THAT(Inspect::ReachableButtons(), testing::Not(testing::Contains(testing::EndsWith("Buy"))));
}

TEST_F(OlderShops, WeaponStepRunsFromItsPurchaseAndGoesOnWhileAway) {
  Open("ShowWeaponRows");
  // The purse covers the first step at 100, the second at 200 and finishing the second at once for
  // 100.
  Coin.Set(100 + 200 + 100);
  // An hour passes before the purchase, so a step timed from the opening of the screen would
  // already be over.
  Clock::Advance(TimeSpan::FromHours(1));
  TapAndWait("Buy");
  EXPECT_TRUE(Shows("00:00:59"));

  Tap("ToList");
  // Two minutes outlast the step of one minute. It has to be finished on return, with the next
  // price on the row.
  Clock::Advance(TimeSpan::FromMinutes(2));
  Open("ShowWeaponRows");
  Ref row = The<InfoItem>();
  EXPECT_EQ(row->priceUpgrade->text, "200");
  TapAndWait("Buy");
  TapAndWait("CompleteNow");
  EXPECT_EQ(Coin.Get(), 0);
  EXPECT_EQ(row->priceUpgrade->text, "400");
  TapAndWait("Buy");
  EXPECT_TRUE(Shows("You need more coins."));
  EXPECT_EQ(Coin.Get(), 0);
}

TEST_F(OlderShops, SaleEndsAsItsLastDayBegins) {
  DateTime tomorrow = Clock::Now().Date() + TimeSpan::FromDays(1);
  // The doubled braces are how fmt writes a single one. The offer names tomorrow as its end, and
  // the clock is later moved to the first moment of that day, when the sale must already be over.
  DataManager::CachedOffer.Set(fmt::format(R"({{"offer": true, "end_time": "{}"}})", tomorrow.Format("dd/MM/yyyy")));
  Open("ShowSale");
  EXPECT_TRUE(Shows("- 200%"));
  Clock::Advance(tomorrow - Clock::Now());
  Run(0.1s);
  EXPECT_TRUE(Shows("SALE OFF END"));
  EXPECT_FALSE(DataManager::OnSale);
  EXPECT_EQ(CountActive<SaleObject>(), 0);
  // An end date that cannot be read counts as past.
  EXPECT_TRUE(OfferInfor({true, "soon"}).isOfferEnd());
}

TEST_F(OlderShops, SalePanelsOfferOnlyWhatIsStillToBeHad) {
  Open("ShowSale");
  ListenForTabs();
  for (const char* button : {"Buy", "Packs", "Shop"}) TapAndWait(button);
  EXPECT_EQ(tabs, std::vector({InappTab::PACK, InappTab::ITEM, InappTab::NONE}));

  // With the ships owned and the starter pack bought, the panels have nothing left to advertise.
  // They are opened again so that they choose afresh.
  for (Ref ship : Wallet().dataShip->itemDatas) ship->UnLockShip();
  Store::SetInt("packIapBought_starterpack1_Turn", 1);
  Open("ShowSale");
  EXPECT_FALSE(The<IAPJumpPopupPanel>()->item2Show);
  EXPECT_EQ(CountActive<JumpToInappPack>(), 0);
}
