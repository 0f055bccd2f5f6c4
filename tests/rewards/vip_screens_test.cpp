/*
 * Gives VIP points to the player and follows them through the progress bar, the level-up popup,
 * the strip in the shop and the list of benefits. AddVipPoint stores the points and raises the
 * level at once; ShowUpVipPoint then plays the progress popup, followed by the level-up popup if a
 * level was reached, and runs its action when the last of them has closed. The points and the
 * level are stored apart, so a test that sets VipPoint itself must call UpLevelVip to bring the
 * level into line. The popups are animated, hence the waiting between steps.
 */
#include "core/constants/config.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "platform/ui/pointer.h"
#include "rewards/vip/vip_controller.h"
#include "rewards/vip/vip_detail.h"
#include "rewards/vip/vip_info_box.h"
#include "rewards/vip/vip_process.h"
#include "rewards/vip/vip_sucess_box.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/inapp_controller.h"
#include "shop/inapp_panel.h"
#include "support/root_test.h"

namespace {

class VipScreens : public RootTest {
 protected:
  VipScreens() { Boot(); }
  static VipController& Vip() { return *OnRoot<VipController>::Instance(); }
  // Looks in the scene anew at each call and gives an empty reference when no such popup is there,
  // so a test can use it to see that one has gone.
  static Ref<VipProcess> Progress() { return Scene::Find<VipProcess>(); }
  static Ref<VipSucessBox> LevelUp() { return Scene::Find<VipSucessBox>(); }
  static std::vector<std::string> Rows(Ref<VipSucessBox> box) {
    std::vector<std::string> texts;
    // The rows are pooled, so the inactive ones are skipped: they are not part of what the box
    // shows.
    for (Ref row : box->listPool) {
      if (row->IsActiveSelf()) texts.push_back(row->detailText->text);
    }
    return texts;
  }
  /// Adds the points and shows their popup, with an action that counts its runs.
  void Earn(int points) {
    // The points must be added first, since the popup reports what has already been recorded.
    Vip().AddVipPoint(points);
    Vip().ShowUpVipPoint({GameController::instance, [this] { ++closed_; }});
  }

  int closed_ = 0;
};

// The ladder shipped: 100, 300, 600 points for the first three levels.
TEST_F(VipScreens, TheBarRunsOncePerLevelPassedAndOnlyTheLastReachedLevelGetsItsPopup) {
  struct Case {
    int points;
    // Whether the bar has a level on its left at the end. From level 0 to VIP 1 there is none to
    // show.
    bool fromShown;
    std::string from, to, reached;
    std::vector<std::string> benefits;
  };
  // 150 points pass the 100 of the first level. 500 pass both 100 and 300, so the bar runs twice,
  // and the popup lists the benefits of VIP 2 alone.
  for (const Case& c : {Case{150, false, "", "VIP 1", "VIP 1", {"Energy capacity +10", "Coins from levels +5%"}},
                        Case{500, true, "VIP 1", "VIP 2", "VIP 2", {"Max power lasts 1 s longer", "Items 10% off"}}}) {
    SCOPED_TRACE(c.points);
    // Without this the second case would start from the VIP 1 reached by the first.
    VipController::VipPoint.Set(0);
    Vip().UpLevelVip();
    closed_ = 0;
    Earn(c.points);
    Ref progress = Progress();
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->closeButton->IsActiveSelf());
    EXPECT_FALSE(progress->vipLeft->Parent()->IsActiveSelf());
    // Both cases start at level 0, so the first run of the bar heads for VIP 1 even when more
    // levels follow.
    EXPECT_EQ(progress->vipRight->text, "VIP 1");
    EXPECT_THAT(progress->youGot_Txt->text, testing::HasSubstr(std::to_string(c.points)));
    ASSERT_TRUE(RunUntil([&] { return bool(LevelUp()); }, 5s));
    EXPECT_EQ(progress->vipLeft->Parent()->IsActiveSelf(), c.fromShown);
    if (c.fromShown) EXPECT_EQ(progress->vipLeft->text, c.from);
    EXPECT_EQ(progress->vipRight->text, c.to);

    Ref box = LevelUp();
    EXPECT_EQ(box->vipText->text, c.reached);
    EXPECT_EQ(Rows(box), c.benefits);
    Run(0.6s);
    EXPECT_FALSE(Progress());
    // The progress popup has gone, but the action still waits for the level-up popup to close.
    EXPECT_EQ(closed_, 0);
    Tap("Close");
    Run(0.6s);
    EXPECT_EQ(closed_, 1);
    EXPECT_FALSE(LevelUp());
  }
}

