#pragma once

#include "core/store/stored.h"
#include "platform/online/ads.h"

/// Every advertisement goes through here.
class AdsController : public Component {
 public:
  static constexpr StoredInt amountWatchInter{"CAPING_INTER_END_GAME"};
  static constexpr StoredDate timeWatchInterBefore{"PACING_INTER_END_GAME", StoredDate::General, -24, StoredDate::Keep};
  static constexpr StoredDate toDayInterEndgame{"TODAY_INTER_END_GAME", StoredDate::General, -24, StoredDate::Keep};

  void Init(std::unique_ptr<AdService> service = std::make_unique<HouseAds>());

  bool IsLoadedInterstitial() const { return service_->IsInterstitialReady(); }
  /// With no video, it asks for an interstitial to stand in.
  bool IsLoadedVideoReward();
  bool IsLoadedAds() { return IsLoadedVideoReward() || IsLoadedInterstitial(); }
  bool IsCanShowOfferWall() const { return isCanShowOfferWall_; }

  /// `onReward` runs at most once: when the video has earned it, or when an interstitial shown in its place closes.
  /// `onClose` runs either way. With nothing to show, the player is told and the result is false.
  bool ShowVideoReward(Action onReward, Action onClose, const std::string& placement);
  bool ShowInterstitial(const std::string& placement);
  /// Within the daily cap and the pause between two showings.
  void ShowInterstitialEndGame(const std::string& placement);
  void ShowOfferwall(const std::string& nameEvent);

 private:
  void RequestInterstitial();
  void OnAdEvent(AdEvent event, int value);
  void OnCredited(int credits);

  std::unique_ptr<AdService> service_;
  Action actionRewardVideo_, actionClose_;
  bool isLoading_ = false, isCanShowOfferWall_ = false;
  int numRewardCrystals_ = 0;  // since the offer wall was opened
};

/// Shows the home screen's offer-wall button when there is a wall to open.
class OfferWallController : public Component {
 public:
  Ref<Node> offerWall;

  void ShowOfferWall();

 private:
  void OnUpdate() override;
};

ENUM(ShowResult, Failed, Skipped, Finished);

/// For the panels that reward at once, with no advertisement.
namespace RewardVideoHelper {
inline bool IsReady() { return true; }
inline void Show(const Callback<ShowResult>& onRewarded) { onRewarded(ShowResult::Finished); }
}  // namespace RewardVideoHelper
