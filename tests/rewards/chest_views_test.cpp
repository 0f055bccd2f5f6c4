#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/chests/chest_main_menu.h"
#include "rewards/chests/info_reward_chest_box.h"
#include "rewards/chests/view_show_reward_chest.h"
#include "rewards/vip/vip_controller.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/tabs/video_tab.h"
#include "support/root_test.h"

using enum ItemType;

namespace {

namespace Data = PellwickDataManager;

class ChestViews : public RootTest {
 protected:
  ChestViews() { Boot(); }

  static std::vector<RewardChestInfo> Results(int count) {
    std::vector<RewardChestInfo> results;
    for (int i = 0; i < count; ++i) results.push_back({.ID = i, .typeReward = Coin, .valueReturn = 100 * (i + 1)});
    return results;
  }
  static ViewShowRewardChest& View() { return *ViewShowRewardChest::instance; }
  static std::string Counter() { return View().numChestOpen_Txt->text; }
  int Summarised() const {
    int shown = 0;
    for (Ref cell : View().contentPool->Children()) shown += cell->IsActiveSelf();
    return shown;
  }
  void Touch() {
    Tap("TapArea");
    Run(0.6s);
  }
  /// Reveals every card of the chest shown, one touch each, then touches once more for its summary.
  void RevealAll() {
    Run(0.7s);
    while (View().numReward > 0) Touch();
    Touch();
  }
};

TEST_F(ChestViews, AQueueCountsDownItsChestsAndClosesOnceAfterTheLast) {
  int closed = 0;
  Ref view = ViewShowRewardChest::Setup();
  view->ShowChests({{TypeChest::Normal, Results(2)}, {TypeChest::Epic, Results(1)}, {TypeChest::Legend, Results(3)}},
                   {view, [&] { ++closed; }});
  EXPECT_EQ(Counter(), "3/3");
  for (const char* atSummary : {"2/3", "1/3", "0/3"}) {
    RevealAll();
    EXPECT_EQ(Counter(), atSummary);
    EXPECT_EQ(Summarised(), static_cast<int>(View().rewards.size()));
    Touch();
  }
  Run(0.6s);
  EXPECT_FALSE(View().IsActive());
  EXPECT_EQ(closed, 1);

  // One alone reads 1/1, then 0/1.
  ViewShowRewardChest::Setup()->Show(Results(1), TypeChest::Normal, nullptr);
  EXPECT_EQ(Counter(), "1/1");
  RevealAll();
  EXPECT_EQ(Counter(), "0/1");
}

TEST_F(ChestViews, ATouchDuringAFlightLandsThatCardWithoutTheNext) {
  ViewShowRewardChest::Setup()->Show(Results(3), TypeChest::Epic, nullptr);
  Run(1s);
  EXPECT_EQ(View().numReward, 2);
  Tap("TapArea");
  Tap("TapArea");  // at once, while the second card flies
  EXPECT_FALSE(View().isShowCard);
  EXPECT_EQ(View().numReward, 1);
  EXPECT_EQ(View().valueReward->text, "200");
  EXPECT_EQ(View().cardShowGruop->color.a, 1);
}

TEST_F(ChestViews, AnEmptyChestSummarisesNothingAndAClosingForgetsTheQueue) {
  ViewShowRewardChest::Setup()->Show(Results(3), TypeChest::Normal, nullptr);
  RevealAll();
  EXPECT_EQ(Summarised(), 3);
  Touch();
  Run(0.6s);

  // Not the last chest's rewards.
  ViewShowRewardChest::Setup()->Show({}, TypeChest::Normal, nullptr);
  Run(0.7s);
  Touch();
  EXPECT_FALSE(View().chestIsOpening);
  Tap("ShowAll");
  EXPECT_EQ(Summarised(), 0);
  Touch();
  Run(0.6s);
  EXPECT_FALSE(View().IsActive());

  // The back key at a summary ends the queue with the view.
  ViewShowRewardChest::Setup()->ShowChests({{TypeChest::Normal, Results(1)}, {TypeChest::Epic, Results(1)}}, nullptr);
  RevealAll();
  PressBack();
  Run(0.6s);
  EXPECT_FALSE(View().IsActive());
  ViewShowRewardChest::Setup()->Show(Results(1), TypeChest::Legend, nullptr);
  RevealAll();
  Touch();
  Run(0.6s);
  EXPECT_FALSE(View().IsActive());
}

TEST_F(ChestViews, EachKindOpensAChestOfItsOwnWhoseLidOpensWithTheFirstCard) {
  auto chest = [] { return View().chestObj_Img->skeleton; };
  auto playing = [&](int track) {
    Ref<TrackEntry> entry = chest()->Current(track);
    return entry ? entry->name : "";
  };
  // How far a point of the lid's front lies above its hinge: below it when shut, above it when flipped open.
  auto lid = [&] { return (chest()->BoneToWorld("Lid") * Vec2{0, -40}).y - chest()->BoneToWorld("Hinge").origin.y; };

  ViewShowRewardChest::Setup()->ShowChests({{TypeChest::Legend, Results(2)}, {TypeChest::Universe, Results(1)}},
                                           nullptr);
  EXPECT_EQ(chest()->data->Path(), "data/skeletons/chest_legend");
  std::vector<std::string> cues;  // what its sounds follow
  chest()->onEvent.Add({chest(), [&](Ref<TrackEntry>, std::string event) { cues.push_back(event); }});
  Run(0.3s);
  EXPECT_EQ(playing(0), "appear");
  EXPECT_LT(lid(), 0);
  Run(0.4s);
  EXPECT_EQ(playing(0), "open");
  Run(0.6s);
  EXPECT_EQ(playing(0), "opened");
  EXPECT_GT(lid(), 0);
  Touch();
  EXPECT_EQ(playing(0), "opened");
  EXPECT_THAT(cues, testing::ElementsAre("open", "card"));
  Touch();  // the summary
  Tap("TapArea");
  Run(0.1s);

  // The universe chest is not the special chest again, and it comes closed.
  EXPECT_EQ(chest()->data->Path(), "data/skeletons/chest_universe");
  EXPECT_EQ(playing(0), "appear");
  EXPECT_LT(lid(), 0);
  RevealAll();
  Touch();

  // Shown all at once before its first card, a chest is open at its summary all the same.
  ViewShowRewardChest::Setup()->Show(Results(2), TypeChest::Epic, nullptr);
  Run(0.2s);
  Tap("ShowAll");
  EXPECT_EQ(playing(0), "open");
}

TEST_F(ChestViews, TheMenuChargesTheDiscountedPriceAndSendsThoseShortOfCrystalsAway) {
  VipController::DiscountOpenChest.Set(15);
  Ref menu = ChestMainMenu::Setup();
  menu->Show(false);
  EXPECT_EQ(menu->priceLegend_Txt->text, "850");
  EXPECT_EQ(menu->priceNormal_Txt->text, "212");
  EXPECT_EQ(menu->priceEpicChest_Txt->text, "212");
  Run(0.6s);

  Store::SetInt(StringHelper::FIRST_TIME_OPEN_SHOP, 1);  // no first-visit gift from the shop
  Wallet().AddValueItem(Diamod, 500 - Wallet().GetValueItem(Diamod), "");
  UserProfile::IsFirstTimeOpenShop.Set(true);  // so that the shop brings no gift of crystals
  int opened = 0;
  EventDispatcher::RegisterListener(EventID::OPENED_CHEST_REWARD, {menu, [&](const std::any&) { ++opened; }});
  menu->OpenChestLegend();
  EXPECT_EQ(Wallet().GetValueItem(Diamod), 500);
  EXPECT_EQ(opened, 0);
  ASSERT_TRUE(ChoiseTabShopBox::instance);
  EXPECT_TRUE(ChoiseTabShopBox::instance->IsActive());
  EXPECT_EQ(ChoiseTabShopBox::instance->currentTab, TypeTabShop::Crystal);
  Run(0.6s);
  EXPECT_TRUE(ChoiseTabShopBox::instance && ChoiseTabShopBox::instance->currentTab == TypeTabShop::Crystal);
  PressBack();  // the shop, on its crystals
  Run(0.6s);
  menu->OpenChestEpic();
  EXPECT_EQ(Wallet().GetValueItem(Diamod), 288);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(View().IsActive());

  // The universe chest takes its keys, and its button waits for enough of them.
  RevealAll();
  Touch();
  Run(0.6s);
  Wallet().AddValueItem(UniverseKey, 25, "");
  menu->Show(false);
  EXPECT_TRUE(menu->openUniverseChest_Btn->interactable);
  Tap("Universe/Open");
  EXPECT_EQ(Wallet().GetValueItem(UniverseKey), 5);
  EXPECT_EQ(View().rewards.size(), 1u);
  RevealAll();
  Touch();
  Run(0.6s);
  EXPECT_FALSE(menu->openUniverseChest_Btn->interactable);

  // The information popup buys once, however quick the taps.
  Wallet().AddValueItem(Diamod, 1000, "");
  menu->ShowInfoChest(TypeChest::Normal);
  Run(0.6s);
  EXPECT_EQ(InfoRewardChestBox::instance->txtCostChest->text, "212");
  InfoRewardChestBox::instance->btnBuyChest->onClick();
  InfoRewardChestBox::instance->btnBuyChest->onClick();
  EXPECT_EQ(Wallet().GetValueItem(Diamod), 1076);
}

TEST_F(ChestViews, TheShopShowsTheChestsAndTheFreeCrystalsOnTheirTabs) {
  Store::SetInt(StringHelper::FIRST_TIME_OPEN_SHOP, 1);
  Ref shop = ChoiseTabShopBox::Setup();
  Run(0.6s);
  shop->ShowTab(TypeTabShop::Chest);
  ASSERT_TRUE(shop->chestTab);
  EXPECT_TRUE(shop->chestTab->IsActive());
  EXPECT_EQ(shop->chestTab->priceLegend_Txt->text, "1,000") << "with its thousands marked";
  Wallet().AddValueItem(Diamod, 500, "");
  int crystals = Wallet().GetValueItem(Diamod);
  Run(0.3s);
  Tap("ChestPage/Epic/Open");
  EXPECT_EQ(Wallet().GetValueItem(Diamod), crystals - 250);
  EXPECT_TRUE(View().IsActive());
  RevealAll();
  Touch();
  Run(0.6s);

  shop->ShowTab(TypeTabShop::VideoTab);
  EXPECT_FALSE(shop->chestTab->IsActive());
  EXPECT_TRUE(shop->videoTab->IsActive());
  EXPECT_EQ(shop->videoTab->turnFreeDiamodTxt->text, "5/5");
}

}  // namespace