TEST_F(VipScreens, BelowTheNextLevelTheBackKeyWaitsForTheBarAndThenClosesAndRunsTheAction) {
  Earn(40);
  // Early enough that the bar is still running, when the back key must do nothing.
  Run(0.3s);
  PressBack();
  Run(0.3s);
  ASSERT_TRUE(Progress());
  EXPECT_FALSE(Progress()->closeButton->IsActiveSelf());
  Run(1.5s);
  // 40 points stay below the first level, so the popup remains open with its close button instead
  // of giving way to another.
  EXPECT_EQ(Progress()->valueText->text, "40/100");
  EXPECT_TRUE(Progress()->closeButton->IsActiveSelf());
  EXPECT_EQ(closed_, 0);
  PressBack();
  Run(0.6s);
  EXPECT_FALSE(Progress());
  EXPECT_FALSE(LevelUp());
  EXPECT_EQ(closed_, 1);
}

TEST_F(VipScreens, TheLastLevelIsReachedOnceAndThenPointsBringNoPopup) {
  VipController::VipPoint.Set(20000);
  Vip().UpLevelVip();
  // The test needs a start exactly one level below the last; 10000 more points then reach 12.
  ASSERT_EQ(VipController::LevelVip.Get(), 11);
  Earn(10000);
  ASSERT_TRUE(RunUntil([&] { return bool(LevelUp()); }, 5s));
  EXPECT_EQ(LevelUp()->vipText->text, "VIP 12");
  EXPECT_EQ(VipController::LevelVip.Get(), 12);
  Run(0.6s);
  Tap("Close");
  Run(0.6s);
  EXPECT_EQ(closed_, 1);

  Earn(500);
  // With no level left to reach, the action runs inside the call itself, before any time passes.
  // The points still count: 20000 + 10000 + 500.
  EXPECT_EQ(closed_, 2);
  EXPECT_FALSE(Progress());
  EXPECT_EQ(VipController::VipPoint.Get(), 30500);
}

TEST_F(VipScreens, GarbageStoredPointsReadAsNoneAndATotalNeverOverflows) {
  // Writes to the store under the raw key, as a damaged save would hold it.
  Store::SetInt(VipController::VipPoint.key, -5000);
  Earn(150);
  // The negative value counts as 0, so the sum is 150 and not -4850.
  EXPECT_EQ(VipController::VipPoint.Get(), 150);
  EXPECT_EQ(VipController::LevelVip.Get(), 1);

  Store::SetInt(VipController::VipPoint.key, INT32_MAX - 10);
  Vip().AddVipPoint(1000);
  // The sum would pass the largest int by 990, so it stops there instead of wrapping to a negative
  // total.
  EXPECT_EQ(VipController::VipPoint.Get(), INT32_MAX);
  EXPECT_EQ(VipController::LevelVip.Get(), 12);
}

TEST_F(VipScreens, TheStripCountsFromZeroTowardsTheNextLevelAndFollowsEveryAddition) {
  Ref box = ChoiseTabShopBox::Setup();
  Run(0.6s);
  Ref strip = box->vipDetail;
  EXPECT_EQ(strip->vipLevel_Txt->text, "VIP 0");
  EXPECT_EQ(strip->textVipPointValue_Txt->text, "0/100");
  EXPECT_FLOAT_EQ(strip->barValue_Img->fill, 0);
  EXPECT_EQ(strip->vipNextLevel_Txt->text, "VIP 1");

  Vip().AddVipPoint(450);
  // No time is run after the points are added: the strip has to follow within the call.
  EXPECT_EQ(strip->vipLevel_Txt->text, "VIP 2");
  EXPECT_EQ(strip->textVipPointValue_Txt->text, "450/600");
  // 450 / 600, counted from zero. Counted from the 300 of VIP 2 the bar would stand at 0.5.
  EXPECT_FLOAT_EQ(strip->barValue_Img->fill, 0.75f);
  EXPECT_EQ(strip->vipNextLevel_Txt->text, "VIP 3");

  Vip().AddVipPoint(100000);
  EXPECT_EQ(strip->vipLevel_Txt->text, "VIP 12");
  // At the last level there is no next requirement to divide by, so the text and a full bar
  // replace the count.
  EXPECT_EQ(strip->textVipPointValue_Txt->text, "MAX");
  EXPECT_FLOAT_EQ(strip->barValue_Img->fill, 1);
  EXPECT_FALSE(strip->vipNextLevel_Obj->IsActiveSelf());

  Tap("Vip/Info");
  Run(0.6s);
  EXPECT_TRUE(Scene::Find<VipInfoBox>());

  // The crystal panel on its own has a strip of its own.
  Ref panel = InappPanel::Setup();
  // This strip is created after the points came in, so it has to read the current state when set
  // up.
  EXPECT_EQ(panel->vipDetailView->vipLevel_Txt->text, "VIP 12");
  EXPECT_EQ(panel->vipDetailView->textVipPointValue_Txt->text, "MAX");
}

