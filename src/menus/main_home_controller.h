#pragma once

#include "core/popups/base_scenes.h"

class LevelDatabase;

/// The root of the first scene. It creates the game's root when there is none yet.
class MainHomeController : public BaseScenes {
 public:
  Ref<Node> homeScreen;
  Ref<LevelDatabase> levels;
  Ref<Text> nextLevelName;

  void OnClickSetting();
  void OnClickPlay();

 private:
  void OnFirstFrame() override;
  void OnBaseBack() override;
  Routine BuildHome();
  /// The first one not yet won, or else the last.
  int NextLevel() const;
};
