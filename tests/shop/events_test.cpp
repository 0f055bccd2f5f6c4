/*
 * Checks the weekly recharge events: money purchases open one reward day per calendar day and add
 * up towards milestones, claims pay once, and a new week clears both. State lives in the store
 * under text keys, which the tests read and overwrite directly to imitate missing, damaged or odd
 * data. The purchase helper feeds both events, and moving the clock ends their week. Panels and
 * page entries notice this through their countdowns, so a short Run follows the jump.
 */
#include "core/timing/time_manager.h"
#include "data/info_pack_inapp.h"
#include "data/user_profile.h"
#include "shop/events/event_controller.h"
#include "shop/events/event_item.h"
#include "shop/events/recharge_panels.h"
#include "shop/events/video_pack.h"
#include "shop/inapp_controller.h"
#include "support/root_test.h"

namespace {

// The test clock starts on Friday 2031-03-07 at noon, so the week ends on Sunday 2031-03-09 at 00:00.
const DateTime kSunday{2031, 3, 9};
// Both week ends are named here by store key, so that a test can compare them with what the events
// wrote or plant a value of its own.
constexpr StoredDate kDailyEnd{"DAY_DAILYIAP_ENDEVENT", StoredDate::General};
constexpr StoredDate kMilestonesEnd{"DAY_QUESTIAP_ENDEVENT", StoredDate::General};

// Boots the root and gives short ways to the two event tables, to a purchase and to the clock.
class RechargeEvents : public RootTest {
 protected:
  RechargeEvents() { Boot(); }

