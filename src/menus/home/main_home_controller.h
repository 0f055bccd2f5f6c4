#pragma once

#include "core/popups/base_scenes.h"
#include "core/popups/home_screen.h"

class HomeScene;
class OnlineRewardController;

/// The root of the first scene. It creates the game's root when there is none yet.
class MainHomeController : public BaseScenes, public HomeScreen {
 public:
  inline static Ref<MainHomeController> instance;

  Ref<HomeScene> homeScene;
  Ref<Node> fakeLoaing;  // covers the scene while it starts
  Ref<Slider> sliderFakeLoaing;
  Ref<OnlineRewardController> onlineRewardMainHome;

  bool isInited = false;

  void LockBackKey(bool locked) override { isLockEscape = locked; }
  void ShowTopPanel(bool shown) override;
  void ShowShopPage(TypeTabShop tab) override;
  std::optional<TypeTabShop> ShopPageInView() const override;
  void RefreshPacks() override;

 private:
  void OnCreate() override { SetLanguage(); }
  void OnFirstFrame() override;
  void OnBaseBack() override;
  /// The device's, until one has been stored.
  static void SetLanguage();
  Routine Init();
};
