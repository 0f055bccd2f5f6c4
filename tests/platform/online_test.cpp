#include <filesystem>

#include "platform/base/files.h"
#include "platform/online/ads.h"
#include "platform/online/desktop.h"
#include "platform/online/messages.h"
#include "platform/online/remote_config.h"
#include "platform/online/reports.h"
#include "platform/online/utilities.h"
#include "platform/online/web.h"
#include "support/hook_probe.h"
#include "support/http_server.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class OnlineTest : public EngineTest {
 protected:
  WebAnswer Get(const std::string& url, WebLimits limits = {}) {
    std::optional<WebAnswer> answer;
    Web::Get(url, {WholeRun(), [&](const WebAnswer& given) { answer = given; }}, limits);
    EXPECT_FALSE(answer) << "never inside the call";
    RunUntil(WebIsIdle, 60s);
    return answer.value();
  }
  bool FetchConfig() {
    std::optional<FetchStatus> status;
    RemoteConfig::Fetch(TimeSpan::FromHours(1), {WholeRun(), [&](FetchStatus given) { status = given; }});
    EXPECT_FALSE(status) << "never inside the call";
    RunUntil([&] { return WebIsIdle() && status; }, 60s);
    return status.value() == FetchStatus::Success;
  }

  HttpServer server;
};

TEST_F(OnlineTest, AGetBringsTheWholeBodyThroughARedirect) {
  std::string body = std::string(300'000, 'x') + '\0' + "end";
  server.Serve("/news", body);
  server.Redirect("/old", server.Url("/news?page=2"));
  WebAnswer answer = Get(server.Url("/old"));
  EXPECT_EQ(answer.error, "");
  EXPECT_TRUE(answer.body == body);
  EXPECT_THAT(server.Requests(), ElementsAre("/old", "/news?page=2"));
}

TEST_F(OnlineTest, EveryKindOfFailureIsAnErrorWithNoBody) {
  DataFiles::Write("private", "secret");
  std::string file = "file://" + DataFiles::PathOf("private"), nobody = HttpServer().Url();
  server.Serve("/broken", "sorry", 500);
  server.Serve("/large", std::string(101, 'x'));
  server.Redirect("/circle", server.Url("/circle"));
  server.Redirect("/file", file);
  for (std::string url : {server.Url("/missing"), server.Url("/broken"), server.Url("/large"), server.Url("/circle"),
                          server.Url("/file"), file, nobody, std::string()}) {
    WebAnswer answer = Get(url, {.bytes = 100});
    EXPECT_FALSE(answer.Succeeded()) << url;
    EXPECT_EQ(answer.body, "") << url;
  }
  server.Stall("/slow");
  EXPECT_THAT(Get(server.Url("/slow"), {.seconds = 0.1f}).error, testing::HasSubstr("Timeout"));
}

TEST_F(OnlineTest, AStalledRequestHoldsUpNothingAndACancelledOrOrphanedOneNeverAnswers) {
  server.Stall("/slow");
  server.Serve("/quick", "yes");
  Ref owner = Node::Create("Owner");
  int slow = Web::Get(server.Url("/slow"), {WholeRun(), [] { Journal::Note("slow"); }}, {.seconds = 100});
  Web::Get(server.Url("/slow"), {owner, [] { Journal::Note("orphan"); }}, {.seconds = 100});
  Web::Get(server.Url("/quick"), {WholeRun(), [&](const WebAnswer& answer) {
                                    Journal::Note(answer.body);
                                    Web::Cancel(slow);
                                    owner->Destroy();
                                  }});
  EXPECT_TRUE(RunUntil(WebIsIdle));
  EXPECT_EQ(Journal::Take(), "yes");
}

TEST_F(OnlineTest, OnlyWebPagesAreOpenedAndAsOneArgument) {
  for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "example.org", "http://a\nb"}) {
    EXPECT_FALSE(Web::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Web::OpenUrl("https://example.org/?a=$(b);c"));
  EXPECT_THAT(Desktop::Withheld(), ElementsAre(ElementsAre("xdg-open", "https://example.org/?a=$(b);c")));
}

