#pragma once

#include "platform/engine.h"

class GameScene;
class RewardLevel;

/// What the victory and defeat views share: a hidden panel with the level's rewards and the ways out.
class EndView : public Component {
 public:
  Ref<Node> panelContent;
  Ref<RewardLevel> rewardLevel;
  Ref<Button> upgradeBtn, selectLevel, restartBtn;

  virtual void Init(Ref<GameScene> scene);
  bool IsShow() const { return panelContent->IsActiveSelf(); }

 protected:
  void ShowPanel();

  Ref<GameScene> controller_;
};

/// Shows an end view's video, after which time runs again. With no connection it says so. `onFail` runs when there is
/// a connection but nothing to show.
void ShowEndVideo(const std::string& placement, Action onReward, Action onFail = nullptr);
/// Pays a video's coins, and lets the player hear it.
void PayVideoCoins(int coins);
