/*
 * Drives the booted shop scene as a player would, tapping named buttons and reading the texts on
 * the screen, and then compares the stored profile with what the screen promised. Where a page
 * must reflect a given level, rank or sale, the data is set before Show, which picks the tab and
 * opens the plane's page. Press gives the screen time to settle and Tap does not, which is how
 * double taps are tried. Some tests call click handlers directly, to check the rule behind a
 * button rather than the button itself.
 */
#include "core/events/game_event.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "hangar/pages/ship_page.h"
#include "hangar/shop_controller.h"
#include "rewards/vip/vip_controller.h"
#include "shop/inapp_controller.h"
#include "shop/offers/slot_sale.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/pack_controller.h"
#include "shop/pack_views.h"
#include "shop/packs/rapid_evolution_pack.h"
#include "support/root_test.h"

namespace {

namespace Data = PellwickDataManager;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class HangarTest : public RootTest {
 protected:
  // The ids match the numbers in the button names: ship 2 is tapped as "Ship2", and the sale mark
  // of wingman 1 is "MiniShip1/Offer".
  static constexpr Plane kSerpent{TypePlane::Ship, 0}, kCactus{TypePlane::Ship, 2};
  static constexpr Plane kEmber{TypePlane::MiniShip, 0}, kAegis{TypePlane::MiniShip, 1}, kVolt{TypePlane::MiniShip, 3};

  HangarTest() { Boot("Shop"); }

