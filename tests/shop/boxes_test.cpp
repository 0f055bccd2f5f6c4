/*
 * Checks the small shop popups that stand between a player who lacks something and the purchase:
 * item bundles, the crystal suggestion and the sale news. The tests set the wallet, a discount or
 * a product's data, show a box, press its buttons and compare wallet, texts and callbacks. Run
 * gives popups time to open and close, and where it is left out the effect must be immediate. The
 * last test goes over the ship table instead and matches each ship with its product.
 */
#include "data/data_contants.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "menus/home/home_scene.h"
#include "menus/home/main_home_controller.h"
#include "menus/home/tab_view.h"
#include "rewards/popups/reward_list_boxes.h"
#include "rewards/vip/vip_controller.h"
#include "shop/boxes/buy_item_box.h"
#include "shop/boxes/crystal_boxes.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "support/root_test.h"

namespace {

using enum ItemType;

class ShopBoxes : public RootTest {
 protected:
  ShopBoxes() {
    UserProfile::IsFirstTimeOpenShop.Set(true);
    Boot();
  }
  // Adds the difference, which may be negative: with 500 held, a count of 287 adds -213.
  static void SetCrystals(int count) { Wallet().AddValueItem(Diamod, count - Wallet().GetValueItem(Diamod), ""); }
  // The id must exist, as the result is dereferenced unchecked. Writing through the reference
  // changes the product that the boxes read.
  static InfoPackInapp& Product(std::string_view id) { return *Grants().inAppdatabase->GetInfoIAP(id); }
};

TEST_F(ShopBoxes, TheItemBundlesCostLessByTheVipDiscountAndAShortWalletGoesToTheCrystals) {
  struct Case {
    float discount;
    std::string prices;
  };
  // The prices are for 3, 9 and 18 items, and fractions are dropped: 5 percent off 288 is 273.6,
  // shown as 273.
  for (auto [discount, prices] : {Case{0, "59 159 288"}, {10, "53 143 259"}, {5, "56 151 273"}, {25, "44 119 216"}}) {
    VipController::DiscountBuyItemSP.Set(discount);
    Ref box = BuyItemBox::Setup();
    box->Show(Bomb, 1, Diamod, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(fmt::format("{} {} {}", box->priceX3_Txt->text, box->priceX9_Txt->text, box->priceX18_Txt->text), prices)
        << discount;
  }
  VipController::DiscountBuyItemSP.Set(0);
  int bought = 0;
  Ref box = BuyItemBox::Setup();
  box->Show(Bomb, 1, Diamod, 0, nullptr, {&Root(), [&] { ++bought; }}, nullptr);
  Run(0.6s);
  // One crystal short of the 288 that 18 bombs cost, so the tap must leave the wallet alone and
  // open the shop on crystals.
  SetCrystals(287);
  int bombs = Wallet().GetValueItem(Bomb);
  box->buys_Btn[2]->onClick();
  EXPECT_EQ(bought, 0);
  EXPECT_EQ(Wallet().GetValueItem(Bomb), bombs);
  ASSERT_TRUE(ChoiseTabShopBox::instance);
  EXPECT_EQ(ChoiseTabShopBox::instance->currentTab, TypeTabShop::Crystal);
  PressBack();
  Run(0.7s);

  // Exactly the price is enough, and the box still sells after the detour through the shop.
  SetCrystals(288);
  box->buys_Btn[2]->onClick();
  box->buys_Btn[2]->onClick();  // a second tap as it closes
  EXPECT_EQ(Wallet().GetValueItem(Diamod), 0);
  EXPECT_EQ(Wallet().GetValueItem(Bomb), bombs + 18);
  EXPECT_EQ(bought, 1);
  EXPECT_TRUE(box->IsClosing());
}

TEST_F(ShopBoxes, TheSuggestionOffersTheSmallestCrystalPackThatCoversTheShortfall) {
  Ref box = SuggestBuyDiamodBox::Setup();
  // The packs hold 80, 200, 550 and 1200. A need of 150 skips 80 and takes 200, 1200 is met
  // exactly, and 5000 falls back to the largest.
  for (auto [need, amount, price] :
       {std::tuple{150, "200", "$1.99"}, {1200, "1200", "$9.99"}, {5000, "1200", "$9.99"}, {10, "80", "$0.99"}}) {
    box->Show(need, nullptr);
    EXPECT_EQ(box->valuePackText->text, amount) << need;
    EXPECT_EQ(box->priceText->text, price) << need;
  }
  InfoPackInapp& small = Product("crystal1");
  small.isHasOneTimeOffer = true;
  // The offer's shown amount decides: 300 covers the 250 asked for, where the usual 200 would have
  // passed the choice on to the 550 pack.
  small.oneTimeOfferItems = {{.items = Wallet().RecordOf(Diamod), .amount = 100, .amountShow = 300}};
  box->Show(250, nullptr);
  EXPECT_EQ(box->valuePackText->text, "300");
  Root().isOnSaleCrystal = true;
  Product("crystal2").percentBonusSale = 10;
  box->Show(500, nullptr);
  // The 10 percent bonus on 550 is 55, shown beside the amount and not added to it.
  EXPECT_EQ(box->valuePackText->text, "550+<color=yellow>55</color>");
}

TEST_F(ShopBoxes, TheCallerGoesOnAtOnceWithoutAPurchaseAndAfterTheContentsWithOne) {
  int goneOn = 0;
  Ref box = SuggestBuyDiamodBox::Setup()->Show(100, {&Root(), [&] { ++goneOn; }});
  Run(0.6s);
  PressBack();
  // No time has run since the back press, so the caller goes on before the box has shrunk away.
  EXPECT_EQ(goneOn, 1);
  Run(0.7s);

  box = SuggestBuyDiamodBox::Setup()->Show(100, {&Root(), [&] { ++goneOn; }});
  Run(0.6s);
  int crystals = Wallet().GetValueItem(Diamod);
  box->buyButton->onClick();
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals + 200);
  EXPECT_TRUE(box->IsClosing());
  Run(0.7s);
  // The crystals are already paid, but the caller waits until the reward popup is closed too;
  // otherwise it would go on underneath that popup.
  EXPECT_EQ(goneOn, 1);
  ASSERT_EQ(CountActive<RewardIAPBox>(), 1);
  PressBack();
  Run(0.7s);
  EXPECT_EQ(goneOn, 2);

  // Another product's purchase leaves it open.
  box = SuggestBuyDiamodBox::Setup()->Show(100, nullptr);
  // Ties the box to crystal1, so the purchase of crystal3 below is certain to be a foreign one.
  box->myIAPID = "crystal1";
  Grants().BuyCoin("crystal3");
  EXPECT_FALSE(box->IsClosing());
}

TEST_F(ShopBoxes, TheSaleNewsLeadsToTheHomeShopOnItsCrystals) {
  Boot("MainHome");
  Run(2s);
  // The loop has no limit and relies on each popup closing on back. One left open would take the
  // tap on Go and spoil the last check.
  while (BaseScenes::IsShowingPopup()) {
    PressBack();
    Run(0.7s);
  }
  SaleCrystalIapBox::Setup();
  Run(0.6s);
  Tap("Go");
  Run(0.7s);
  Ref home = MainHomeController::instance->homeScene;
  EXPECT_TRUE(home->tabViewController->IsOn(HomePage::Shop));
  EXPECT_EQ(home->shopTabHome->currentTab, TypeTabShop::Crystal);
  EXPECT_FALSE(BaseScenes::IsShowingPopup());
}

TEST_F(ShopBoxes, EveryShipHasTheMoneyProductThatTheSaleBoxSellsItBy) {
  for (Ref ship : Tables().dataShips->itemDatas) {
    // The SS Dragon's money is the starter pack's; its own product is for crystals.
    InappPurchaseDatabase& database = *Grants().inAppdatabase;
    const InfoPackInapp* product =
        ship->ID == 5 ? database.GetInfoProductNotIAP(ship->IDIAP) : database.GetInfoIAP(ship->IDIAP);
    // Stops at the first ship without a product, before the pointer is used.
    ASSERT_TRUE(product) << ship->itemName;
    EXPECT_THAT(product->shipIds, testing::Contains(ship->ID)) << ship->itemName;
  }
}

}  // namespace
