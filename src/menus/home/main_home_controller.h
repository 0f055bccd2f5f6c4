#pragma once

#include "core/popups/base_scenes.h"

class HomeScene;
class OnlineRewardController;

/// The root of the first scene. It creates the game's root when there is none yet.
class MainHomeController : public BaseScenes {
 public:
  inline static Ref<MainHomeController> instance;

  Ref<HomeScene> homeScene;
  Ref<Node> fakeLoaing;  // covers the scene while it starts
  Ref<Slider> sliderFakeLoaing;
  Ref<OnlineRewardController> onlineRewardMainHome;

  bool isInited = false;

 private:
  void OnCreate() override { SetLanguage(); }
  void OnFirstFrame() override;
  void OnBaseBack() override;
  /// The device's, until one has been stored.
  static void SetLanguage();
  Routine Init();
};