  // The toggle takes true for the wingmen's tab, hence the negation. Tests call this again for the
  // plane already on show when they have changed its rank or sale directly in the data.
  void Show(Plane plane) {
    Ref shop = ShopController::instance;
    shop->toggleController->ChoiceToggle(!plane.IsShip());
    plane.IsShip() ? shop->shipScene->InitState(plane.id) : shop->miniShipScene->InitState(plane.id);
    Run(0.6s);
  }
  void Press(std::string_view name) {
    Tap(name);
    Run(0.6s);
  }
  void Back() {
    PressBack();
    Run(0.6s);
  }
  static int Crystals() { return Wallet().GetValueItem(ItemType::Diamod); }
  // The count is reached by adding the difference, which is negative when the purse must shrink:
  // going from 100 to 39 adds -61.
  static void SetCrystals(int count) { Wallet().AddDiamod(count - Crystals(), ""); }
  // Matches any part of a text, so "800" would also be found in "1,800". Choose expected strings
  // that nothing else on the page contains.
  static bool Reads(const std::string& text) {
    return testing::Value(Inspect::VisibleTexts(), Contains(HasSubstr(text)));
  }
  static bool CanTap(std::string_view name) { return Inspect::PointToTap(name).has_value(); }
};

TEST_F(HangarTest, UpgradesPayAndAddTheGainsShownUpToTheRanksCap) {
  // The first step costs 100 coins, so 99 is the largest purse that must still be refused.
  Data::Coin.Set(99);
  Show(kSerpent);
  EXPECT_TRUE(Reads("100 +10"));
  Press("UpgradeCoin");
  EXPECT_TRUE(Reads("You need more coins"));
  EXPECT_EQ(kSerpent.Level(), 0);
  Back();

  Data::Coin.Set(100000);
  Press("UpgradeCoin");
  EXPECT_EQ(Data::Coin.Get(), 99900);
  while (CanTap("UpgradeCoin")) Press("UpgradeCoin");
  // One step was paid above and eight in the loop, which stops once the button can no longer be
  // tapped. Damage gains 0.1 a step, shown as +10, so 1.0 becomes 1.9 after nine steps, and the
  // sub damage is half of that.
  EXPECT_EQ(kSerpent.Level(), 9);
  EXPECT_FLOAT_EQ(kSerpent.Ship().CurrentDamage(), 1.9f);
  EXPECT_FLOAT_EQ(kSerpent.Ship().SubDamage(), 0.95f);
  EXPECT_EQ(kSerpent.Ship().MaxPower(), 11);
  EXPECT_FALSE(CanTap("UpgradeCrystal"));
  EXPECT_TRUE(CanTap("Evolve"));
}

TEST_F(HangarTest, TheTutorialPointsAtAnUpgradeThatCanBePaidAndThenAtTheWayBack) {
  auto guides = [](std::string_view button) {  // each page's price buttons have a guide, the back button one of its own
    Ref<Node> holder =
        button == "Back" ? ShopController::instance->GetNode() : ShopController::instance->Find("ShipPage");
    return holder->Find(fmt::format("{}/Guide", button))->IsActive();
  };
  // Both values are set before Show, so the page opens with them in place. The test grants no
  // coins, and the guide is accordingly expected at the crystal price and not at the coin price.
  Root().isOnNotify = true;
  Data::SetLevelUnlocked(3, 0);
  Show(kSerpent);
  EXPECT_FALSE(guides("UpgradeCoin") || guides("Back"));
  ASSERT_TRUE(guides("UpgradeCrystal"));
  Press("UpgradeCrystal");
  // Paying moves the guide from the price to the back button without the page being opened again.
  EXPECT_FALSE(guides("UpgradeCrystal"));
  EXPECT_TRUE(guides("Back"));
}

TEST_F(HangarTest, CrystalPricesTakeTheVipDiscountButNeverFallToZero) {
  // The prices fit an undiscounted cost of level + 2. At level 31, 33 less 15% is 28.05 and gives
  // 28; at level 28, 30 less 15% is 25.5 and gives 26, so the result is rounded, not cut. At level
  // 0 a full discount would leave nothing, and the price is held at 1.
  for (auto [level, discount, price] : {std::tuple{31, 15.f, 28}, {28, 15.f, 26}, {0, 100.f, 1}}) {
    Data::SetLevelShip(0, level);
    VipController::DiscountDiamodUpgradeShip.Set(discount);
    EXPECT_EQ(kSerpent.CrystalPrice(), price) << level;
  }
  // The 100% discount of the last case is still set here, so a price of 2 shows that the ships'
  // discount does not reach wingmen.
  EXPECT_EQ(kEmber.CrystalPrice(), 2);
}

TEST_F(HangarTest, TheLastStepEndsAtTheTopLevel) {
  Data::SetRankShip(0, Rank::S);
  // Level 49 at rank S is one step short of the end. That step costs 51 crystals, and afterwards
  // neither another upgrade nor the evolution screen can be reached.
  Data::SetLevelShip(0, 49);
  SetCrystals(1000);
  Show(kSerpent);
  Press("UpgradeCrystal");
  EXPECT_EQ(Crystals(), 949);
  EXPECT_TRUE(Reads("MAX LEVEL"));
  EXPECT_FALSE(CanTap("UpgradeCrystal") || CanTap("OpenCards"));
}

TEST_F(HangarTest, ADoubleTapOnBuyChargesOnceAndAWingmanThenGrows) {
  Data::Coin.Set(3000);
  Show(kAegis);
  Tap("Buy");
  // A single frame separates the two taps. The wingman costs 2500 of the 3000 coins, and the 500
  // left show that the early tap bought no upgrade, although the same step is affordable, as the
  // later press proves.
  Step();
  Tap("UpgradeCoin");
  EXPECT_TRUE(kAegis.IsUnLocked());
  EXPECT_EQ(Data::Coin.Get(), 500);

  Run(0.6s);
  Press("UpgradeCoin");
  EXPECT_FLOAT_EQ(kAegis.Wingman().CurrentDamage(), 0.66f);
  EXPECT_FLOAT_EQ(kAegis.Wingman().TimeLife(), 23.1f);
  // The step adds 0.2 to a luck of 10. The page shows luck a hundredfold, so 10.2 reads as 1,020
  // and the next gain as +20.
  EXPECT_FLOAT_EQ(kAegis.Wingman().CurrentLuck(), 10.2f);
  EXPECT_TRUE(Reads("1,020 +20"));
}

TEST_F(HangarTest, OnlyASecondTapOnAnOwnedShipSelectsIt) {
  // The first tap has no wait after it, so the second follows at once. Two calls of Press would
  // put 0.6 seconds between them.
  auto doubleTap = [this] {
    Tap("Ship2");
    Press("Ship2");
  };
  // The ship is not owned yet, so even a true double tap must leave ship 0 selected.
  doubleTap();
  EXPECT_EQ(Data::CurrentShip.Get(), 0);
  kCactus.UnLock();
  // Now the ship is owned, but these taps are too far apart to count as a double tap.
  Press("Ship2");
  Press("Ship2");
  EXPECT_EQ(Data::CurrentShip.Get(), 0);
  doubleTap();
  EXPECT_EQ(Data::CurrentShip.Get(), 2);
}

TEST_F(HangarTest, TheShortOfCardsDialogOffersAPackOfTheMissingCards) {
  kCactus.UnLock();
  kCactus.AddOwnCards(3);
  Show(kCactus);
  Press("OpenCards");
  Press("Confirm");
  EXPECT_TRUE(Reads("BUY NOW"));
  // Leaving rank D takes 10 cards, so with 3 in hand 7 are missing. The pack looked up below is
  // the one expected for a small shortage, and the assertion stops the test if changed data would
  // call for more than ten.
  int missing = kCactus.RankInfo().numCardEvelution - kCactus.AllCards();
  ASSERT_LE(missing, 10);
  Press("Yes");
  Ref view = OnRoot<PackController>::Instance()->GetPack(TypePack::SSEvolutionPack1)->view;
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->IsActive());
}