TEST_F(OnlineTest, WithNoAddressTheShippedConfigurationCountsOnceActivated) {
  Content::Define("data/remote_config", R"({"class": "RemoteDocument", "values": {"Prices": [1, 2], "Motto": ""}})");
  EXPECT_TRUE(FetchConfig());
  EXPECT_FALSE(RemoteConfig::TextOf("Prices"));
  RemoteConfig::Activate();
  EXPECT_EQ(RemoteConfig::TextOf("Prices"), "[1,2]");
  EXPECT_EQ(RemoteConfig::TextOf("Motto"), "");
  EXPECT_FALSE(RemoteConfig::TextOf("Absent"));
}

TEST_F(OnlineTest, AFetchedConfigurationIsCachedUntilItExpiresAndSurvivesABadAnswer) {
  auto fetch = [&](const char* served) {
    server.Serve("/config", served);
    bool worked = FetchConfig();
    RemoteConfig::Activate();
    return std::pair(worked, RemoteConfig::TextOf("v").value_or("none"));
  };
  Restart(server.Url("/config"));
  EXPECT_THAT(fetch(R"({"v": 1})"), Pair(true, "1"));
  Restart(server.Url("/config"));
  EXPECT_THAT(fetch(R"({"v": 2})"), Pair(true, "1"));
  EXPECT_EQ(server.Requests().size(), 1u);

  Clock::Advance(TimeSpan::FromHours(1));
  EXPECT_THAT(fetch("<html>"), Pair(false, "1"));
  EXPECT_THAT(fetch(R"({"v": 3})"), Pair(true, "3"));
  Clock::Advance(TimeSpan::FromDays(-1));
  EXPECT_THAT(fetch(R"({"v": 4})"), Pair(true, "4"));
  Restart(server.Url("/config?other"));
  EXPECT_THAT(fetch(R"({"v": 5})"), Pair(true, "5"));
}

TEST_F(OnlineTest, AFetchWhileOneIsUnderWayAsksNothingAndIsPending) {
  server.Serve("/config", R"({"v": 1})");
  Restart(server.Url("/config"));
  std::vector<FetchStatus> statuses;
  for (int i = 0; i < 2; ++i) {
    RemoteConfig::Fetch(TimeSpan::FromSeconds(0), {WholeRun(), [&](FetchStatus given) { statuses.push_back(given); }});
  }
  RunUntil([&] { return WebIsIdle() && statuses.size() == 2; }, 60s);
  EXPECT_THAT(statuses, ElementsAre(FetchStatus::Pending, FetchStatus::Success));
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_TRUE(FetchConfig());  // and the next goes out again
}

TEST_F(OnlineTest, ReportsAreJsonLinesOfBoundedSize) {
  Reports::Event("two\nlines", "\"\xff");
  std::string line = DataFiles::Read("analytics.jsonl").value();
  EXPECT_EQ(line.find('\n'), line.size() - 1);
  EXPECT_EQ(Json::Parse(line).value()["event"].Text(), "two\nlines");

  for (int i = 0; i < 50; ++i) Reports::UserProperty("bulk", std::string(Reports::kMostBytes / 10, 'x'));
  for (const char* file : {"analytics.jsonl", "analytics.old.jsonl"}) {
    EXPECT_LT(std::filesystem::file_size(DataFiles::PathOf(file)), 1.2 * Reports::kMostBytes);
  }
}

TEST_F(OnlineTest, PushMessagesWaitForASubscriberAndComeOnce) {
  std::filesystem::create_directory(DataFiles::PathOf("inbox"));
  DataFiles::Write("inbox/1.json", "garbage");
  DataFiles::Write("inbox/2.json", R"({"from": "base", "data": {"coins": 50}})");
  Run(2s);
  std::string token;
  Push::Subscribe(
      {WholeRun(), [&](std::string given) { token = given; }},
      {WholeRun(), [](const PushMessage& message) { Journal::Note(message.from + message.data.At("coins")); }});
  Run(2s);
  DataFiles::Write("inbox/2.json", R"({"data": {"coins": "late"}})");
  Run(3s);
  EXPECT_EQ(Journal::Take(), "base50 late");
  EXPECT_EQ(token, Attribution::InstallId());
}

