/*
 * Checks the rewards that players get for watching videos: the list of offers, each with a daily
 * cap and a pause, and the tab that gives free crystals. Most tests call HandleWatchVideoSuccess
 * directly, as if a video had just ended, so no advertisement has to play. They then move the
 * simulated clock and run a little over a second for the periodic refresh to catch up. The clock
 * starts at noon, which is why twelve or thirteen hours reach the next day.
 */
#include <set>

#include "core/root/remote_records.h"
#include "core/timing/time_manager.h"
#include "data/data_contants.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "platform/online/ads.h"
#include "shop/events/event_item.h"
#include "shop/events/video_pack.h"
#include "shop/offers/segment_user_controller.h"
#include "shop/tabs/video_tab.h"
#include "support/root_test.h"

using enum ItemType;

namespace {

class VideoOffers : public RootTest {
 protected:
  VideoOffers() {
    Boot();
    offers = Spawn("templates/rewards/video_offers")->Get<VideoPackController>();
    offers->Init();
  }
  Ref<ItemVideoPack> Offer(TypeVideoPack kind) {
    // The search result is dereferenced without a test for the end, so the kind must be among the
    // offers in the template.
    return *std::ranges::find(offers->lsEventItem, kind, [](Ref<ItemVideoPack> offer) { return offer->typeVideoPack; });
  }
  static std::string Limit(Ref<ItemVideoPack> offer) { return offer->eventItem->txtLimited->text; }
  static std::string TimeShown(Ref<ItemVideoPack> offer) {
    Optional<Text> time = offer->eventItem->txtTimeReset;
    // A hidden label may still hold text, so it counts as empty.
    return time->IsActiveSelf() ? time->text : "";
  }
  /// The offer's grant with one reward of this kind and amount.
  static RewardGlobal GrantOne(Ref<ItemVideoPack> offer, ItemType kind, int amount) {
    // The offer keeps this reward afterwards. The amount returned is the change in coins, so it
    // means something for Coin alone; the card test compares card counts itself.
    offer->rewardPacks = {{.itemType = kind, .amount = amount}};
    int coins = Wallet().GetValueItem(Coin);
    offer->HandleWatchVideoSuccess();
    RewardGlobal got{.itemType = kind, .amount = Wallet().GetValueItem(Coin) - coins};
    return got;
  }

  Ref<VideoPackController> offers;
};

TEST_F(VideoOffers, EachOfferCountsDownItsPauseAndOpensAgainAfterMidnight) {
  Ref coins = Offer(TypeVideoPack::VideoCoin);
  EXPECT_EQ(Limit(coins), "5/5");
  EXPECT_TRUE(offers->CheckNotify());
  coins->HandleWatchVideoSuccess();
  EXPECT_EQ(Limit(coins), "4/5");
  EXPECT_EQ(TimeShown(coins), "00:03:00");
  EXPECT_FALSE(coins->eventItem->btnGet->interactable);
  EXPECT_FALSE(coins->CheckNotify());
  // The pause is 180 s, so 181 s puts the clock just past it.
  Clock::Advance(TimeSpan::FromSeconds(181));
  Run(1.2s);
  EXPECT_TRUE(coins->eventItem->btnGet->interactable);
  EXPECT_EQ(TimeShown(coins), "");

  // Calling the handler directly skips the button, so the four remaining videos need no pause
  // between them.
  for (int i = 0; i < 4; ++i) coins->HandleWatchVideoSuccess();
  Clock::Advance(TimeSpan::FromSeconds(181));
  Run(1.2s);
  EXPECT_EQ(Limit(coins), "0/5");
  EXPECT_FALSE(coins->eventItem->btnGet->interactable);  // capped: the row counts down to midnight
  EXPECT_EQ(TimeShown(coins), TimeManager::ShowTime(TimeManager::TimeLeftPassTheDay(Clock::Now())));

  // Past midnight the refresh alone opens the row again.
  Clock::Advance(TimeSpan::FromHours(12));
  Run(1.2s);
  EXPECT_EQ(Limit(coins), "5/5");
  EXPECT_TRUE(coins->eventItem->btnGet->interactable);
}

TEST_F(VideoOffers, EachOfferReadsItsOwnArrayAndOneWithTooFewEntriesCannotBeWatched) {
  Ref pack = Root().configAdsRewardPack;
  // The first entry is the pause in seconds and the second the daily cap: {60, 2} shows as 2/2
  // and, after one video, as 00:01:00.
  pack->packgold = {60, 2};
  offers->Init();
  EXPECT_EQ(Limit(Offer(TypeVideoPack::VideoCard)), "2/2");  // the card offer reads the gold array
  EXPECT_EQ(Limit(Offer(TypeVideoPack::VideoCoin)), "5/5");
  Offer(TypeVideoPack::VideoCard)->HandleWatchVideoSuccess();
  EXPECT_EQ(TimeShown(Offer(TypeVideoPack::VideoCard)), "00:01:00");

  // With the cap missing, the offer must start no advertisement and give no notice. Init is not
  // called again, so the array is read when it is used.
  pack->packgem = {180};
  Offer(TypeVideoPack::VideoCoin)->WatchVideoPack();
  Step(2);
  EXPECT_FALSE(HouseAds::IsShowing());
  EXPECT_FALSE(Offer(TypeVideoPack::VideoCoin)->CheckNotify());
  Run(1.2s);  // the refresh leaves it alone too
}

TEST_F(VideoOffers, RewardsComeInWholeThousandsAndPremiumCardsOnlyOfTopShips) {
  Ref coins = Offer(TypeVideoPack::VideoCoin);
  // An amount below one thousand is raised to 1000. For 3000 the grant varies, and 60 tries are
  // made so that 1000, 2000 and 3000 each turn up.
  EXPECT_EQ(GrantOne(coins, Coin, 500).amount, 1000);
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) seen.insert(GrantOne(coins, Coin, 3000).amount);
  EXPECT_EQ(seen, (std::set<int>{1000, 2000, 3000}));