TEST_F(HangarTest, ARankUpOnSaleIsMarkedInTheHangarAndTakenFromTheEvolutionScreen) {
  Data::SetLevelUnlocked(12, 0);
  kCactus.UnLock();
  SetCrystals(5000);
  Ref slots = OnRoot<SlotSaleSceneController>::Instance();
  // Fills the home slots with their sales. The list read next holds pointers to the live models,
  // so editing sales[0] changes what the hangar sees as on sale.
  slots->InitMainHome();
  std::vector<DataSaleInSlotModel*> sales = slots->GetSlotBySlotID("MainHome.1")->GetCurrentSale();
  ASSERT_EQ(sales.size(), 1u);
  sales[0]->IDPlaneInPack = kCactus.id;  // as the home screen's view names its plane of the day
  Ref ships = ShopController::instance->Find("ShipPage");
  auto marked = [&](std::string_view name) { return ships->Find(name)->IsActive(); };

  Show(kCactus);
  EXPECT_TRUE(marked("Ship2/Offer"));
  EXPECT_FALSE(marked("Ship0/Offer"));
  EXPECT_TRUE(marked("OpenCards/Offer"));
  Show(kSerpent);
  // The mark on a ship's button follows the sale, while the mark on OpenCards follows the ship
  // being shown, so it goes out when another ship is opened.
  EXPECT_FALSE(marked("OpenCards/Offer"));
  Press("OpenCards");
  EXPECT_FALSE(CanTap("Offer"));
  Back();

  Show(kCactus);
  Press("OpenCards");
  Press("Offer");
  // The tap on Offer stores the plane that the shared pack is to sell, since the same pack type
  // serves whichever plane is on sale.
  EXPECT_EQ(Data::IDPlaneChoiseSale, kCactus.id);
  Ref pack = OnRoot<PackController>::Instance()->GetPack(TypePack::RapidEvolutionAll);
  ASSERT_TRUE(pack->view && pack->view->IsActive());
  // Read before buying, so the balance is checked against the price the pack was opened with and
  // not a fixed number.
  int price = pack.As<RapidEvolutionPackController>()->infoRankBuy.price;
  Press("Buy");
  EXPECT_EQ(kCactus.GetRank(), Rank::C);
  EXPECT_EQ(Crystals(), 5000 - price);
  EXPECT_TRUE(Reads("EVOLUTION COMPLETE!"));
  Press("Yes");
  // The evolution screen has closed, and the slot offers the same plane of the day again.
  EXPECT_FALSE(ShopController::instance->evolutionScene->IsActive());
  EXPECT_EQ(slots->FindEvolutionSale(TypePlane::Ship, kCactus.id), sales[0]);
  // The sale still names this ship, so the missing mark after three more ranks shows that the
  // ship's own rank counts as well.
  kCactus.RaiseRank();
  kCactus.RaiseRank();
  kCactus.RaiseRank();
  Show(kCactus);
  EXPECT_FALSE(marked("Ship2/Offer"));

  // A wingman's sale is marked on its own page, not on the ship of the same id.
  kAegis.UnLock();
  sales[0]->typePlane = TypePlane::MiniShip;
  sales[0]->IDPlaneInPack = kAegis.id;
  Show(kAegis);
  Ref wingmen = ShopController::instance->Find("WingmanPage");
  EXPECT_TRUE(wingmen->Find("MiniShip1/Offer")->IsActive());
  EXPECT_TRUE(wingmen->Find("OpenCards/Offer")->IsActive());
  // Ship and wingman share the id 1 here, so the lookup has to compare the type too.
  EXPECT_FALSE((Plane{TypePlane::Ship, kAegis.id}).HasOffer());
}

