// A chain of gifts for time spent in the game. It starts again each day.
#pragma once

#include "core/kinds.h"
#include "core/store/stored.h"

class OnlineRewardController;

struct OnlineRewardModleData {
  ItemType typeItemReward = ItemType::Coin;
  int valueReward = 0;
  int IDPlane = 0;           // whose cards or tickets
  int timeOnlineReward = 0;  // seconds of play since the claim before
};

class OnlineRewardData : public Asset {
 public:
  std::vector<OnlineRewardModleData> data;

  int GetNumReward() const { return static_cast<int>(data.size()); }
  const OnlineRewardModleData& GetDataReward(int step) const { return data.at(step); }
};

ENUM(StateOnlineReward, CoolDowning, CanClaim, Over);

/// A button that opens the chain, with the countdown to its next gift.
class OnlineRewardView : public Component {
 public:
  Ref<Animator> giftAnimator;
  std::string nameAnim_Idle = "Idle", nameAnim_CanClaim = "CanClaim";
  Ref<Text> textCoolDown;  // its parent is its tag
  Ref<Button> openRewardBtn;
  Ref<Node> claimAllObj;

  void Init(Ref<OnlineRewardController> controller);
  void ShowState(StateOnlineReward state);

 private:
  void Validate(Validator& validator) const override;
};

class OnlineRewardController : public Component {
 public:
  Ref<OnlineRewardData> onlineRewardData;
  Ref<OnlineRewardView> view, view1;

  StateOnlineReward state = StateOnlineReward::Over;

  void Init();
  /// The next step to claim.
  static int CurrentReward();
  /// Until that step can be claimed, as text.
  std::string TimeLeft() const;
  /// Does nothing unless a step can be claimed.
  void ClaimReward();

 private:
  void OnUpdate() override;
  /// Any other day than the chain's, an earlier one too.
  bool IsEndTheDay() const { return Clock::Now().Date() != timeStartReward_.Date(); }
  void ResetReward();
  float SecondsLeft() const;
  StateOnlineReward PresentState() const;
  void ShowState();

  DateTime timeStartReward_;
  bool inited_ = false;
};