  Ref cards = Offer(TypeVideoPack::VideoCard);
  const auto& base = Tables().dataShipsBase->lstBaseShipData;
  std::vector<int> before;
  // Card counts are stored in the order of the base table, so index i means the same ship in the
  // loop that compares them.
  for (const DataBaseShip& ship : base) before.push_back(Wallet().GetCardShip(ship.IDShip));
  // Each grant of up to 2 gives at least one card, so 30 grants add between 30 and 60, none of
  // them to ships below 4.5 stars.
  for (int i = 0; i < 30; ++i) GrantOne(cards, RandomPremiumShipCard, 2);
  int granted = 0;
  for (size_t i = 0; i < base.size(); ++i) {
    int got = Wallet().GetCardShip(base[i].IDShip) - before[i];
    if (base[i].numStar < 4.5f) EXPECT_EQ(got, 0) << base[i].Name;
    granted += got;
  }
  EXPECT_GE(granted, 30);
  EXPECT_LE(granted, 60);
}

TEST_F(VideoOffers, FreeCrystalsAreFiveADayAndAVideoPastMidnightCountsInTheNewDay) {
  Ref tab = Spawn("templates/rewards/video_tab")->Get<VideoTab>();
  tab->Init();
  EXPECT_EQ(Store::GetText("last_time_watch_video_claim_diamod"), Clock::Now().Format("dd/MM/yyyy"));
  EXPECT_EQ(tab->turnFreeDiamodTxt->text, "5/5");
  Step();
  EXPECT_FALSE(tab->buttonOfferWall->IsActiveSelf()) << "the game's own advertisements have no offer wall to open";
  for (int i = 0; i < 5; ++i) {
    int crystals = Wallet().GetValueItem(Diamod);
    tab->HandleWatchVideoSuccess();
    Step();
    int got = Wallet().GetValueItem(Diamod) - crystals;
    EXPECT_GE(got, 8);
    EXPECT_LE(got, 12);
    Run(0.6s);
    PressBack();  // the reward popup
    Run(0.6s);
  }
  EXPECT_EQ(tab->turnFreeDiamodTxt->text, "0/5");
  // With no turns left, a click must not start a video.
  tab->OnClickWatchVideo();
  Step(2);
  EXPECT_FALSE(HouseAds::IsShowing());

  // The tab stays open over midnight: the video after it is the new day's first.
  Clock::Advance(TimeSpan::FromHours(13));
  // Nothing rebuilds the tab here, so the handler itself has to notice the new date: it drops the
  // five old turns and then counts this one, which leaves 4/5.
  tab->HandleWatchVideoSuccess();
  Step();
  EXPECT_EQ(Store::GetInt("turn_watch_video_claim_diamod"), 1);
  EXPECT_EQ(tab->turnFreeDiamodTxt->text, "4/5");
}

TEST_F(VideoOffers, WithVideosBySegmentOnlyFreePlayersGetMoreThanOneADay) {
  Ref segments = OnRoot<SegmentUserController>::Instance();
  segments->isOnSegmentVideo = true;
  Ref tab = Spawn("templates/rewards/video_tab")->Get<VideoTab>();
  tab->Init();
  // Until the player is known to be in the free segment, the cap is one video.
  EXPECT_EQ(tab->turnFreeDiamodTxt->text, "1/1");
  segments->isOffSegment = false;
  segments->segmentUser.segment = TypeSegment::FreeUser;
  // The segment changed after Init, so the label is worked out again.
  tab->InitStateFree();
  EXPECT_EQ(tab->turnFreeDiamodTxt->text, "5/5");
}

}  // namespace