TEST_F(HangarTest, AShipSoldForMoneyShowsItsPriceItsSaleAndItsVipPoints) {
  constexpr Plane kTrident{TypePlane::Ship, 6};
  InfinityItemData& ship = kTrident.Ship();
  // The rest of the test holds only for a ship sold for money, so a change in the catalogue stops
  // it here.
  ASSERT_EQ(ship.buyType, InfinityItemData::BuyType::LEVEL_AND_MONEY);
  const InfoPackInapp* product = Grants().inAppdatabase->GetInfoIAP(ship.IDIAP);
  ASSERT_TRUE(product);
  ship.LoadData("ShopPlayer");
  EXPECT_EQ(ship.valueMoney, product->costBase);
  EXPECT_EQ(ship.valueMoneySale, Grants().GetPriceOriginSale(ship.IDIAP));

  Show(kTrident);
  EXPECT_TRUE(Reads(product->costBase));
  EXPECT_TRUE(Reads(fmt::format("{}%", ship.valueMoney_salePercent)));
  EXPECT_TRUE(Reads(fmt::format("+{} VIP points", product->VipPoint)));
  Press("Buy");
  EXPECT_TRUE(kTrident.IsUnLocked());
  EXPECT_TRUE(Reads("UNLOCKED"));
  Press("Claim");
  // An owned ship shows no price, sale or points; the points just earned count up in a popup of their own.
  EXPECT_FALSE(Reads(product->costBase));
  EXPECT_FALSE(Reads(fmt::format("+{} VIP points", product->VipPoint)));
  EXPECT_TRUE(Reads("You got"));
}

