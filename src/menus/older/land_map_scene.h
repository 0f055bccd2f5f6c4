#pragma once

#include "core/popups/base_scenes.h"

class LandData;
class LevelButton;

/// The older map of one zone, Context::CurrentLand: a node for each level, and a switch for the difficulty.
class LandMapScene : public BaseScene {
 public:
  NESTED_ENUM(LevelType, EASY, NORMAL, HARD);

  // By LevelType.
  std::vector<Ref<Sprite>> arrowSprites, textSprites;
  std::vector<Color> colors;
  std::vector<int> hues;  // degrees

  Ref<Polyline> line;
  Ref<Node> mapPanel;
  Ref<Rect> current;  // bobs over the furthest level
  Ref<Image> downButton, upButton, diffImage, lightImage;
  Ref<Image> levelMat;  // takes the difficulty's hue
  Ref<Text> starText;
  Ref<AudioClip> mainMenuSoundTrack;
  Ref<Node> SelectShipPanel;

  static LevelType GetLevelType();
  void SetMapType(LevelType type);
  void UnlockLevel(int index);
  void ShowLevel() { ShowTab(0); }
  void ShowSelectShip() { ShowTab(1); }
  void OnClickDownButton();
  void OnClickUpButton();
  void OnClickBackButton() { OnPressEscape(); }
  void OnPressEscape() override;

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void DrawLevelNode(const LandData& land);
  void LoadLevel();
  void BobMarker();
  void ShowTab(int tab);
  void SetHue(float degrees);

  std::vector<Ref<LevelButton>> listButton;
  float hue_ = 0;
  Vec2 markerPlace_{0};
};
