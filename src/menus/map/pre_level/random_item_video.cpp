/*
 * Offers a video before a level and pays for it with a random prize from the wheel's list.
 * ActivePlayWithItem runs on every update and works out from the remote configuration, the stored
 * count and the time of the last video whether the button shows and can be pressed. Watch keeps
 * the caller's callback, and HandleShowResultSuccess grants the prize, updates both limits and
 * then calls it.
 */
#include "menus/map/pre_level/random_item_video.h"

#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "rewards/popups/reward_daily.h"
#include "rewards/wheel/wheel_prizes.h"
#include "services/ads_controller.h"

COMPONENT(RandomItemVideo, Component, database, watchVideoRandomItem, iconRewardVideoRandom, objNamePlayVideo, txtTime,
          rewardNotify);

namespace {

constexpr StoredInt amountWatchVideo{GameUtils::CAPING_PLAY_WITH_ITEM};
constexpr StoredDate timeWatchVideoBefore{GameUtils::PACING_PLAY_WITH_ITEM, StoredDate::General, -24, StoredDate::Keep};
constexpr StoredDate toDayVideoPack{GameUtils::TODAY_PLAY_WITH_ITEM, StoredDate::General, -24, StoredDate::Keep};

void ResetDay() {
  // The count starts again only when the stored day is over, and the new day is stored with it, so
  // later calls on that day leave the count alone.
  if (!TimeManager::IsPassTheDay(toDayVideoPack.Get(), Clock::Now())) return;
  amountWatchVideo.Set(0);
  toDayVideoPack.Set(Clock::Now());
}

const char* GetPlaceVideo() {
  return GameUtils::gameMode == GameMode::ENDLESS ? "play_with_item_endless" : "play_with_item_mission";
}

}  // namespace

void RandomItemVideo::OnEnable() {
  ResetDay();
  ActivePlayWithItem();
  Start(ShowRandomItemVideo());
}

void RandomItemVideo::SetOffered(bool offered) {
  isOffered_ = offered;
  ActivePlayWithItem();
}

void RandomItemVideo::ActivePlayWithItem() {
  const std::vector<int>& config = Root().configPlayWithItem->config_time;
  // The first value is the wait between videos in seconds, the second the cap on their number.
  // With fewer than two values neither applies, and a plain switch decides whether the button
  // shows.
  bool isPaced = config.size() >= 2;
  watchVideoRandomItem->SetActive(isOffered_ && GameUtils::gameMode != GameMode::BOSS_MODE &&
                                  (isPaced ? amountWatchVideo.Get() < config[1] : Root().isOnButtomPlayVideo));

  // A clock set back would give a negative time and stretch the wait; it counts as 0 instead. With
  // a wait of 300 seconds and 120 passed, 180 are left.
  double passed = std::max(0.0, (Clock::Now() - timeWatchVideoBefore.Get()).TotalSeconds());
  double wait = isPaced ? config[0] - passed : 0;
  watchVideoRandomItem->interactable = wait <= 0;
  objNamePlayVideo->SetActive(wait <= 0);
  txtTime->text = wait > 0 ? TimeManager::ShowTime(static_cast<int64_t>(wait)) : "";
}

Routine RandomItemVideo::ShowRandomItemVideo() {
  for (size_t i = 0;; ++i) {
    database->RefreshList();
    iconRewardVideoRandom->sprite = database->wheelItem[i % database->wheelItem.size()].icon;
    KillTweens(iconRewardVideoRandom);
    iconRewardVideoRandom->color.a = 0;
    // The first loop fades the picture in and the second fades it out again, so the next one is
    // swapped in while nothing can be seen.
    co_await iconRewardVideoRandom->TweenAlpha(1, 1).SetEase(Ease::OutExpo).Loops(2, Loop::Yoyo).Finished();
  }
}

void RandomItemVideo::Watch(Callback<ItemType> onPrize) {
  onPrize_ = onPrize;
  OnRoot<AdsController>::Instance()->ShowVideoReward({this, &RandomItemVideo::HandleShowResultSuccess},
                                                     {this, [] { Time::SetScale(1); }}, GetPlaceVideo());
}

void RandomItemVideo::HandleShowResultSuccess() {
  GameUtils::RaiseProgress(Progress::QuestEnum::WatchVideo, 1);
  database->RefreshList();
  WheelItemPrize prize = database->wheelItem[database->GetPrizeIndex()];
  Wallet().AddValueItem(prize.additionItem, prize.valueResult, "");
  amountWatchVideo.Add(1);
  timeWatchVideoBefore.Set(Clock::Now());
  // Called after the grant, so the callback already finds the prize in the wallet.
  onPrize_(prize.additionItem);

  // The notice is on the back stack, so the back key closes it and not the box under it.
  rewardNotify->SetActive(true);
  rewardNotify->InitState(prize.icon, Localization::Get(UserProfile::GetKeyNameItem(prize.additionItem)),
                          prize.valueResult, /*isBG=*/false, RewardDaily::kNoCard);
}