TEST_F(HangarTest, TheDragonIsSoldForCrystalsOnlyOnceItsStageIsClearedOnItsDifficulty) {
  constexpr Plane kDragon{TypePlane::Ship, 5};
  SetCrystals(1000);
  struct Case {
    int levelUnlocked, modeOfStage30;
    bool isOpen;
  };
  // The case that succeeds comes last, because the purchase leaves the ship owned. Stages count
  // from 1 and the stored key from 0, so "modePlay29" belongs to stage 30. The first case lacks
  // the stage, the second only the difficulty.
  for (Case c : {Case{29, 3, false}, Case{40, 2, false}, Case{30, 3, true}}) {
    Data::SetLevelUnlocked(c.levelUnlocked, 0);
    Store::SetInt("modePlay29", c.modeOfStage30);
    Show(kDragon);
    EXPECT_EQ(Reads("Clear stage 30"), !c.isOpen) << c.levelUnlocked;
    EXPECT_TRUE(Reads("800"));
    // The handler is called directly, so the refusal must come from the purchase itself and not
    // from a hidden button.
    ShopController::instance->shipScene->view->OnClickBuyShipByDiamod();
    Run(0.6s);
    EXPECT_EQ(kDragon.IsUnLocked(), c.isOpen) << c.levelUnlocked;
  }
  // Three attempts were made at 800 crystals and one was charged: 1000 - 800 = 200.
  EXPECT_EQ(Crystals(), 200);
  EXPECT_TRUE(Reads("UNLOCKED"));
}

TEST_F(HangarTest, EvolutionRefusesWhatIsShortAndSpendsOwnCardsFirstAndOnce) {
  // Closes the refusal with Back, so that Confirm can be reached again for the next shortage.
  auto expectRefusal = [this](const std::string& text) {
    Press("Confirm");
    EXPECT_TRUE(Reads(text)) << text;
    EXPECT_EQ(kCactus.GetRank(), Rank::D);
    Back();
  };
  kCactus.AddOwnCards(3);
  Show(kCactus);
  Press("OpenCards");
  const EvelutionInfo &now = kCactus.RankInfo(), &next = kCactus.NextRankInfo();
  EXPECT_TRUE(Reads(fmt::format("+ {}", next.levelMaxInRank - now.levelMaxInRank))) << "the cap rises by so many";
  EXPECT_TRUE(Reads(fmt::format("{} + {}", kCactus.MaxPowerAt(now.levelMaxInRank),
                                kCactus.MaxPowerAt(next.levelMaxInRank) - kCactus.MaxPowerAt(now.levelMaxInRank))));
  // The shortages are removed one by one in the order they are checked: the ship, then the cards,
  // then the crystals. The purse of 39 is one crystal short of the price of 40.
  expectRefusal("Get this ship first");
  kCactus.UnLock();
  expectRefusal("enough cards");
  Wallet().AddValueItem(ItemType::CardShip_All, 40, "");
  SetCrystals(39);
  expectRefusal("more crystals");

  SetCrystals(500);
  // The second confirmation follows at once and could be paid from what is left. Rank C and 460
  // crystals show that one was taken. Of the 10 cards, 3 were the ship's own and 7 came from the
  // 40 common ones, leaving 33.
  Tap("Confirm");
  ShopController::instance->evolutionScene->OnClickConfirm();
  EXPECT_EQ(kCactus.GetRank(), Rank::C);
  EXPECT_EQ(kCactus.OwnCards(), 0);
  EXPECT_EQ(kCactus.AllCards(), 33);
  EXPECT_EQ(Crystals(), 460);
}

TEST_F(HangarTest, CraftTakesOnlyThePlanesOwnCards) {
  // One card short of the 30 needed. The 50 common cards would cover the gap if crafting accepted
  // them.
  kVolt.AddOwnCards(29);
  Wallet().AddValueItem(ItemType::CardMiniShip_All, 50, "");
  Show(kVolt);
  EXPECT_FALSE(CanTap("CraftNow"));
  Press("OpenCards");
  Press("Confirm");
  EXPECT_FALSE(kVolt.IsUnLocked());
  Back();

  kVolt.AddOwnCards(31);
  // The cards were added behind the open screen, and this message is what brings its count up to
  // date.
  GameUtils::RaiseMessage(GameEvent::OnIAPSucsses{});
  EXPECT_TRUE(Reads("60/30"));
  Tap("Confirm");
  ShopController::instance->craftScene->OnClickConfirm();
  EXPECT_TRUE(kVolt.IsUnLocked());
  // With 60 cards a second craft could have been paid, so the 30 left show that the repeated
  // confirmation took nothing.
  EXPECT_EQ(kVolt.OwnCards(), 30);
}

