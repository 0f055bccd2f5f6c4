#pragma once

#include "platform/engine.h"

class InfinityItemData;

/// A box that shakes open on 200 coins or two warp capsules.
class BoxPanel : public Component {
 public:
  Ref<Image> boxImage, boxDefault;  // the box starts where the second is, and looks like it
  float strenght = 16, randomness = 90, duration = 0.8f;
  int vibrato = 20;
  Ref<Image> lightImage, backgroundImage, giftItemImage;
  Ref<Button> getGiftButton;
  Ref<Text> giftText;
  std::vector<Ref<Sprite>> itemGiftSprites;  // coins, capsules

  void OnClickGetGift();

 private:
  void OnCreate() override;
  void OnEnable() override { Start(Open()); }
  Routine Open();
  void ShowOpened(bool opened);

  bool givesCapsules_ = false;
};

/// Announces a new ship, and holds the game meanwhile.
class PanelUnlockNewShip : public Component {
 public:
  Ref<Image> UI_image_ship;
  Ref<Text> UI_text_shipName;

  void LoadData(Ref<InfinityItemData> item);
  void Done();

 private:
  void OnEnable() override;
  void OnDisable() override { Time::SetScale(cacheScale_); }

  Ref<InfinityItemData> item_;
  float cacheScale_ = 1;
};
