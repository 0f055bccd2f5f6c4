#pragma once

#include "core/popups/base_scenes.h"

class ChooseZoneScene;

/// One zone. A locked one answers the finger, but leads nowhere.
class ZoneButton : public Component, public PointerListener {
 public:
  Ref<Node> fx;       // shines while it is unlocked
  Ref<Animator> ani;  // its "state" is 1 while it is pressed
  Ref<Image> UI_i_main, UI_i_ship;
  std::vector<Ref<Image>> UI_inButtonSprite;  // tinted together

  int zoneID = 1;  // from 1
  bool isUnlocked = false;
  std::string landPath;

  void FillData(int zone, Ref<Sprite> main, Ref<Sprite> ship, bool unlocked);
  void resetDefaultColor();
  void SetColor(Color color);
  void OnClickLandButton();

 private:
  void OnPointerDown() override;
  void OnPointerUp() override;
};

/// The older zone chooser, with the stars and score of all lands together.
class ChooseZoneScene : public BaseScene {
 public:
  inline static int zoneUnlocked = 0;  // the highest open index

  Ref<Node> zoneListParent;
  Ref<Text> starText, scoreText;
  Ref<AudioClip> mainMenuSoundTrack;
  TemplateOf<ZoneButton> prefab_button;
  // One of each to a zone.
  std::vector<std::string> landDatas;  // resource paths
  std::vector<Ref<Sprite>> sprites_mainZone, sprites_shipZone;

  void OnZoneButtonClick(Ref<ZoneButton> pressed);
  void OnZoneButtonUpClick(Ref<ZoneButton> pressed);
  void OnClickBackButton() { OnPressEscape(); }
  void OnClickShopEvent();
  void OnPressEscape() override;
  /// Brings the list back from nearby.
  void MoveIn();

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnFirstFrame() override;
  void DrawText();
  Tween SlideFrom(float x);

  std::vector<Ref<ZoneButton>> zoneButtonList;
  Vec3 listPlace_{0};
};
