#pragma once

#include "core/popups/base_scenes.h"

/// The root of the first scene. It creates the game's root when there is none yet.
class MainHomeController : public BaseScenes {
 public:
  Ref<Node> homeScreen;
  Ref<Text> energy, coins, crystals;

  void OnClickSetting();

 private:
  void OnFirstFrame() override;
  void OnBaseBack() override;
  Routine BuildHome();
  void ShowCounts();
};
