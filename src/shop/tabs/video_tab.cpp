/*
 * Pays crystals for watched videos up to a daily cap and opens the offer wall. A click starts a
 * video, whose success callback only raises a flag; the next OnUpdate finds the flag and calls
 * Grant, which counts the video, pays and shows the reward. The count and its day are stored
 * values and the cap lies in Root, and InitStateFree brings all three up to date before it redraws
 * the number of videos left.
 */
#include "shop/tabs/video_tab.h"

#include "core/constants/string_helper.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"
#include "services/ads_controller.h"
#include "services/framework.h"
#include "shop/offers/segment_user_controller.h"

COMPONENT(VideoTab, Component, turnFreeDiamodTxt, watchVideoFreeDiamod, buttonOfferWall);
OPERATIONS(VideoTab, Init);

namespace {

constexpr int kCap = 5;
constexpr StoredInt kWatched{StringHelper::TURN_WATCH_VIDEO_CLIAM_DIAMOD};
constexpr StoredDate kDay{"last_time_watch_video_claim_diamod", StoredDate::Day};

void Message(std::string_view title, std::string_view text) {
  Context::Confirm()->AddMessageYes(Localization::Get(title), Localization::Get(text), nullptr,
                                    Localization::Get("s_Ok_Uper"));
}

int Cap() { return Root().MAX_TURN_WATCH_VIDEO_CLIAM_DIAMOD; }

}  // namespace

void VideoTab::Init() {
  if (buttonOfferWall) {
    buttonOfferWall->onClick.Clear();
    buttonOfferWall->onClick.Add({this, &VideoTab::ShowOfferWall});
  }
  watchVideoFreeDiamod->onClick.Clear();
  watchVideoFreeDiamod->onClick.Add({this, &VideoTab::OnClickWatchVideo});
  InitStateFree();
}

void VideoTab::ShowOfferWall() {
  if (!TarvelIO::IntenetAvaiable()) return Message("s_Error", "s_CheckInternetConnection");
  OnRoot<AdsController>::Instance()->ShowOfferwall(StringHelper::NAME_EVENT_OFFERWALL);
}

void VideoTab::InitStateFree() {
  Ref segments = OnRoot<SegmentUserController>::Instance();
  // Players in the video segment who are not free users get one video a day, and everyone else
  // gets kCap.
  bool isOneADay = segments->isOnSegmentVideo && !segments->CheckSegment(TypeSegment::FreeUser);
  Root().MAX_TURN_WATCH_VIDEO_CLIAM_DIAMOD = isOneADay ? 1 : kCap;
  // A day that is missing or unreadable counts as the earliest, and so as long over.
  DateTime day = kDay.Find().value_or(DateTime());
  // The span is measured from the midnight that began the stored day, so the count resets at the
  // next midnight and not 24 hours after the video: one watched at 23:50 stops counting ten
  // minutes later.
  if ((Clock::Now() - day.Date()).TotalSeconds() >= 86400) {
    kWatched.Set(0);
    kDay.Set(Clock::Now());
  }
  // Grant passes through here before it pays, so the flag is already down and one video is not
  // paid twice.
  isWatchVideoSuccess = false;
  turnFreeDiamodTxt->text = fmt::format("{}/{}", Cap() - kWatched.Get(), Cap());
}

void VideoTab::OnClickWatchVideo() {
  if (kWatched.Get() >= Cap()) return Message("s_Information", "s_ResetClaimOnTomorow");
  if (!TarvelIO::IntenetAvaiable()) return Message("s_Error", "s_CheckInternetConnection");
  bool shown = OnRoot<AdsController>::Instance()->ShowVideoReward({this, &VideoTab::HandleWatchVideoSuccess},
                                                                  {this, [] { Time::SetScale(1); }},
                                                                  StringHelper::GET_DIAMOD_SHOP_WATCH_VIDEO);
  // The time scale goes back to 1 here too, as it does in the second callback above.
  if (!shown) HandleWatchVideoFail();
}

void VideoTab::OnUpdate() {
  // Shown only while the advertising service has an offer wall to open: the button would otherwise lead nowhere.
  if (buttonOfferWall) buttonOfferWall->SetActive(OnRoot<AdsController>::Instance()->IsCanShowOfferWall());
  if (isWatchVideoSuccess) Grant();
}

void VideoTab::Grant() {
  // A day that ended while the tab was open starts its new count before this video, so that the video counts in it.
  InitStateFree();
  // Capping the count keeps the text from going below zero: with a cap of 5, a count of 4 becomes
  // 5 and shows 0/5, and a further video leaves it there.
  kWatched.Set(std::min(kWatched.Get() + 1, Cap()));
  InitStateFree();
  // The upper bound is exclusive, so the most a video pays is 12.
  int crystals = Random::Range(8, 13);
  Ref wallet = OnRoot<UserProfile>::Instance();
  wallet->AddDiamod(crystals, "watch_video_shop");
  EventDispatcher::PostEvent(EventID::DIAMOD_CHANGE);
  RewardDaily::Setup()->ShowItemReward(Tables().GetSpriteItem(ItemType::Diamod),
                                       Localization::Get(UserProfile::GetKeyNameItem(ItemType::Diamod)), crystals);
  isWatchVideoSuccess = false;
}
