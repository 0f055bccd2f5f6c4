/*
 * Checks the services around the game, among them ads, analytics, remote tuning, push messages and
 * notifications, by the traces they leave in the wallet, the key store, the data files and the
 * commands withheld from the desktop. Ads come from small HouseAds subclasses handed to
 * AdsController::Init, so a test decides what the network has to offer. Many effects come a frame
 * or more after their cause, so Step, Run or RunUntil stands between the two.
 */
#include "core/constants/config.h"
#include "core/notifications/local_notification.h"
#include "core/root/context.h"
#include "core/root/root_parts.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "menus/map/boss_fight_box.h"
#include "platform/base/files.h"
#include "platform/online/desktop.h"
#include "platform/online/messages.h"
#include "rewards/popups/reward_daily.h"
#include "services/ads_controller.h"
#include "services/analytics.h"
#include "support/http_server.h"
#include "support/root_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Services = RootTest;

// With the video reported as not ready, AdsController has to fall back on the interstitial that
// HouseAds still offers.
struct AdsWithNoVideo : HouseAds {
  bool IsVideoReady() const override { return false; }
};

/// An offer wall that credits what it is told to, in the next frame as a network does.
struct CreditingWall : HouseAds {
  bool IsOfferWallReady() const override { return true; }
  void ShowOfferWall(const std::string&) override { Tell(AdEvent::OfferWallOpened, 0); }
  void Tell(AdEvent event, int value) {
    // The callback holds this, so the wall must live until the next frame; the controller that
    // took it over sees to that. A test has to step before it looks for the effect.
    After(NextFrame(), {WholeRun(), [this, event, value] { onEvent(event, value); }});
  }
};

TEST_F(Services, TheOfferWallsCreditsAddUpToTheCrystalsAndShowTheirTotalSinceItOpened) {
  Boot();
  auto wall = std::make_unique<CreditingWall>();
  // Taken before the move, which empties the pointer but leaves the object where it is.
  CreditingWall& network = *wall;
  OnRoot<AdsController>::Instance()->Init(std::move(wall));
  int crystals = Wallet().GetValueItem(ItemType::Diamod);
  OnRoot<AdsController>::Instance()->ShowOfferwall("home");
  // The opened event arrives in these frames, before the first credit, and the popup's total
  // counts from it.
  Step(2);
  for (int credits : {5, 10}) {
    network.Tell(AdEvent::OfferWallCredited, credits);
    Step(2);
  }
  // Both credits count, 5 + 10, and the popup must show their sum and not just the last one.
  EXPECT_EQ(Wallet().GetValueItem(ItemType::Diamod), crystals + 15);
  Ref popup = Scene::Find<RewardDaily>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->multiRewardText->text, "15");
  EXPECT_EQ(popup->itemRewardImage->sprite, Tables().GetSpriteItem(ItemType::Diamod));
}

TEST_F(Services, AnInterstitialPaysInAVideosPlaceButNotAtALevelsEnd) {
  Boot();
  AdsController& ads = *OnRoot<AdsController>::Instance();
  ads.Init(std::make_unique<AdsWithNoVideo>());
  std::string ran;
  auto watch = [&] {
    Run(5.1s);
    // Game time stands still while an ad is up and must run again once it is closed, or the game
    // would stay frozen.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("CloseAd");
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
  };
  // Both callbacks write into one string, so the check further down proves their order, and also
  // that the later interstitial called neither of them again.
  ads.ShowVideoReward({WholeRun(), [&] { ran += "reward "; }}, {WholeRun(), [&] { ran += "close"; }}, "lucky_wheel");
  watch();
  ads.ShowInterstitialEndGame("Interstitial_end_game");  // off unless the remote configuration turns it on
  EXPECT_FALSE(HouseAds::IsShowing());
  Root().isOnInterEndGame = true;
  ads.ShowInterstitialEndGame("Interstitial_end_game");
  watch();
  EXPECT_EQ(ran, "reward close");

  Run(100s);
  ads.ShowInterstitialEndGame("Interstitial_end_game");  // too soon
  EXPECT_FALSE(HouseAds::IsShowing());
  // Three calls were made, and just the middle one showed an ad.
  EXPECT_EQ(Store::GetInt("CAPING_INTER_END_GAME"), 1);
}

