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