// The list is laid out by hand to the stops: after the scroll, the player's level starts at the top of the view.
TEST_F(VipScreens, TheBenefitsListScrollsToThePartOfThePlayersLevel) {
  const std::vector<VipDataModle>& ladder = Vip().vipData->data;
  for (int level = 0; level <= VipData::MaxLevelVip; ++level) {
    SCOPED_TRACE(level);
    // The ladder starts with VIP 1 at index 0, so level 3 needs ladder[2], its 600 points. Level 0
    // has no entry and takes 0 points.
    VipController::VipPoint.Set(level ? ladder[level - 1].VipPointRequire : 0);
    Vip().UpLevelVip();
    Ref box = VipInfoBox::Setup();
    box->Show();
    Run(0.6s);
    Ref list = box->contentScoll;
    float top = AreaOf(*list->GetNode()).max.y, contentAt = list->content->LocalPosition().y;
    // The distance from the top of the view to the top of the content is how far the list has
    // scrolled.
    EXPECT_NEAR(contentAt + list->content->Area().max.y - top, VipInfoBox::ScrollStop(level), 0.5f);
    // Level 0 has no part of its own to line up, and level 12 shares the stop of level 11, as
    // checked after the loop.
    if (level >= 1 && level <= 11) {
      Ref part = list->content->GetNode()->Find("Vip" + std::to_string(level));
      EXPECT_NEAR(contentAt + part->LocalPosition().y + AreaOf(*part).max.y, top, 0.5f);
    }
    const char* invitation = level == 0                     ? "BECOME VIP"
                             : level < VipData::MaxLevelVip ? "RAISE YOUR VIP"
                                                            : "BUY CRYSTALS";
    EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains(invitation)) << "no VIP is asked to become one";
    PressBack();
    Run(0.6s);
  }
  EXPECT_EQ(VipInfoBox::ScrollStop(11), VipInfoBox::ScrollStop(12));
}

TEST_F(VipScreens, AMoneyPackBringsItsPointsAndTheCloseActionWaitsForTheVipPopups) {
  Ref grants = OnRoot<InappController>::Instance();
  grants->BuyProductID(Config::Get().IDInapp + ".crystal3", {GameController::instance, [this] { ++closed_; }});
  EXPECT_GT(VipController::VipPoint.Get(), 0);
  Run(0.6s);
  Tap("Confirm");
  ASSERT_TRUE(RunUntil([&] { return bool(Progress()); }, 2s));
  // Whether the pack's points reach a level depends on the tables, so either ending will do.
  // LevelUp() is asked first because the progress popup may be gone by then.
  ASSERT_TRUE(RunUntil([&] { return LevelUp() || Progress()->closeButton->IsActiveSelf(); }, 5s));
  EXPECT_EQ(closed_, 0);
  Run(0.6s);
  // Both popups name their button "Close", so this works for either ending.
  Tap("Close");
  Run(0.6s);
  EXPECT_EQ(closed_, 1);
}

// Every level's part of the list, the strip, and both popups of a level reached, in each language.
TEST_F(VipScreens, NoTextOfTheVipScreensIsCutOffOrShownAsItsKey) {
  auto expectReadable = [](const std::string& where) {
    // A label that still starts with "s_" is showing its key in place of a translation.
    EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty()) << where;
    EXPECT_THAT(Inspect::VisibleTexts(), testing::Not(testing::Contains(testing::StartsWith("s_")))) << where;
  };
  for (std::string language : {"English", "Japanese", "Korean"}) {
    Localization::SetLanguage(language);
    Scene::Load("Workshop");  // as the settings do, so that every label reads the new language
    Step(4);
    VipInfoBox::Setup()->Show();
    Run(0.6s);
    Ref list = Scene::Find<VipInfoBox>()->contentScoll;
    for (int level = 0; level <= VipData::MaxLevelVip; ++level) {
      for (float below : {0, 400}) {  // the lower half of each part too
        list->SetScrolled(VipInfoBox::ScrollStop(level) + below);
        Step();
        expectReadable(language + " VIP " + std::to_string(level));
        // The heading is expected only at the stop itself; 400 further down it may have left the
        // view.
        if (level > 0 && below == 0)
          EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains("VIP " + std::to_string(level)));
      }
    }
    PressBack();
    Run(0.6s);
    ChoiseTabShopBox::Setup();
    Run(1s);
    expectReadable(language + " strip");

    // Gives exactly what the next level lacks, so each language goes up by one: 100 points, then
    // 200 to reach 300, then 300 to reach 600.
    Earn(Vip().vipData->data.at(VipController::LevelVip.Get()).VipPointRequire - VipController::VipPoint.Get());
    // Looks at the progress popup while it is still up, before the level-up popup takes over.
    Run(1.2s);
    expectReadable(language + " progress");
    ASSERT_TRUE(RunUntil([&] { return bool(LevelUp()); }, 5s));
    Run(0.6s);
    expectReadable(language + " level up");
    Tap("Close");
    Run(0.6s);
  }
}

}  // namespace