TEST_F(HangarTest, SkillsOpenByRank) {
  Show(kEmber);
  Press("Skill1");
  EXPECT_TRUE(Reads("Available at rank"));
  // The page is not opened again, so the skill button has to look up the rank when it is tapped.
  Data::SetRankMiniShip(0, Rank::C);
  Press("Skill1");
  EXPECT_FALSE(Reads("Available at rank"));
  EXPECT_FALSE(kEmber.Wingman().IsSkillUnlocked(TypeSkillMiniShip::Score));
  EXPECT_FALSE(kEmber.Wingman().IsSkillUnlocked(TypeSkillMiniShip::Rage));
}

TEST_F(HangarTest, WingmenAreLentForOneLevelAndThenEarned) {
  Ref catalogue = Tables().dataMiniShips;
  Data::SetLevelUnlocked(1, 0);
  kVolt.Wingman().isCommingSoon = true;
  kVolt.UnLock();
  EXPECT_EQ(catalogue->GetMiniShipsUnlocked().size(), 6);
  // Volt is unlocked and still missing from the empty list, because a wingman marked isCommingSoon
  // is left out. The loans of level 1 have ended by level 4.
  Data::SetLevelUnlocked(4, 0);
  EXPECT_THAT(catalogue->GetMiniShipsUnlocked(), IsEmpty());

  Wallet().SetModeUnlock(3, 2);
  // This call changes the profile: it hands over wingman 0 and returns it, so the same call
  // afterwards finds nothing to give.
  EXPECT_TRUE(catalogue->GetMiniShipUnlockByLevel(3));
  EXPECT_THAT(Wallet().GetMiniShipUnLocked(), testing::ElementsAre(0));
  EXPECT_FALSE(catalogue->GetMiniShipUnlockByLevel(3));
}

TEST_F(HangarTest, OpensOnTheTabAskedForAndGoesBackWhereItCameFrom) {
  Data::goToUpgarde = 1;
  Root().isOnNotify = true;
  // No ship has the id 99, so the ship tab has to fall back on ship 0. The scene is booted again
  // because the fixture opened it before these values were set.
  Data::CurrentShip.Set(99);
  Boot("Shop");
  EXPECT_TRUE(Reads("WS Ember"));
  // Going back from the first wingman wraps round to the last, and the list must bring that one's
  // button within reach.
  Press("Previous");
  EXPECT_TRUE(Reads("WS Regina"));
  EXPECT_TRUE(CanTap("MiniShip6"));
  Press("ShipTab");
  EXPECT_TRUE(Reads("SS Serpent"));
  EXPECT_TRUE(ShopController::instance->notiShipTab->IsActive());
  EXPECT_FALSE(ShopController::instance->notiMiniShipTab->IsActive());
  Back();
  EXPECT_EQ(Scene::Name(), "MainHome");
}

TEST_F(HangarTest, EveryTextFitsInEveryLanguage) {
  for (const char* language : {"English", "Japanese", "Korean"}) {
    Localization::SetLanguage(language);
    for (TypePlane type : {TypePlane::Ship, TypePlane::MiniShip}) {
      for (int id = 0; id < Plane::Count(type); ++id) {
        Show({type, id});
        // OpenCards comes last because it leads to another screen. The check before each press
        // covers what the previous button opened, and the one after the loop covers the last.
        for (const char* button : {"Skill1", "Skill2", "Skill3", "OpenCards"}) {
          EXPECT_THAT(Inspect::OverflowingTexts(), IsEmpty()) << language;
          if (CanTap(button)) Press(button);
        }
        EXPECT_THAT(Inspect::OverflowingTexts(), IsEmpty()) << language;
        Back();
      }
    }
  }
}

}  // namespace
