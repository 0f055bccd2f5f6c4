/*
 * Checks the shop's Crystal tab: prices and payouts, the daily free videos, the way back to a pack
 * popup that lacked crystals, and the premium cell. The fixture opens the shop box on that tab,
 * and the tests tap cells by name and compare the wallet before and after. The cells take their
 * state when the tab is shown, so tests call ShowTab again after they change the clock, a flag or
 * a purchase. Popups have to be closed with a back press and a wait before the next tap.
 */
#include "core/popups/confirm_box.h"
#include "data/data_manager.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/inapp_panel.h"
#include "shop/pack_controller.h"
#include "shop/pack_views.h"
#include "support/root_test.h"

namespace {

using enum ItemType;

// Holds the shop box and reaches the panel through it.
class CrystalPanelTest : public RootTest {
 protected:
  CrystalPanelTest() {
    // Set before Boot, so that daily counts begin on a known day, at noon and far from midnight.
    Clock::Simulate(DateTime(2024, 3, 5, 12));
    UserProfile::IsFirstTimeOpenShop.Set(true);
    Boot();
    box_ = ChoiseTabShopBox::Setup();
    box_->InitState(TypeTabShop::Crystal);
    Run(0.6s);
  }
  Ref<InappPanel> Panel() { return box_->inappPanel; }
  void WatchVideo(std::string_view button) {
    Tap(button);
    // Seven seconds are enough for the ad's close button to appear; the reward is left on screen
    // for the caller to close.
    Run(7s);
    Tap("CloseAd");
    Run(0.7s);
  }
  static int Count(ItemType kind) { return Wallet().GetValueItem(kind); }

  Ref<ChoiseTabShopBox> box_;
};

TEST_F(CrystalPanelTest, ItSellsCrystalsForMoneyAndCoinsForCrystalsAndHidesTheRowList) {
  for (Ref row : box_->parentElements->Children()) EXPECT_FALSE(row->IsActiveSelf());
  EXPECT_EQ(Panel()->inappTextPrice[1]->priceText->text, "$1.99");
  // The leading spaces belong to the text that the cell shows.
  EXPECT_EQ(Panel()->coinInapp[1]->priceText->text, "   90");
  EXPECT_EQ(Panel()->coinInapp[1]->receiveText->text, "   20,000");

  int crystals = Count(Diamod), coins = Wallet().GetCoin();
  Tap("Crystal1Buy");
  EXPECT_EQ(Count(Diamod), crystals + 200);
  Run(0.6s);
  PressBack();
  Run(1.7s);  // then its VIP points count up
  PressBack();
  Run(0.7s);
  Tap("Coins1Buy");
  // 200 crystals bought and 90 spent leave a gain of 110.
  EXPECT_EQ(Count(Diamod), crystals + 200 - 90);
  EXPECT_EQ(Wallet().GetCoin(), coins + 20000);
}

TEST_F(CrystalPanelTest, FreeCrystalsComeFiveTimesADayAndTheCoinVideoPaysDoubleInASale) {
  Ref free = Panel()->inappTextPrice.back();
  EXPECT_EQ(free->turnFreeTxt->text, "5/5");
  int crystals = Count(Diamod);
  for (int video = 0; video < 5; ++video) {
    WatchVideo("FreeWatch");
    PressBack();  // the reward popup
    Run(0.7s);
  }
  EXPECT_EQ(free->turnFreeTxt->text, "0/5");
  // Each video pays 8 to 12 crystals, so five pay between 40 and 60.
  EXPECT_GE(Count(Diamod), crystals + 5 * 8);
  EXPECT_LE(Count(Diamod), crystals + 5 * 12);
  // With no turn left, the tap brings a message box and no video.
  Tap("FreeWatch");
  Run(0.7s);
  EXPECT_EQ(CountActive<ConfirmBox>(), 1);
  PressBack();
  Run(0.7s);
  Clock::Advance(TimeSpan::FromDays(1));
  // The count is renewed as the tab is drawn on the new day.
  box_->ShowTab(TypeTabShop::Crystal);
  EXPECT_EQ(free->turnFreeTxt->text, "5/5");

  DataManager::OnSale = true;
  int coins = Wallet().GetCoin();
  Tap("CoinVideoWatch");
  // The sale doubles what is paid, 400, while the label goes on showing the plain 200.
  EXPECT_EQ(Wallet().GetCoin(), coins + 400);
  EXPECT_EQ(Panel()->videoRewardText->text, "200");
}

TEST_F(CrystalPanelTest, APackPopupThatLacksCrystalsGivesWayToThePanelAndComesBackAfterIt) {
  // At home on a page other than the shop, the shop opens on crystals; here, over the shop box on another tab, the
  // panel comes over it and the pack returns as it hides.
  box_->ShowTab(TypeTabShop::Popularity);
  OnRoot<PackController>::Instance()->ShowPack(TypePack::LimitedOffer3);
  Run(0.6s);
  Ref offer = OnRoot<PackController>::Instance()->GetPack(TypePack::LimitedOffer3)->view;
  Wallet().AddValueItem(Diamod, -Count(Diamod), "");
  // The wallet is empty, so the purchase fails; the view is handed over so that it can be hidden
  // now and shown again later.
  Grants().BuyProductNotInapp("limitedoffer3", 0, offer);
  Run(0.7s);
  EXPECT_FALSE(offer->IsActive());
  ASSERT_TRUE(InappPanel::instance && InappPanel::instance->IsActive());
  PressBack();
  Run(0.7s);
  EXPECT_TRUE(offer->IsActive());

  // Short of coins, the shop opens on its Crystal tab scrolled to the coins, and the next opening starts at the top.
  box_->ShowTab(TypeTabShop::Crystal);
  float top = Panel()->contentScroll->LocalPosition().y;
  // The flag serves one opening: nothing here clears it, yet the second ShowTab below starts at
  // the top.
  OnRoot<ShopGameController>::Instance()->isShowShopCoin = true;
  box_->ShowTab(TypeTabShop::Crystal);
  Run(0.5s);
  // As far as 288.8 pixels, or to the end of a shorter list.
  EXPECT_GT(Panel()->contentScroll->LocalPosition().y, top + 150);
  box_->ShowTab(TypeTabShop::Crystal);
  EXPECT_EQ(Panel()->contentScroll->LocalPosition().y, top);
}

TEST_F(CrystalPanelTest, ThePremiumCellShowsItsTimeLeftWhilePremiumLastsAndItsPriceAfter) {
  Ref premium = Panel()->preniumPack;
  EXPECT_TRUE(premium->buy_Btn->IsActiveSelf());
  EXPECT_EQ(premium->priceText->text, "$9.99");
  Grants().BuyCoin("preniumpack");
  Run(0.6s);
  PressBack();
  Run(0.7s);
  box_->ShowTab(TypeTabShop::Crystal);
  EXPECT_FALSE(premium->buy_Btn->IsActiveSelf());
  EXPECT_TRUE(premium->CoolDown_Obj->IsActiveSelf());
  // Only the cell's countdown is cut short, the clock stays. The button therefore has to agree
  // with HasPrenium, whichever way that answers, and not with the countdown alone.
  premium->remmingTimeToEnd = 0.01f;
  Step(3);
  EXPECT_TRUE(premium->buy_Btn->IsActiveSelf() == !PellwickDataManager::HasPrenium());
}

}  // namespace