TEST_F(Services, ALevelsWinRateIsReportedOnce) {
  Boot("MainHome");
  // Plays a loss, a win, a loss and a win on level index 2, which the reports call level 3. The
  // rate is sent at the first win: 1 of 2 games, so 0.5.
  for (bool won : {false, true, false, true}) (won ? Analytics::LogEndGameWin : Analytics::LogEndGameLose)(2);
  std::string lines = *DataFiles::Read("analytics.jsonl");
  EXPECT_THAT(lines, HasSubstr(R"("winrate_3","parameters":{"winrate":0.5})"));
  // The first and the last match are at the same place, so the report occurs once.
  EXPECT_EQ(lines.find("winrate_3"), lines.rfind("winrate_3"));
  // The second loss came after the report and is not counted.
  EXPECT_EQ(Store::GetInt("level_3_lose"), 1);
}

TEST_F(Services, TheStartTellsTheBuildsVersionBesideTheFirstInstalledOne) {
  Boot("MainHome");
  Step(2);
  std::string lines = DataFiles::Read("analytics.jsonl").value_or("");
  EXPECT_THAT(lines, HasSubstr(R"("property":"version_game","value":"2.0.6")"));
  EXPECT_THAT(lines, HasSubstr(fmt::format(R"("property":"fist_install_version","value":"{}")", Config::versionCode)));
}

TEST_F(Services, TheStartUpFetchesItsTuningFromTheServer) {
  HttpServer server;
  server.Serve("/tuning", R"({"LUCKY_WHEEL_REWARD_TIME": 3, "hp_level_config": {"enemyHealthFactors": [7]}})");
  Restart(server.Url("/tuning"));
  Boot("MainHome");
  // The web can be idle before the request has even gone out, so the tuned value is waited for as
  // well.
  ASSERT_TRUE(RunUntil([] { return WebIsIdle() && Root().timeRewardLucky == 3; }, 60s));
  EXPECT_EQ(Root().configHP->HealthFactor(0), 7);
  EXPECT_THAT(server.Requests(), ElementsAre("/tuning"));
}

TEST_F(Services, RemoteRecordsTakeOnlyWholeSoundArrays) {
  Boot();
  ConfigHPLevel& curve = *Root().configHP;
  float last = curve.HealthFactor(119);
  // The third record pairs a good array with a bad one. The unchanged factor shows that a record
  // is refused as a whole, and its good part with it.
  for (const char* bad :
       {"[1]", "{", R"({"enemyHealthFactors": [2], "bulletSpeed": ["x"]})", R"({"enemyHealthFactors": []})"}) {
    curve.Apply(bad);
    EXPECT_EQ(curve.HealthFactor(119), last) << bad;
  }
  curve.Apply(R"({"enemyHealthFactors": [2, -5], "shootPercent": [1e30], "other": 1})");
  // The negative factor reads as 1, and so does level 119, far past the end of the short list.
  EXPECT_THAT((std::array{curve.HealthFactor(0), curve.HealthFactor(1), curve.HealthFactor(119)}),
              ElementsAre(2, 1, 1));
  EXPECT_EQ(curve.ShootPercent(0), 0);
  // A record that does not mention an array leaves it at its full length, one entry for each index
  // from 0 to 119.
  EXPECT_EQ(curve.bulletSpeed.size(), 120u);
}

