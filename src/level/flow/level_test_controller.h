#pragma once

#include "core/kinds.h"

/// Drives the scene "LevelTest", in which a developer tries a level with any ship, or times a kill.
class LevelTestController : public Component {
 public:
  inline static Ref<LevelTestController> Instance;

  int level = 1;  // from 1; an active level named "Level_<n>" that is placed in the scene overrides it
  ModePlay mode = ModePlay::Easy;
  int IdShip = 0;
  bool isTestDPS = false;  // plays one target of 1000 hit points instead
  Ref<Text> txtDebugTime;

  void Init();
  int LevelIndex() const { return isTestDPS ? -2 : level - 1; }
  void LoadScene() { Scene::Load("LevelTest"); }

  // The stopwatch runs from an enemy's first hit to its death.
  void StartDebugTime();
  void DoneDebugTime();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::optional<float> timeStart_;
};