  static DailyIapDatabase& Days() { return *OnRoot<DailyIapController>::Instance()->dailyIapDatabase; }
  static QuestInappDatabase& Milestones() { return *OnRoot<QuestInappController>::Instance()->questInappDatabase; }
  /// Takes a pack for money, as its popup's buy button does.
  static void TakePack(std::string_view inappID) {
    // The id must be that of a money product, as the lookup is dereferenced unchecked.
    Grants().BuyProductID(Grants().inAppdatabase->GetInfoIAP(inappID)->ID(), nullptr);
  }
  static int Crystals() { return Wallet().GetValueItem(ItemType::Diamod); }
  // A negative number sets the clock back.
  static void PassDays(double days) { Clock::Advance(TimeSpan::FromDays(days)); }
};

TEST_F(RechargeEvents, AWeekEndThatIsMissingOrUnreadableCountsAsPassedEvenWhenTheClockStandsStill) {
  for (const char* stored : {"", "not a date"}) {
    for (std::string_view key :
         {kDailyEnd.key, kMilestonesEnd.key, std::string_view{"DAILYIAP_BEGIN"}, std::string_view{"QUESTIAP_BEGIN"}}) {
      // Boot may already have begun the week, so ends and begin marks are removed to make both
      // events start afresh.
      Store::Delete(key);
    }
    // Only a text with something in it is written, so a round can also run with the key missing.
    if (*stored) Store::SetText(kDailyEnd.key, stored);
    Days().GetDataEndIn();
    Milestones().GetDataEndIn();
    EXPECT_EQ(Store::GetInt("DAILYIAP_BEGIN"), 1) << stored;
    EXPECT_EQ(Store::GetInt("QUESTIAP_BEGIN"), 1) << stored;
    EXPECT_EQ(kDailyEnd.Find(), kSunday) << stored;
    EXPECT_EQ(kMilestonesEnd.Find(), kSunday) << stored;
  }
  // Once begun, the stored end is left alone until a panel opens after it.
  PassDays(3);
  // Three days after Friday noon is Monday noon, past the stored Sunday, and still this call does
  // not move the end.
  Days().GetDataEndIn();
  EXPECT_EQ(kDailyEnd.Find(), kSunday);
}

TEST_F(RechargeEvents, MoneyPacksOpenOneRechargeDayADayAndAddUpTowardsEveryMilestone) {
  EXPECT_FALSE(OnRoot<DailyIapController>::Instance()->IsCompleteDailyIap());
  EXPECT_FALSE(OnRoot<QuestInappController>::Instance()->IsCompleteQuestInapp());
  TakePack("crystal1");  // 1.99
  TakePack("crystal2");  // 4.99, the same day
  EXPECT_EQ(Store::GetInt("RECEIVEDAILYIAP_0"), 1);
  EXPECT_EQ(Store::GetInt("RECEIVEDAILYIAP_1"), 0);
  EXPECT_EQ(Store::GetInt("INDEX_DAILYIAP"), 1);
  EXPECT_EQ(Store::GetText("PROGRESSQUESTINAPP"), "6.98");
  // The milestone's own amount stops at its goal of 5, while the overall progress keeps the full
  // 1.99 + 4.99 = 6.98.
  EXPECT_EQ(Store::GetText("AMOUNTQUESTINAPP_0"), "5");
  EXPECT_TRUE(OnRoot<DailyIapController>::Instance()->IsCompleteDailyIap());
  EXPECT_TRUE(OnRoot<QuestInappController>::Instance()->IsCompleteQuestInapp());
  EXPECT_EQ(Milestones().IndexScrollTarget(), 0);

  PassDays(1);
  TakePack("crystal1");
  // Saturday lies in the same week, so the purchase opens the second day, and the progress grows
  // to 8.97.
  EXPECT_EQ(Store::GetInt("RECEIVEDAILYIAP_1"), 1);
  EXPECT_EQ(Days().IndexScrollTarget(), 0);  // day 1 still waits to be claimed

  // Packs for crystals or coins are no recharge.
  Wallet().AddValueItem(ItemType::Diamod, 1000, "");
  Grants().BuyProductNotInapp(Grants().inAppdatabase->ProductNotInappList.front().inappID, 0, nullptr);
  EXPECT_EQ(Store::GetText("PROGRESSQUESTINAPP"), "8.97");
}

TEST_F(RechargeEvents, GarbageInTheStoredAmountsReadsAsNothing) {
  // No number, a negative one, one that compares as false with everything, and one too large for a
  // double: each must count as 0, or it could complete or block a milestone.
  for (const char* stored : {"lots", "-20", "nan", "1e999"}) {
    Store::SetText("PROGRESSQUESTINAPP", stored);
    Store::SetText("AMOUNTQUESTINAPP_0", stored);
    EXPECT_EQ(QuestInappDatabase::Progress(), 0) << stored;
    EXPECT_FALSE(Milestones().questList[0].IsQuestComplete()) << stored;
  }
}

TEST_F(RechargeEvents, AClaimPaysOnceAcrossAClockSetBackAndAWeekEndFarAheadStartsANewWeek) {
  TakePack("crystal1");
  Ref panel = DailyIapPanel::Setup();
  panel->Init();
  Ref day = panel->itemList.at(0);
  EXPECT_TRUE(day->btnReceive->IsActiveSelf());
  int crystals = Crystals();
  day->OnclickClaim();
  // The second claim comes before any time has run, so the first must have marked the day as
  // claimed already.
  day->OnclickClaim();
  EXPECT_EQ(Crystals(), crystals + 50);
  EXPECT_TRUE(day->btnReceived->IsActiveSelf());

  // Back in last week: the claimed day stays claimed and pays nothing more.
  PassDays(-5);
  // Five days back from Friday noon is Sunday noon. The claimed mark must not depend on the clock,
  // or the day would pay again.
  panel->Init();
  day->OnclickClaim();
  EXPECT_EQ(Crystals(), crystals + 50);
  EXPECT_TRUE(day->btnReceived->IsActiveSelf());
  EXPECT_EQ(Store::GetInt("RECEIVEDDAILYIAP_0"), 1);

  // Three weeks on, the open panel's countdown catches up within a few seconds and starts the new week.
  PassDays(26);
  // The panel is not opened again: its own countdown has to find that the week is over. The clock
  // now stands at Friday noon, 26 - 5 = 21 days after the start.
  Run(5s);
  EXPECT_EQ(Store::GetInt("RECEIVEDDAILYIAP_0"), 0);
  EXPECT_EQ(Store::GetInt("RECEIVEDAILYIAP_0"), 0);
  EXPECT_TRUE(day->btnReach->IsActiveSelf());
  EXPECT_EQ(kDailyEnd.Find(), TimeManager::dayEndWeek());
  EXPECT_NEAR(static_cast<double>(panel->timeLeftDay), static_cast<double>(TimeManager::TotalTimeEndWeek()), 2);
  int64_t left = panel->timeLeftDay;
  Run(1.1s);
  EXPECT_LT(panel->timeLeftDay, left) << "the countdown moves";
  // From Friday noon to Sunday at 00:00 is 1 day 12 h, and the few seconds that have run bring the
  // hours down to 11.
  EXPECT_EQ(panel->txtTimeReset->text, "ENDS IN 1 DAY 11 h");
}

TEST_F(RechargeEvents, RowsShowTheirFirstFourRewardsAndMoveALongAmountUnderTheIcon) {
  Ref row = Spawn("templates/events/day_row")->Get<DailyIapItem>();
  DailyIap day{.id = 7,
               .day = 3,
               .mission = {{{.itemType = ItemType::Diamod, .amount = 99},
                            {.itemType = ItemType::RandomShipCard, .amount = 100},
                            {.itemType = ItemType::CardShip_All, .amount = 5}}}};
  // Taken before Init, as the template's own place is what a short amount has to keep.
  Vec3 resting = row->lsRewardItemUi[0].rectCountReward->LocalPosition();
  row->Init(day);
  EXPECT_EQ(row->txtTitle->text, "Day 3");
  EXPECT_EQ(row->lsRewardItemUi[0].rectCountReward->LocalPosition(), resting);
  // In this row 99 stays where it was, while 100, a digit longer, moves below its icon and gets a
  // wider box.
  EXPECT_EQ(row->lsRewardItemUi[1].rectCountReward->LocalPosition(), (Vec3{0, -39, 0}));
  EXPECT_EQ(row->lsRewardItemUi[1].rectCountReward->size, (Vec2{121, 43}));
  EXPECT_FALSE(row->lsRewardItemUi[1].cardPlane->IsActiveSelf()) << "a random ship card has no card frame";
  EXPECT_TRUE(row->lsRewardItemUi[2].cardPlane->IsActiveSelf());
  // The day has three rewards, so the fourth slot is hidden.
  EXPECT_FALSE(row->lsRewardItemUi[3].obj->IsActiveSelf());
}

// Adds the events page, spawned from its template and initialised after Boot, to the same helpers.
class EventsPage : public RechargeEvents {
 protected:
  EventsPage() {
    page = Spawn("templates/events/events_page")->Get<EventController>();
    page->Init();
  }
  // Gives an empty reference when no entry belongs to the event.
  Ref<EventItem> Entry(EventID id) const { return page->GetItemEvent(id); }

