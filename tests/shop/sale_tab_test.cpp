/*
 * Runs the sale tab of the shop box on a simulated clock and checks which rows it shows, their
 * prices and when they return. The fixture sets the time and boots the game before it sets up the
 * box, and Open then brings up the tab. The tests change stored data, the rows or the clock and
 * call ShowTab to rebuild the page, then look the rows up again through Shown.
 */
#include <unicode/locid.h>

#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/tabs/sale_tab.h"
#include "support/root_test.h"

namespace {

using enum ItemType;

class SaleTabTest : public RootTest {
 protected:
  SaleTabTest() {
    Clock::Simulate(DateTime(2024, 3, 5, 12));  // a Tuesday
    UserProfile::IsFirstTimeOpenShop.Set(true);
    Boot();
    box_ = ChoiseTabShopBox::Setup();
  }
  std::vector<ShopGameElementData>& Rows() {
    return OnRoot<ShopGameController>::Instance()->GetDataTabShop(TypeTabShop::SaleTab)->datas;
  }
  void Open() {
    box_->InitState(TypeTabShop::SaleTab);
    Run(0.6s);
  }
  /// The shown rows, by product.
  Ref<SaleTabTabElement> Shown(std::string_view inappID) {
    // Rows are pooled, so a hidden one is passed over before its dataElement is read.
    for (Ref row : box_->saleTab->poolList) {
      if (row->IsActiveSelf() && row->dataElement->inappID == inappID) return row;
    }
    return nullptr;
  }

  Ref<ChoiseTabShopBox> box_;
};

TEST_F(SaleTabTest, ALimitedOfferCountsDownItsLifeAndTheListKeepsItsHeaderFirst) {
  PellwickDataManager::kLimitedOffers[0].canShow.Set(true);
  // The offer lives 86400 s; a start 86200 s ago leaves 200 s, or 00:03:20. The 0.6 s that Open
  // runs takes it just below that, hence the prefix 00:03:1.
  PellwickDataManager::kLimitedOffers[0].timeStart.Set(Clock::Now() - TimeSpan::FromSeconds(86400 - 200));
  Open();
  Ref offer = Shown("limitedoffer1");
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->priceDiamodTxt->text, "120");
  EXPECT_FALSE(offer->buttonBuy->IsActiveSelf());
  EXPECT_THAT(offer->coolDownTxt->text, testing::StartsWith("00:03:1"));
  EXPECT_EQ(box_->saleTab->parentElements->Children().front()->Name(), "Header");

  // Once its day is over its conditions fail, and the rebuilt page no longer shows it.
  Run(201s);
  EXPECT_FALSE(Shown("limitedoffer1"));
  EXPECT_TRUE(box_->saleTab->parentElements->Children().front()->IsActiveSelf());
}

TEST_F(SaleTabTest, ARowThatCountsToMidnightStartsAgainAfterTheRebuildThatItsEndBrings) {
  // The icon still comes from the old first row, since the new list is built before the assignment
  // replaces the rows.
  Rows() = {{.inappID = "coin1",
             .isShowPackPopup = false,
             .namePack = "s_SaleCoins",
             .typeTab = TypeTabShop::SaleTab,
             .typeLife = TypeLifeSale::DayOfWeek,
             .typeBuy = TypeLifeSale::Infinity,
             .icon = Rows().front().icon}};
  // Open uses 0.6 s and the later Run three more, so midnight passes while the page is open.
  Clock::Simulate(DateTime(2024, 3, 5, 23, 59, 58));
  Open();
  Ref row = Shown("coin1");
  ASSERT_TRUE(row);
  Run(3s);
  EXPECT_EQ(Shown("coin1"), row);
  EXPECT_TRUE(row->isShowCoolDown);
  EXPECT_GT(row->timeLeftCoolDown, 86000);

  // Bought, it stays away for a week.
  Wallet().AddValueItem(Diamod, 100, "");
  row->buttonBuyDiamod->onClick();
  box_->ShowTab(TypeTabShop::SaleTab);
  EXPECT_FALSE(Shown("coin1"));
  Clock::Advance(TimeSpan::FromDays(8));
  box_->ShowTab(TypeTabShop::SaleTab);
  EXPECT_TRUE(Shown("coin1"));
}

TEST_F(SaleTabTest, PricesShowTheStarterStageAndTheCrossedOutCrystalPrice) {
  // The stages are for players outside the countries of the full price.
  icu::Locale english = icu::Locale::getDefault();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("es"), status);
  // Thirty hours in, the price is $2.99; a day later, at 54 hours, $1.99; at 78 hours the stages
  // are over and the label is a question mark.
  Store::SetText("time_start_starter_pack", (Clock::Now() - TimeSpan::FromHours(30)).ToString());
  Open();
  EXPECT_EQ(Shown("starterpack1")->priceTxt->text, "$2.99");
  Clock::Advance(TimeSpan::FromDays(1));
  box_->ShowTab(TypeTabShop::SaleTab);
  EXPECT_EQ(Shown("starterpack1")->priceTxt->text, "$1.99");
  Clock::Advance(TimeSpan::FromDays(1));
  box_->ShowTab(TypeTabShop::SaleTab);
  EXPECT_EQ(Shown("starterpack1")->priceTxt->text, "?");
  icu::Locale::setDefault(english, status);
  box_->ShowTab(TypeTabShop::SaleTab);
  EXPECT_EQ(Shown("starterpack1")->priceTxt->text, "$4.99");
  Ref coins = Shown("coin3");
  EXPECT_TRUE(coins->originPriceDiamod->IsActiveSelf());
  EXPECT_EQ(coins->originPriceDiamodTxt->text, "600");

  // A Weekly row bought once is gone until Monday.
  Wallet().AddValueItem(Diamod, 400, "");
  coins->buttonBuyDiamod->onClick();
  Run(0.6s);
  EXPECT_FALSE(Shown("coin3"));
  // Two advances left the clock on Thursday 7 March, so this is the first Monday after the
  // purchase.
  Clock::Simulate(DateTime(2024, 3, 11, 0, 0, 1));
  box_->ShowTab(TypeTabShop::SaleTab);
  EXPECT_TRUE(Shown("coin3"));
}

}  // namespace
