/*
 * Drives the sliding pack banner of the home page: which entries it keeps, when it slides and
 * where a tap leads. Most tests replace the banner's entry list and trim the rows of the shop's
 * sale tab, then call Init, which builds the slides from both sources. Time passes through Run, so
 * slides, popups and page changes happen at known moments. The result is read from the cell that
 * currentItem points to, or from the popup or shop tab that a tap opens.
 */
#include "core/popups/base_scenes.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/shop_data.h"
#include "menus/home/home_panel.h"
#include "menus/home/home_scene.h"
#include "menus/home/main_home_controller.h"
#include "shop/banner/pack_banner.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/offers/slot_sale.h"
#include "shop/pack_controller.h"
#include "shop/pack_views.h"
#include "support/root_test.h"

namespace {

// Starts each test on the home page with the banner at hand. The banner still has its own data at
// that point, so a test that needs certain slides sets them and calls Init again.
class BannerTest : public RootTest {
 protected:
  BannerTest() {
    UserProfile::IsFirstTimeOpenShop.Set(true);
    // The home scene has to be up before the chain of pointers below can be followed to the
    // banner.
    Boot("MainHome");
    Run(1s);
    banner_ = MainHomeController::instance->homeScene->HomePanel->scrollPack;
  }
  /// The names of the entries as the cell in view shows them, slide after slide.
  std::vector<std::string> Slides(int count) {
    std::vector<std::string> names;
    // The name is read before the wait, and 5.1 seconds bring one slide but not two. The wait
    // after the last name moves on as well: after Slides(4) over two entries, the first one is in
    // view again.
    for (int i = 0; i < count; ++i) {
      names.push_back(banner_->arrItemScroll[banner_->currentItem]->txtNamePack->text);
      Run(5.1s);
    }
    return names;
  }