TEST_F(Services, APushMessageSchedulesItsPopupAndABadOneChangesNothing) {
  Boot("MainHome");
  Run(2s);
  // Taken after two seconds, so that what the start itself saves is not put down to the messages.
  auto before = Store::Entries();
  // The four bad messages lack an end time, have an unknown type, have a date that cannot be read,
  // and are not JSON at all.
  DataFiles::Write("inbox/1.json", R"({"data": {"type": "1"}})");
  DataFiles::Write("inbox/2.json", R"({"data": {"type": "77", "endTime": "2031-04-01 10:00"}})");
  DataFiles::Write("inbox/3.json", R"({"data": {"type": "1", "endTime": "whenever"}})");
  DataFiles::Write("inbox/4.json", "\xff{");
  Run(2s);
  EXPECT_EQ(Store::Entries(), before);

  DataFiles::Write("inbox/5.json",
                   R"({"data": {"type": "2", "timeDelayShow": "soon", "endTime": "2031-04-01 10:00"}})");
  Run(2s);
  DataByNotificationMessage popup = GameController::GetDataNotify(TypeDataByNotificationMessage::Boss5);
  // A delay that is not a number becomes 5, and the message is still accepted, unlike one with a
  // bad end time.
  EXPECT_EQ(popup.timeDelayShow, 5);
  EXPECT_EQ(popup.timeEnd, DateTime(2031, 4, 1, 10));
  EXPECT_EQ(CountActive<BossFightBox>(), 1);
}

TEST_F(Services, TheFirstRemindersOfARunAreNotCancelledByItsStart) {
  Context::SendLocalNotification(7, 30, "Old", "");
  // The same id as before, so this replaces the first reminder. The run lasts past both due times,
  // and exactly one notification may come out.
  Context::SendLocalNotification(7, 60, "Quest", "It is time");
  Run(62s);
  EXPECT_THAT(Desktop::Withheld(), ElementsAre(Contains("Quest")));
}

TEST_F(Services, ANotificationReachesTheDesktopOnItsChannelWithItsIconAndSound) {
  Boot();
  ASSERT_THAT(Notifications::Channels(),
              Contains(testing::AllOf(testing::Field(&NotificationChannel::id, "channel_id"),
                                      testing::Field(&NotificationChannel::name, "Default Channel"),
                                      testing::Field(&NotificationChannel::description, "Generic notifications"),
                                      testing::Field(&NotificationChannel::importance, 3))));
  LocalNotification& notifications = *LocalNotification::Instance();
  // The int64_t picks the form that counts in seconds and takes an icon and a sound.
  notifications.SendNotification(1, int64_t{5}, "Boss", "Back for more?", Color(1, 0, 0, 1), true, true, true, true,
                                 "drevalon", "bell", "ignored");
  // The span form cuts to whole seconds and plays no sound.
  notifications.SendNotification(2, TimeSpan::FromSeconds(6.9), "Gift", "Waiting", Color(1), true, true);
  // The desktop shows no colour, vibration or lights; the schedule keeps them with the rest.
  Json schedule = Json::Parse(DataFiles::Read("notifications.json", 1 << 20).value_or("")).value_or(Json());
  auto boss = std::ranges::find_if(schedule.Items(), [](const Json& entry) { return entry["id"].Number() == 1; });
  ASSERT_NE(boss, schedule.Items().end());
  EXPECT_EQ((*boss)["color"].Text(), "#ff0000ff");
  EXPECT_EQ((*boss)["channel"].Text(), "channel_id");
  EXPECT_TRUE((*boss)["vibrate"].Bool());
  // Stops between the two due times, 5 s and 6 s, so just the first may have appeared.
  Run(5.5s);
  EXPECT_THAT(Desktop::Withheld(),
              ElementsAre(ElementsAre("notify-send", "--app-name=Drevalon", "--urgency=normal", "--icon=drevalon",
                                      "--hint=string:sound-name:bell", "--", "Boss", "Back for more?")));
  // Now 6.1 s have passed: enough for 6.9 cut to 6, but too early if the fraction had been kept.
  Run(0.6s);
  ASSERT_EQ(Desktop::Withheld().size(), 2u);
  EXPECT_THAT(Desktop::Withheld()[1], Contains("--hint=boolean:suppress-sound:true"));
}

}  // namespace
