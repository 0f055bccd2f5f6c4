/*
 * Plays the common popups the way a player would: they are opened through Context or by a tap,
 * answered by buttons or the back key, and judged by what can be seen or reached on the screen.
 * The fixture boots the game before each test. Popups take time to open and close, so the tests
 * let about 0.6 s run before they tap or look. Several tests lay one popup over another, because
 * the order in which they were opened decides which one the back key closes and whose title shows.
 */
#include "core/constants/config.h"
#include "core/popups/confirm_box.h"
#include "core/popups/settings_panel.h"
#include "core/popups/waiting_box.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "platform/online/desktop.h"
#include "rewards/popups/reward_daily.h"
#include "services/rate_box.h"
#include "support/root_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

struct Popups : RootTest {
  Popups() { Boot(); }
  // The count is kept by reference, so it has to live as long as a popup may still call the
  // action.
  Action Counting(int& count) {
    return {WholeRun(), [&count] { ++count; }};
  }
};

TEST_F(Popups, TheBackKeyClosesTheTopOneOnlyAndWorksWhilePaused) {
  // With the time scale at 0, a close that ran on game time would never end, and the dialog would
  // still be active after 0.6 s.
  Time::SetScale(0);
  Ref settings = Context::SettingBox();
  Ref dialog = Context::Confirm();
  EXPECT_GT(dialog->Get<Canvas>()->order, settings->Get<Canvas>()->order);

  // The lock swallows the back key. The same press works once the lock is off, so the first one
  // was held back and not merely late.
  Root().SetActiveLockSpace(true);
  PressBack();
  EXPECT_FALSE(dialog->IsClosing());
  Root().SetActiveLockSpace(false);
  PressBack();
  Run(0.6s);
  EXPECT_FALSE(dialog->IsActive());
  EXPECT_TRUE(settings->IsActive());
}

TEST_F(Popups, ADestroyedOneLeavesTheBackStack) {
  Ref settings = Context::SettingBox();
  // Destroyed without being closed first, the dialog must still leave the stack. Otherwise the key
  // press would go to it and the settings would stay open.
  Context::Confirm()->DestroyBox();
  Step();
  PressBack();
  EXPECT_TRUE(settings->IsClosing());
  EXPECT_FALSE(BaseScenes::IsShowingPopup());
}

TEST_F(Popups, ADialogAnswersAndClosesOnce) {
  int yes = 0, no = 0, closings = 0;
  Ref dialog = Context::Confirm();
  dialog->AddMessageYesNo("Title", "Sure?", Counting(yes), Counting(no), "Yes", "No", false);
  dialog->moreActionOff = Counting(closings);
  Run(0.6s);
  // The second Yes and the No come when the dialog has already been answered, and DoOff asks it to
  // close once more. None of them may count again.
  for (const char* button : {"Yes", "Yes", "No"}) Tap(button);
  dialog->backObj->DoOff();
  EXPECT_THAT((std::array{yes, no, closings}), ElementsAre(1, 0, 1));
}

TEST_F(Popups, AMessageDuringTheCloseIsShownAndStays) {
  int hidden = 0;
  Ref dialog = Context::Confirm();
  // The answer to the first message shows another in the same dialog, just as it begins to close.
  // The close must not take the new message along.
  dialog->AddMessageYes("", "First", {dialog, [] { Context::Confirm()->AddMessageYes("second", "", nullptr, "OK"); }},
                        "OK");
  dialog->actionHide = Counting(hidden);
  Run(0.6s);
  Tap("Yes");
  Run(2s);
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("SECOND"));
  // A close that went on underneath would leave the panel shrunk. Its full scale shows that the
  // new message took over completely.
  EXPECT_EQ(dialog->mainPanel->LocalScale(), Vec3(1));
  EXPECT_EQ(hidden, 1);
  EXPECT_TRUE(BaseScenes::IsShowingPopup());
}

TEST_F(Popups, TheWaitingBoxBlocksTheFingerAndTimesOutUnlessHidden) {
  int timeOuts = 0;
  Context::Waiting()->ShowWaiting(1, Counting(timeOuts));
  Step();
  EXPECT_THAT(Inspect::ReachableButtons(), IsEmpty());
  // Hidden before its second is up. The 2 s that follow pass the limit, so a timer that had not
  // been stopped would call the action.
  Context::Waiting()->HideWaiting();
  Run(2s);
  EXPECT_EQ(timeOuts, 0);
  Context::Waiting()->ShowWaiting(1, Counting(timeOuts));
  Run(2s);
  EXPECT_EQ(timeOuts, 1);
  EXPECT_THAT(Inspect::ReachableButtons(), Not(IsEmpty()));
}

TEST_F(Popups, RatingLeadsToTheStoreOrTheCommunityAndIsNotAskedAgain) {
  Config::Get().OPEN_LINK_RATE = "https://store.example/drevalon";
  Config::Get().FanpageLinkWeb = "https://fans.example/";
  Store::SetInt("LEVEL_UNLOCKED", 3);
  Root().ShowRateBox();
  EXPECT_EQ(PellwickDataManager::GetLevelShowRate(), 8);
  Run(0.6s);
  // The finger goes down on the second star and is lifted on the fifth, and the fifth is the one
  // that counts: it leads to the store link. The tap on the fourth star later leads to the
  // community.
  Drag(*Inspect::PointToTap("Star2"), *Inspect::PointToTap("Star5"));
  Run(1s);
  // The space at the end belongs to the key. The default of 1 keeps a missing key from passing for
  // a stored 0.
  EXPECT_EQ(Store::GetInt("CAN_SHOW_RATE ", 1), 0);
  Tap("OpenRate");
  Run(0.6s);
  Tap("Star4");
  EXPECT_THAT(Desktop::Withheld(),
              ElementsAre(Contains("https://store.example/drevalon"), Contains("https://fans.example/")));
}

