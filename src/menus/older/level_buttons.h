// The ways into a level of the older screens.
#pragma once

#include "platform/engine.h"

/// A node of the land map. It is locked until `TurnOnBody`.
class LevelButton : public Component {
 public:
  Ref<Rect> rect;
  Ref<Text> levelText;
  Ref<Image> body;
  Ref<Sprite> openBody;
  Ref<Button> button;

  void SetLevel(int levelIndex);
  void TurnOnBody();
  /// Chooses its level, and has the map ask for a ship.
  virtual void OnClickLevelButton();

 private:
  int _levelIndex = 0;  // within its zone
};

/// A node that shows its level's stars, and goes straight into play.
class StarLevelButton : public LevelButton {
 public:
  Ref<Image> starImage;
  std::vector<Ref<Sprite>> stars;  // for 0 to 3

  void SetStar(int starCount) { starImage->sprite = stars.at(std::clamp(starCount, 0, 3)); }
  void OnClickLevelButton() override;

 private:
  void Validate(Validator& validator) const override;
};

/// An entry of the numbered list. Its first child is its label.
class ChooseButton : public Component {
 public:
  int LeveLindex = 0;

  void UpdateIndex(int index);
  void OnClick();

 private:
  void OnFirstFrame() override { Get<Button>()->onClick.Add({this, &ChooseButton::OnClick}); }
};

/// Numbers a plain list of levels.
class ChooseSceneManager : public Component {
 public:
  Ref<Node> buttonsParent;

 private:
  void OnFirstFrame() override;
};
