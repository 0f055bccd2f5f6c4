// The end menus of the older land maps. No scene has them now.
#pragma once

#include "core/widgets/text_widgets.h"
#include "data/older/land_data.h"

/// The ways out of a level, and the animations that bring a menu's parts in.
class EndGameMenu : public Component {
 public:
  enum class MoveType { TOP, LEFT, RIGHT, BOTTOM, RelativePosition };

  int Star = 0, Score = 0;
  Optional<AudioClip> sfx_swipeIn, sfx_button;

  void OnClickBackToMapButton();
  void OnClickNextLevelButton();
  void OnClickRestartButton();
  void BackToChooseZone();

 protected:
  void OnFirstFrame() override;
  static void PlaySound(Ref<AudioClip> clip);

  // Each of the first three starts from somewhere else, and tweens back to how the target is now.
  /// From beyond an edge of the canvas, or from `relative` pixels away.
  static Tween MoveAnim(Ref<Rect> target, float duration, MoveType from, Vec2 relative = {});
  static Tween ScaleAnim(Ref<SceneObject> target, float duration, float beginScale);
  static Tween FadeAnim(Ref<Image> target, float duration, float alpha);
  static Tween FadeLoopAnim(Ref<Image> target, float duration, float minAlpha, float maxAlpha);

  // None outside a land.
  Ref<LandData> land_;
  Owned<LevelSaveGame> save_;
};

/// Records a win in the land's save, stops time and brings its panel in.
class WinMenu : public EndGameMenu {
 public:
  std::vector<Ref<Image>> stars;
  Ref<Image> lightImage, decorLight;
  Ref<Rect> mainPanel, backButton, restartButton, nextLevelButton;
  Ref<TextTween> scoreText;

 private:
  void OnFirstFrame() override;
  void RecordWin();
  void ShowAnimation();
};