TEST_F(Popups, TheRatePromptWaitsForTheNextStepOfLevels) {
  Config::Get().OPEN_LINK_RATE = "https://store.example/drevalon";  // so that the prompt leads somewhere
  // The next level asked at lies above the one unlocked, so 8 moves on to 15 and not to 8 again.
  // Past the fixed steps it is 5 further on: 31 gives 36.
  for (auto [unlocked, next] : {std::pair{3, 8}, {5, 8}, {8, 15}, {9, 15}, {15, 20}, {19, 20}, {20, 25}, {31, 36}}) {
    Store::SetInt("LEVEL_UNLOCKED", unlocked);
    // Set back in each round, as the round before has moved it on and the prompt would not be due.
    Store::SetInt("levelShowRate", 3);
    Root().ShowRateBox();
    EXPECT_EQ(PellwickDataManager::GetLevelShowRate(), next) << unlocked;
    Run(0.6s);
    Tap("Later");
    Run(0.6s);
    EXPECT_EQ(PellwickDataManager::GetLevelShowRate(), next) << "later moves it no further";
    Root().ShowRateBox();
    Run(0.6s);
    EXPECT_EQ(CountActive<RateBox>(), 0) << "asked once on the way to level " << next;
  }
}

TEST_F(Popups, APopupOverAnotherLeavesOneTitleAndOneCloseButtonOnTheScreen) {
  Context::SettingBox();
  Run(0.6s);
  Tap("Language");
  Run(0.6s);
  // The settings are still open underneath with a Close of their own, so a count of 2 would mean
  // that theirs had not been hidden.
  EXPECT_EQ(std::ranges::count(Inspect::ReachableButtons(), "Close"), 1);
  EXPECT_THAT(Inspect::VisibleTexts(), Not(Contains("SETTINGS")));
  Tap("Close");
  Run(0.8s);
  EXPECT_EQ(std::ranges::count(Inspect::ReachableButtons(), "Close"), 1);
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("SETTINGS")) << "the settings have their title back";
}

// A notice that is a popup of its own inside another, switched off by a tap rather than closed, as the wheel's prize
// and the pre-level box's random item are.
TEST_F(Popups, ThePopupUnderANoticeGetsItsTitleAndCloseButtonBackWhenTheNoticeIsTappedAway) {
  Context::SettingBox();
  Run(0.6s);
  Ref notice = Spawn("templates/map/prize_notice");
  notice->SetActive(true);
  notice->Get<RewardNotify>()->InitState(nullptr, "Coins", 100, false, RewardDaily::kNoCard);
  Run(0.6s);
  EXPECT_THAT(Inspect::VisibleTexts(), Not(Contains("SETTINGS")));
  // The notice is tapped away through CloseNotice, so no button called Close is left while it
  // covers the settings.
  EXPECT_EQ(std::ranges::count(Inspect::ReachableButtons(), "Close"), 0);
  Tap("CloseNotice");
  Step();
  EXPECT_THAT(Inspect::VisibleTexts(), Contains("SETTINGS"));
  EXPECT_EQ(std::ranges::count(Inspect::ReachableButtons(), "Close"), 1);
  PressBack();
  Run(0.6s);
  EXPECT_FALSE(BaseScenes::IsShowingPopup()) << "the back key closed the settings, not the notice that was gone";
}

TEST_F(Popups, EmptyLinksHideTheirButtons) {
  Context::SettingBox();
  Run(0.6s);
  // The whole list is compared, in its order, so a button added to the settings has to be added
  // here too.
  EXPECT_THAT(Inspect::ReachableButtons(), ElementsAre("Close", "Music", "Sound", "Language", "Follow", "Point"));
}

TEST_F(Popups, OpeningTheSettingsStoresAllThreeVolumes) {
  const char* keys[] = {"MASTER_KEY", "MUSIC_KEY", "SOUND_KEY"};
  // The keys must be missing beforehand, or the check below would prove nothing. There, the
  // default of 1 tells a stored 0 from a key that was never written.
  for (const char* key : keys) ASSERT_FALSE(Store::Has(key)) << key;
  Context::SettingBox();
  Step();
  for (const char* key : keys) EXPECT_EQ(Store::GetFloat(key, 1), 0) << key;
  EXPECT_THAT(Inspect::VisibleTexts(), testing::Contains("S-0")) << "the player's segment";
}

TEST_F(Popups, NoTextIsCutOffOrShownAsItsKeyInAnyLanguage) {
  Localization::Testlanguage();
  for (std::string language : {"English", "Japanese", "Korean"}) {
    Localization::SetLanguage(language);
    for (std::string popup :
         {"Settings", "Options", "Notice", "Question", "Item", "Short", "Ship", "News", "Update", "Rate"}) {
      // The scene is loaded anew for each popup, so that one left open does not cover the next
      // button.
      Scene::Load("Workshop");
      Step();
      Tap("Open" + popup);
      Run(0.6s);
      EXPECT_THAT(Inspect::OverflowingTexts(), IsEmpty()) << popup;
      // Keys of the text table begin with s_, so a visible text that does is one that found no
      // translation.
      EXPECT_THAT(Inspect::VisibleTexts(), Not(Contains(testing::StartsWith("s_")))) << popup;
    }
  }
}

}  // namespace