TEST_F(OnlineTest, NotificationsOutliveTheRunAndAreShownOnceWhenDue) {
  auto in = [](double hours) { return Clock::Now() + TimeSpan::FromHours(hours); };
  Notifications::Schedule(1, "Missed", "", in(1));
  Notifications::Schedule(2, "Replaced", "", in(3));
  Notifications::Schedule(2, "--Energy", "is full", in(3));
  Notifications::Schedule(3, "Cancelled", "", in(3));
  Notifications::Cancel(3);
  Clock::Advance(TimeSpan::FromHours(2));
  Restart();
  Run(2s);
  EXPECT_THAT(Desktop::Withheld(), IsEmpty());
  Clock::Advance(TimeSpan::FromHours(1));
  Run(3s);
  EXPECT_THAT(Desktop::Withheld(), ElementsAre(ElementsAre("notify-send", testing::_, "--", "--Energy", "is full")));
}

class HouseAdTest : public EngineTest {
 protected:
  HouseAdTest() {
    Time::SetScale(0);
    ads.onEvent.Add({&ads, [this](AdEvent event, int) { events.push_back(event); }});
  }
  std::vector<AdEvent> EventsAfter(Duration time) {
    Run(time);
    return std::exchange(events, {});
  }

  HouseAds ads;
  std::vector<AdEvent> events;
};

TEST_F(HouseAdTest, AVideoRewardsAfterFiveRealSecondsAndNotWhenClosedEarly) {
  using enum AdEvent;
  ads.ShowVideo("gift");
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(EventsAfter(4.8s), ElementsAre(VideoOpened));
  Tap("SkipAd");
  EXPECT_THAT(EventsAfter(2s), ElementsAre(VideoClosed));

  ads.ShowVideo("gift");
  ads.ShowVideo("twice");
  EXPECT_THAT(EventsAfter(5.1s), ElementsAre(VideoOpened, VideoShowFailed, VideoRewarded));
  Tap("CloseAd");
  EXPECT_THAT(EventsAfter(0.1s), ElementsAre(VideoClosed));
}

TEST_F(HouseAdTest, AnInterstitialNeedsLoadingCoversTheGameAndRunsToItsEnd) {
  using enum AdEvent;
  Make(R"({"name": "Play", "Canvas": {}, "Image": {"anchor": "Fill"}, "Button": {}})");
  ads.ShowInterstitial("level");
  ads.LoadInterstitial();
  ads.ShowInterstitial("level");
  PressBack();
  EXPECT_THAT(Inspect::ReachableButtons(), IsEmpty());
  EXPECT_THAT(EventsAfter(5.1s), ElementsAre(InterstitialShowFailed, InterstitialReady, InterstitialOpened));
  PressBack();
  EXPECT_THAT(EventsAfter(0.1s), ElementsAre(InterstitialClosed));
  EXPECT_THAT(Inspect::ReachableButtons(), ElementsAre("Play"));
}

TEST(OnlineUtilitiesTest, GiveKnownAnswersAndNothingForBadInput) {
  EXPECT_EQ(EvaluateFormula("100 * level ^ 2", {{"level", 3}}), 900);
  for (const char* formula : {"", "1 +", "1 / 0", "unknown"}) EXPECT_FALSE(EvaluateFormula(formula)) << formula;
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(FromBase64(ToBase64(bytes)), bytes);
  EXPECT_FALSE(FromBase64("*!"));
  EXPECT_EQ(CurrencySymbol("EUR"), "€");
  EXPECT_FALSE(CurrencySymbol("???"));
}

}  // namespace
