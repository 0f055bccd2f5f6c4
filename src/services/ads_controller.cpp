/*
 * Shows video, interstitial and offer-wall advertisements through one AdService and turns its
 * events into rewards. Init has to come first, since the other methods use the service it stores.
 * A rewarded showing leaves its callbacks in actionRewardVideo_ and actionClose_, and OnAdEvent
 * runs and clears them when the service reports a reward or a close. A second component shows the
 * offer-wall button by the availability flag that those events set.
 */
#include "services/ads_controller.h"

#include "core/popups/confirm_box.h"
#include "core/root/root_parts.h"
#include "core/root/upper_parts.h"
#include "core/timing/time_manager.h"
#include "data/user_profile.h"
#include "services/analytics.h"
#include "services/framework.h"

COMPONENT(AdsController, Component);
COMPONENT(OfferWallController, Component, offerWall);
OPERATIONS(OfferWallController, ShowOfferWall);

void AdsController::Init(std::unique_ptr<AdService> service) {
  service_ = std::move(service);
  service_->onEvent.Add({this, &AdsController::OnAdEvent});
  isLoading_ = false;
  RequestInterstitial();
}

void AdsController::RequestInterstitial() {
  // The flag stays set while an interstitial loads and while it waits to be shown, so repeated
  // calls ask once; a failure or a close clears it.
  if (!std::exchange(isLoading_, true)) service_->LoadInterstitial();
}

bool AdsController::IsLoadedVideoReward() {
  if (service_->IsVideoReady()) return true;
  RequestInterstitial();
  return false;
}

bool AdsController::ShowInterstitial(const std::string& placement) {
  if (!IsLoadedInterstitial()) return false;
  service_->ShowInterstitial(placement);
  return true;
}

bool AdsController::ShowVideoReward(Action onReward, Action onClose, const std::string& placement) {
  if (IsLoadedVideoReward()) {
    Analytics::LogEventWatchVideo(placement);
    service_->ShowVideo(placement);
  } else {
    Analytics::LogEventNoWatchVideo(placement);
    if (!ShowInterstitial(placement)) {
      Analytics::LogEventNoWatchVideoNoInterstitial(placement);
      ConfirmBox::Notice("s_LoadingVideo", "s_LetTryAgain");
      return false;
    }
  }
  actionRewardVideo_ = onReward;
  actionClose_ = onClose;
  return true;
}

void AdsController::ShowInterstitialEndGame(const std::string& placement) {
  if (!Root().isOnInterEndGame) return;
  DateTime now = Clock::Now();
  // A new day clears the count before the cap is checked, but not the time of the last showing, so
  // the pause still holds across midnight.
  if (TimeManager::IsPassTheDay(toDayInterEndgame.Get(), now)) {
    amountWatchInter.Set(0);
    toDayInterEndgame.Set(now);
  }
  if (!Root().configInterEndGame->Allows(amountWatchInter.Get(), timeWatchInterBefore.Get())) return;
  if (!ShowInterstitial(placement)) return;
  // Callbacks left from an earlier video must not run when this interstitial closes.
  actionRewardVideo_ = actionClose_ = nullptr;
  amountWatchInter.Add(1);
  timeWatchInterBefore.Set(now);
}

void AdsController::ShowOfferwall(const std::string& nameEvent) {
  if (!service_->IsOfferWallReady()) return ConfirmBox::Notice("s_Error", "s_LetTryAgain");
  service_->ShowOfferWall(nameEvent);
}

void AdsController::OnAdEvent(AdEvent event, int value) {
  using enum AdEvent;
  // The action is emptied before it runs, so one that starts another advertisement can store new
  // callbacks without losing them.
  auto runOnce = [](Action& action) { std::exchange(action, nullptr)(); };
  switch (event) {
    case InterstitialReady:
      break;
    case InterstitialLoadFailed:
    case InterstitialShowFailed:
      isLoading_ = false;
      break;
    case InterstitialOpened:
      Time::SetScale(0);
      break;
    case InterstitialClosed:
      isLoading_ = false;
      Time::SetScale(1);
      runOnce(actionRewardVideo_);
      runOnce(actionClose_);
      break;
    case VideoOpened:
      break;
    case VideoRewarded:
      runOnce(actionRewardVideo_);
      break;
    case VideoClosed:
      // A service may report the reward just after the close. Later than that, it is not this video's.
      After(NextFrame(), {this, [this, unearned = actionRewardVideo_] {
                            // The capture is made before the close action runs. If that action
                            // starts a video with another reward, the comparison fails and the new
                            // reward is kept.
                            if (actionRewardVideo_ == unearned) actionRewardVideo_ = nullptr;
                          }});
      runOnce(actionClose_);
      break;
    case VideoShowFailed:
      if (ShowInterstitial("other")) break;
      actionRewardVideo_ = actionClose_ = nullptr;
      ConfirmBox::Notice("s_LoadingVideo", "s_LetTryAgain");
      break;
    case OfferWallAvailability:
      isCanShowOfferWall_ = value != 0;
      break;
    case OfferWallOpened:
      numRewardCrystals_ = 0;
      break;
    case OfferWallCredited:
      OnCredited(value);
      break;
    case OfferWallShowFailed:
      ConfirmBox::Notice("s_Error", "s_LetTryAgain");
      break;
  }
}

void AdsController::OnCredited(int credits) {
  if (credits <= 0) return;
  // The sum is taken in double, where two ints cannot overflow. Credits of 30 and then 20 add 30
  // and 20 to the wallet, while the notices show 30 and then 50.
  numRewardCrystals_ = SaturatedInt(static_cast<double>(numRewardCrystals_) + credits);
  Wallet().AddValueItem(ItemType::Diamod, credits, "");
  RewardNotice::instance->ShowItemReward(ItemType::Diamod, numRewardCrystals_);
}

void OfferWallController::OnUpdate() {
  // The instance is tested first, and a null one ends the condition before the root or the wallet
  // is asked.
  offerWall->SetActive(GameController::instance && Root().isOnOfferWall && Wallet().GetLevelUnlocked(0) > 2 &&
                       OnRoot<AdsController>::Instance()->IsCanShowOfferWall());
}

void OfferWallController::ShowOfferWall() {
  if (!TarvelIO::IntenetAvaiable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  OnRoot<AdsController>::Instance()->ShowOfferwall(StringHelper::NAME_EVENT_OFFERWALL);
}