  Ref<EventController> page;
};

TEST_F(EventsPage, FindsItsEntriesByTheirOwnEventAndEachListensOnceHoweverOftenThePageOpens) {
  EXPECT_EQ(Entry(EventID::NOTIFY_WHEEL_EVENT)->GetNode()->Name(), "WheelEvent");
  EXPECT_FALSE(Entry(EventID::NOTIFY_VIDEOCOIN_EVENT)) << "the video offers are not weekly entries";
  for (int i = 0; i < 10; ++i) page->InitState();
  int posted = 0;
  // Counts the answers to one event. Had each of the ten openings added a listener, the count
  // would exceed one.
  EventDispatcher::RegisterListener(EventID::CHECK_NOTI_TAB_HOME, {page, [&posted](const std::any&) { ++posted; }});
  EventDispatcher::PostEvent(EventID::NOTIFY_DAILYIAP_EVENT);
  EXPECT_EQ(posted, 1);

  TakePack("crystal1");
  // One purchase of 1.99 opens a reward day, so the daily entry shows its mark, but the first
  // milestone needs 5.
  EXPECT_TRUE(Entry(EventID::NOTIFY_DAILYIAP_EVENT)->imgNotifyEvent->IsEnabled());
  EXPECT_FALSE(Entry(EventID::NOTIFY_QUESTIAP_EVENT)->imgNotifyEvent->IsEnabled()) << "1.99 of 5";
}

TEST_F(EventsPage, AnEntryWaitsWithoutFreezingWhileAStoredWeekEndLiesAheadAndResetsOnceBothHavePassed) {
  TakePack("crystal2");
  // The stored end now lies two weeks beyond the Sunday on which the running week ends.
  kDailyEnd.Set(kSunday + TimeSpan::FromDays(14));  // as after the clock was set back two weeks
  Ref daily = Entry(EventID::NOTIFY_DAILYIAP_EVENT);
  PassDays(2);  // past this Sunday
  // It is Sunday noon, half a day after the week's end but 13.5 days before the stored one, so
  // nothing may be cleared yet.
  Run(5s);
  EXPECT_EQ(Store::GetInt("RECEIVEDAILYIAP_0"), 1) << "the daily event's own week has not ended";
  EXPECT_EQ(Store::GetText("PROGRESSQUESTINAPP"), "4.99");
  // The next Sunday is 6.5 days off. A countdown stuck at the week that has passed would show
  // nothing left.
  EXPECT_GT(daily->timeLeftDay, 86400 * 5) << "counts down to the coming Sunday";

  PassDays(14);
  // Another 14 days lead to noon on the stored Sunday, so that end has passed as well and the next
  // few seconds must bring the reset.
  Run(5s);
  EXPECT_EQ(Store::GetInt("RECEIVEDAILYIAP_0"), 0);
  EXPECT_EQ(Store::GetText("PROGRESSQUESTINAPP"), "0");
  EXPECT_TRUE(GameController::IsHasNotiNewEventGame.Get());
}

}  // namespace
