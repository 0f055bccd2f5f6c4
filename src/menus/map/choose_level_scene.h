#pragma once

#include "core/popups/base_scenes.h"

class ChooseLevelScene;
class LevelPanel;
class PanelWaitScript;
class TopPanelViewer;
class TryShipPanel;

/// The root of the scene "Choose", where the player picks what to play.
class ChooseLevelController : public BaseScenes {
 public:
  inline static Ref<ChooseLevelController> instance;

  Ref<LevelPanel> levelPanel;
  Ref<ChooseLevelScene> chooseLevelScene;
  Ref<Node> objNotify;
  Ref<Text> txtNotify;
  Ref<PanelWaitScript> panelWaitCoop;  // the search for a co-op partner

  /// Shows a line for a moment, unless one is showing.
  void Notify(const std::string& text);

 private:
  void OnFirstFrame() override;
  void OnBaseBack() override;
  Routine Init();
};

/// The bars round the maps, and the ways out of the scene.
class ChooseLevelScene : public Component {
 public:
  inline static Ref<ChooseLevelScene> Instance;

  Ref<TryShipPanel> tryShipPanel;
  Ref<TopPanelViewer> topPanel;
  Ref<Node> homeButton;
  Ref<Rect> botObj;
  Ref<Node> effectBackToHome;  // points at the way to the hangar when the tutorial gets there

  void Init();
  /// Out of the way of the box before a level, or back.
  void SlideBottomBar(bool away);
  /// Spends the chosen items and loads the level. Its entry cost has been paid.
  void StartLevel();
  void OnClickSetting();
  /// Back to the maps, from wherever the scene had gone.
  void ShowLevel();

 private:
  void OnDestroy() override;
  void HandleReadyGameMessage();
};