  Ref<AutoScrollPack> banner_;
};

TEST_F(BannerTest, EntriesSlideInTurnAndARebuiltListDropsThoseWhoseConditionsFail) {
  // The limit of four keeps a popup that refuses to close from hanging the test. The wait lets one
  // popup go before the next is looked for.
  for (int i = 0; i < 4 && BaseScenes::IsShowingPopup(); ++i) {  // the day's gift
    PressBack();
    Run(1.2s);
  }
  banner_->data->autoScrollList = {
      {.item = {.namePack = "s_PackCoins", .typePack = TypePack::CoinPack}},
      {.item = {.namePack = "s_PackCrystals", .typePack = TypePack::CrystalPack}},
      {.item = {.namePack = "s_PackRapidEvolution", .typePack = TypePack::RapidEvolutionAll},
       .conditionAutoScroll = {{}}}};
  // Init would add the sale tab's rows to the slides, and the exact sequence expected below would
  // not hold.
  Root().shopGameController->GetDataTabShop(TypeTabShop::SaleTab)->datas.clear();
  banner_->Init();
  // The rank-up entry waits for an owned ship to evolve, which a new player does not have.
  EXPECT_THAT(Slides(4), testing::ElementsAre("COIN VAULT", "CRYSTALS", "COIN VAULT", "CRYSTALS"));

  // A finger reaches the cell in view, whose name stays on the screen.
  Ref shown = banner_->arrItemScroll[banner_->currentItem];
  EXPECT_THAT(Inspect::ReachableButtons(), testing::Contains(shown->Name()));
  Ref<Rect> name = shown->txtNamePack->Get<Rect>();
  // The middle of the name's right edge, taken from the text's own space through the world to the
  // screen, must not lie beyond the canvas.
  EXPECT_LE(Camera::WorldToScreen(name->ToWorld(ToVec3(name->Area().At({1, 0.5f})))).x, kCanvasSize.x);
  Tap(shown->Name());
  Run(0.6s);
  EXPECT_TRUE(Root().packController->GetPack(TypePack::CoinPack)->view->IsActive());  // in view after the fourth slide
}

TEST_F(BannerTest, AFingerHeldOnTheBannerOpensWhatWasShownAsThePressBegan) {
  for (int i = 0; i < 4 && BaseScenes::IsShowingPopup(); ++i) {  // the day's gift
    PressBack();
    Run(1.2s);
  }
  Root().shopGameController->GetDataTabShop(TypeTabShop::SaleTab)->datas.clear();
  banner_->data->autoScrollList = {{.item = {.namePack = "s_PackCoins", .typePack = TypePack::CoinPack}},
                                   {.item = {.namePack = "s_PackCrystals", .typePack = TypePack::CrystalPack}}};
  banner_->Init();
  Run(4.5s);  // the slide is due while the finger is down
  Ref shown = banner_->arrItemScroll[banner_->currentItem];
  ASSERT_EQ(shown->txtNamePack->text, "COIN VAULT");
  std::optional<Vec2> point = Inspect::PointToTap(shown->Name());
  ASSERT_TRUE(point);
  // The press starts 4.5 seconds after Init and lasts 2, so it spans the moment at which the next
  // slide is due. The banner has to wait, and the release then opens the coin pack, not the
  // crystals.
  Input::Press(*point);
  Run(2s);
  EXPECT_EQ(banner_->arrItemScroll[banner_->currentItem]->txtNamePack->text, "COIN VAULT");
  Input::Release();
  Run(0.6s);
  EXPECT_TRUE(Root().packController->GetPack(TypePack::CoinPack)->view->IsActive());
  Ref crystals = Root().packController->GetPack(TypePack::CrystalPack)->view;
  // The view may be empty, so it is tested before it is asked whether it is active.
  EXPECT_FALSE(crystals && crystals->IsActive());
}

TEST_F(BannerTest, APackThatASaleSlotShowsIsNotOfferedTwice) {
  auto views = Scene::FindAll<SlotSaleView>();
  // The test means something only if a sale slot already shows the starter pack.
  ASSERT_TRUE(
      std::ranges::any_of(views, [](Ref<SlotSaleView> view) { return view->Showing() == TypePack::StarterPack; }));
  Root().shopGameController->GetDataTabShop(TypeTabShop::SaleTab)->datas.clear();
  banner_->data->autoScrollList = {
      {.item = {.namePack = "s_PackStarter", .isPack = true, .typePack = TypePack::StarterPack}},
      {.item = {.namePack = "s_PackCoins", .isPack = true, .typePack = TypePack::CoinPack}}};
  banner_->Init();
  // With the starter pack dropped a single entry is left, and each slide leads back to it.
  EXPECT_THAT(Slides(3), testing::Each(std::string("COIN VAULT")));
}

TEST_F(BannerTest, AListThatTheRebuildEmptiesLeavesTheCellInViewAsItWas) {
  Root().shopGameController->GetDataTabShop(TypeTabShop::SaleTab)->datas.clear();
  banner_->data->autoScrollList = {{.item = {.namePack = "s_PackCoins", .typePack = TypePack::CoinPack}}};
  banner_->Init();
  Ref shown = banner_->arrItemScroll[banner_->currentItem];
  // Init is not called again here: the slide that falls due within the six seconds rebuilds the
  // list by itself and finds nothing to show.
  banner_->data->autoScrollList.clear();
  Run(6s);
  EXPECT_TRUE(banner_->lsItemPack.empty());
  EXPECT_EQ(banner_->arrItemScroll[banner_->currentItem], shown);
  EXPECT_EQ(shown->txtNamePack->text, "COIN VAULT");
}

TEST_F(BannerTest, ARankUpEntryWithNoShipToEvolveKeepsItsIconAndTheShipChosenForTheSale) {
  ASSERT_EQ(Root().dataContants->dataShips->GetIDShipUnlockLater(), -1);  // a new player's
  // Any ship number but -1 would do: it shows whether the click writes the missing ship's -1 over
  // an earlier choice.
  PellwickDataManager::IDPlaneChoiseSale = 3;
  Ref cell = banner_->arrItemScroll[0];
  Vec2 size = cell->iconPack->size;
  cell->Init({.namePack = "s_PackRapidEvolution", .typePack = TypePack::RapidEvolutionAll});
  EXPECT_TRUE(cell->objUpgrade->IsActiveSelf());
  EXPECT_EQ(cell->iconPack->size, size);
  cell->btnOnClick->onClick();
  EXPECT_EQ(PellwickDataManager::IDPlaneChoiseSale, 3);

  // The same cell is filled again, as happens while the banner slides, so the upgrade mark and the
  // icon size of the last entry must not linger.
  cell->Init({.namePack = "s_PackCoins", .typePack = TypePack::CoinPack});
  EXPECT_FALSE(cell->objUpgrade->IsActiveSelf());
  EXPECT_EQ(cell->iconPack->size, Vec2(128, 128));
}

TEST_F(BannerTest, ADealThatNoPackShowsLeadsToTheShopsDeals) {
  for (int i = 0; i < 4 && BaseScenes::IsShowingPopup(); ++i) {  // the day's gift
    PressBack();
    Run(1.2s);
  }
  banner_->data->autoScrollList.clear();
  // Only rows without a pack stay. As the banner's own list is empty, the slide must come from one
  // of these, and its tap has no pack popup to open.
  std::erase_if(Root().shopGameController->GetDataTabShop(TypeTabShop::SaleTab)->datas,
                [](const ShopGameElementData& row) { return row.typePack != TypePack::None; });
  banner_->Init();
  Ref shown = banner_->arrItemScroll[banner_->currentItem];
  ASSERT_EQ(shown->txtNamePack->text, "Coin chest");
  Tap(shown->Name());
  Run(1s);
  EXPECT_EQ(MainHomeController::instance->homeScene->shopTabHome->currentTab, TypeTabShop::SaleTab);
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains("LIMITED-TIME DEALS"));
}

}  // namespace
