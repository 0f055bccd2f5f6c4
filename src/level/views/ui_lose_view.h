#pragma once

#include "level/views/end_view.h"

/// After a lost mission or boss fight: how far the player got, what a win would have paid, and what to try next.
class UILoseView : public EndView {
 public:
  Ref<Image> imgIconMode;
  std::vector<Ref<Sprite>> sIconMode;  // Easy, Normal and Hard
  Ref<Node> objCoin;                   // the payout's line
  Ref<Text> valueRewardTxt;
  Ref<Image> progressLevelImg, planeImg;
  Ref<Node> leftProgress, RightProgress;  // the bar's ends, beside `planeImg`
  Ref<Text> processTxt;
  Ref<Node> notiUpgradeShip, notiRestart;
  Optional<Node> coinVFX;

  void Show();
  /// A video pays the payout again. No template offers it while a lost mission pays nothing.
  void OnClickDoubleCoinVideo();

 private:
  void Validate(Validator& validator) const override;
  void ShowProgressLevel();
  void ShowReward();
  void ShowHint();
  void HandleDoubleCoin();
};
