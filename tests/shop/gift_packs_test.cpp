#include "shop/packs/gift_packs.h"
#include "data/data_contants.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/pack_controller.h"
#include "shop/tabs/sub_gift_tab_element.h"
#include "support/root_test.h"

namespace {

using enum TypePack;
using testing::ElementsAre;

class GiftPacksTest : public RootTest {
 protected:
  GiftPacksTest() {
    Clock::Simulate(DateTime(2024, 3, 5, 12));
    Boot();
  }
  template <class View>
  Ref<View> Show(TypePack type) {
    Root().packController->ShowPack(type);
    Run(0.6s);
    return Root().packController->GetPack(type)->view.As<View>();
  }
  /// Closes what shows on top, and lets it shrink away.
  void Back() {
    PressBack();
    Run(0.7s);
  }
  /// Boss levels 0 to `bosses - 1` beaten up to `mode`, and the level after the last one unlocked.
  static void BeatBosses(int bosses, ModePlay mode) {
    for (int k = 0; k < bosses; ++k) Wallet().SetModeUnlock(GiftGoals::BossLevel(k), static_cast<int>(mode));
    Store::SetInt("LEVEL_UNLOCKED", GiftGoals::BossLevel(bosses - 1) + 1);
  }
  static int Crystals() { return Wallet().GetValueItem(ItemType::Diamod); }
  static bool IsClaimable(Ref<Button> button) { return button->IsActive() && button->interactable; }
  /// The goal slots and the pack's contents, top to bottom.
  static std::vector<std::string> Order(const GiftPackView& view) {
    std::vector<std::string> names;
    for (Ref child : view.parentScroll->Children()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(GiftPacksTest, EachPackAsksForItsOwnGoal) {
  struct Case {
    TypePack pack;
    ModePlay mode;  // of the boss levels: the difficulty after the one beaten
    int unlocked;   // the highest level unlocked
    bool isLastMet;
  };
  for (Case c :
       {Case{AdventureGiftPack_3, ModePlay::PassAll, 60, true}, Case{AdventureGiftPack_3, ModePlay::PassAll, 58, false},
        Case{AdventureGiftPack_3, ModePlay::Hard, 60, false},
        Case{AdventureGiftPack_2, ModePlay::Normal, 60, false},  // beaten on Easy only
        Case{AdventureGiftPack_2, ModePlay::Hard, 60, true}, Case{AdventureGiftPack_1, ModePlay::Normal, 60, true},
        Case{AdventureGiftPack_1, ModePlay::Easy, 60, false}}) {
    BeatBosses(10, c.mode);
    Store::SetInt("LEVEL_UNLOCKED", c.unlocked);
    const GiftGoals& goals = *GiftGoals::Of(c.pack);
    std::string which = fmt::format("{} {} {}", NameOf(c.pack), NameOf(c.mode), c.unlocked);
    EXPECT_EQ(goals.IsMet(9), c.isLastMet) << which;
    EXPECT_EQ(goals.IsMet(8), c.isLastMet || c.unlocked == 58) << which;
  }

  const GiftGoals& ships = *GiftGoals::Of(SSColectionGiftPack);
  const GiftGoals& wingmen = *GiftGoals::Of(WSColectionGiftPack);
  EXPECT_EQ(ships.count, 10);
  EXPECT_EQ(wingmen.count, 6);
  EXPECT_EQ(GiftGoals::Of(NoviceGiftPackI), nullptr);
  EXPECT_FALSE(ships.IsMet(3));
  Root().dataContants->dataShips->SetOwedShipbyID(3);
  EXPECT_TRUE(ships.IsMet(3));
  EXPECT_EQ(ships.ClaimKey(3), "Claim_UnlockShip_SSColectionGiftPackView_3");
  EXPECT_EQ(wingmen.ClaimKey(5), "Claim_UnlockMiniShip_WSColectionGiftPackView_5");
  EXPECT_EQ(GiftGoals::Of(AdventureGiftPack_2)->ClaimKey(0), "Claim_Boss_level_AdventureGiftPack2_0");
}

TEST_F(GiftPacksTest, AGoalPaysOnceWhateverTheTapsTheClosingAndTheClock) {
  BeatBosses(2, ModePlay::Normal);
  Ref view = Show<AdventureGiftPack1>(AdventureGiftPack_1);
  EXPECT_EQ(view->claimReward_Btns.size(), 10u);
  EXPECT_EQ(view->claimReward_Btns[0]->Parent()->Parent()->Find("Title/Detail Text")->Get<Text>()->text,
            "Destroy King\u00a0Crab on EASY");
  // Before the pack is taken no goal pays, met or not.
  EXPECT_FALSE(IsClaimable(view->claimReward_Btns[0]));
  int before = Crystals();
  view->ClaimRewardShip(0);
  EXPECT_EQ(Crystals(), before);

  Tap("Panel/Buy");
  int taken = Crystals();
  EXPECT_EQ(taken, before + 300);  // what the pack itself holds
  ASSERT_TRUE(view->IsClosing());
  view->ClaimRewardShip(0);  // a tap as it closes
  EXPECT_EQ(Crystals(), taken);
  Run(0.7s);
  Back();  // the rewards

  view = Show<AdventureGiftPack1>(AdventureGiftPack_1);
  EXPECT_FALSE(view->buyBtn->IsActive());
  EXPECT_TRUE(view->imediatlyRewarded->IsActive());
  EXPECT_TRUE(IsClaimable(view->claimReward_Btns[0]));
  EXPECT_TRUE(IsClaimable(view->claimReward_Btns[1]));
  EXPECT_FALSE(IsClaimable(view->claimReward_Btns[2]));
  // The highest claimable goal on top, then the others, then the pack's own contents.
  std::vector<std::string> order = Order(*view);
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 3), ElementsAre("Goal1", "Goal0", "Goal2"));
  EXPECT_EQ(order.back(), "Now");

  Ref button = view->claimReward_Btns[1];
  button->onClick();
  button->onClick();
  view->ClaimRewardShip(1);
  EXPECT_EQ(Crystals(), taken + 300);
  EXPECT_EQ(Store::GetInt("Claim_Boss_level_AdventureGiftPack1_1"), 1);
  EXPECT_TRUE(button->Parent()->Find("Claimed")->IsActive());
  view->ClaimRewardShip(0);  // while the first one shrinks away
  Run(0.6s);
  EXPECT_EQ(Crystals(), taken + 600);
  for (int k : {0, 1}) EXPECT_EQ(view->claimReward_Btns[k]->Parent()->Parent()->LocalScale(), Vec3(1)) << k;

  // A day on and a clock set back draw the claimed goals at the bottom, with no button to pay again.
  for (DateTime now : {DateTime(2024, 3, 6, 9), DateTime(2024, 3, 1, 9)}) {
    Back();
    Clock::Simulate(now);
    view = Show<AdventureGiftPack1>(AdventureGiftPack_1);
    for (int k : {0, 1}) {
      EXPECT_FALSE(view->claimReward_Btns[k]->IsActive()) << k;
      EXPECT_TRUE(view->claimReward_Btns[k]->Parent()->Find("Claimed")->IsActive()) << k;
      view->ClaimRewardShip(k);
    }
    std::vector<std::string> order = Order(*view);
    EXPECT_THAT(std::vector(order.end() - 3, order.end()), ElementsAre("Now", "Goal0", "Goal1"));
    EXPECT_EQ(Crystals(), taken + 600);
  }
}

TEST_F(GiftPacksTest, TheWingmanPopupAndItsDotLookAtWingmenZeroToFiveAndPayAHundred) {
  Root().iapController->BuyCoin("wscolectiongiftpack");
  Run(0.7s);
  Back();
  const ShopGameElementData& row =
      *Root().shopGameController->GetDataPackInTabShop(TypeTabShop::SubscriptionGiftPack, WSColectionGiftPack);
  ASSERT_FALSE(row.IsHasNotifi());
  Ref wingmen = Root().dataContants->dataMiniShips;
  wingmen->SetOwedMSbyID(6);
  EXPECT_FALSE(row.IsHasNotifi());
  wingmen->SetOwedMSbyID(2);
  EXPECT_TRUE(row.IsHasNotifi());

  Ref view = Show<WSColectionGiftPackView>(WSColectionGiftPack);
  EXPECT_EQ(view->claimShip_Btns.size(), 6u);
  EXPECT_TRUE(IsClaimable(view->claimShip_Btns[2]));
  EXPECT_EQ(view->claimShip_Btns[2]->Parent()->Parent()->Find("Reward/Amount")->Get<Text>()->text, "100");
  int before = Crystals();
  view->claimShip_Btns[2]->onClick();
  EXPECT_EQ(Crystals(), before + 100);
  EXPECT_EQ(Store::GetInt("Claim_UnlockMiniShip_WSColectionGiftPackView_2"), 1);
  EXPECT_FALSE(row.IsHasNotifi());
}

TEST_F(GiftPacksTest, TheGiftTabSellsEachPackInItsRowAndOffersItsGoalsOnceTaken) {
  Ref box = ChoiseTabShopBox::Setup();
  Run(0.6s);
  Tap("TabSubscriptionGiftPack");
  Run(0.3s);
  ASSERT_TRUE(box->subGiftTab->IsActive());
  const std::vector<Ref<SubGiftTabElement>>& rows = box->subGiftTab->element;
  ASSERT_EQ(rows.size(), 6u);
  Ref novice = rows[0], adventure = rows[1];
  EXPECT_TRUE(novice->IsActive());
  EXPECT_EQ(adventure->priceTxt->text, "$4.99");
  EXPECT_FALSE(adventure->purchasedObj->IsActive());
  EXPECT_EQ(adventure->purchasedDetailTxt->text, "");
  EXPECT_FALSE(adventure->collectButton->IsActive());
  EXPECT_FALSE(adventure->noifiObj->IsActive());

  // The row's button opens the pack's popup, which sells it.
  BeatBosses(1, ModePlay::Normal);
  adventure->buttonBuy->onClick();
  Run(0.6s);
  Ref view = Root().packController->GetPack(AdventureGiftPack_1)->view.As<AdventureGiftPack1>();
  ASSERT_TRUE(view->IsActive());
  view->buyBtn->onClick();
  Run(0.7s);
  Back();
  EXPECT_TRUE(adventure->purchasedObj->IsActive());
  EXPECT_TRUE(adventure->isBuyOver);
  EXPECT_TRUE(adventure->noifiObj->IsActive());  // a goal is met and waits
  ASSERT_TRUE(adventure->collectButton->IsActive());
  adventure->collectButton->onClick();
  Run(0.6s);
  ASSERT_TRUE(view->IsActive());
  view->claimReward_Btns[0]->onClick();
  EXPECT_FALSE(adventure->noifiObj->IsActive());

  // The novice gift goes from the tab once taken.
  Back();
  Root().iapController->BuyCoin("novicegiftpack1");
  Run(0.7s);
  Back();
  EXPECT_FALSE(novice->IsActive());
  EXPECT_TRUE(rows[2]->IsActive());
}

// Every gift row is sold once, but the row itself counts purchases in any window, as the sale tab's rows build on it.
TEST_F(GiftPacksTest, AGiftRowCountsItsPurchasesInItsWindowAndStartsAfreshWhenItPasses) {
  Ref box = ChoiseTabShopBox::Setup();
  Run(0.6s);
  box->ShowTab(TypeTabShop::SubscriptionGiftPack);
  Ref row = box->subGiftTab->element[1];
  const InfoPackInapp& pack = *Root().iapController->inAppdatabase->GetInfoIAP("coinpack");
  using enum TypeLifeSale;
  struct Case {
    TypeLifeSale life;
    int bought;  // this window
    const char* detail;
  };
  for (Case c : {Case{Infinity, 9, nullptr}, Case{Weekly, 1, nullptr}, Case{Weekly, 2, "Back next week"},
                 Case{Daily, 2, "Back tomorrow"}, Case{Monthly, 3, "Back next month"}}) {
    ShopGameElementData data{.inappID = "coinpack", .typeLife = c.life, .numMaxBuy = 2};
    pack.SetCurrentNumBuy(c.bought);
    pack.SetLastTimeBought(Clock::Now());
    row->InitState(&data);
    EXPECT_EQ(row->purchasedObj->IsActiveSelf(), c.detail != nullptr) << NameOf(c.life) << " " << c.bought;
    EXPECT_EQ(row->purchasedDetailTxt->text, c.detail ? c.detail : "") << NameOf(c.life) << " " << c.bought;
    EXPECT_EQ(row->priceTxt->text, "$1.99");
  }

  // Bought out on a Wednesday, a weekly row starts afresh on the Monday after, at midnight.
  ShopGameElementData weekly{.inappID = "coinpack", .typeLife = Weekly, .numMaxBuy = 2};
  pack.SetCurrentNumBuy(2);
  pack.SetLastTimeBought(DateTime(2024, 3, 6, 15));
  Clock::Simulate(DateTime(2024, 3, 10, 23, 59));
  row->InitState(&weekly);
  EXPECT_TRUE(row->isBuyOver);
  Clock::Simulate(DateTime(2024, 3, 11));
  row->InitState(&weekly);
  EXPECT_FALSE(row->isBuyOver);
  EXPECT_EQ(pack.CurrentNumBuy(), 0);
  EXPECT_EQ(pack.LastTimeBought(), DateTime(2024, 3, 11));
}

}  // namespace
