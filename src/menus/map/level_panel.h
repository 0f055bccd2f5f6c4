#pragma once

#include "core/kinds.h"

class LevelMap;
class QuadMove;
class SelectItemBox;

/// The three pages of the scene "Choose": the campaign, boss mode and endless. The page shown is the game mode.
class LevelPanel : public Component {
 public:
  /// What the next map opens by itself. A level sets it on its way out.
  NESTED_ENUM(LevelSwitchMode, MANUAL, AUTOREPLAY, AUTONEXT);
  inline static LevelSwitchMode _LevelSwitchMode = LevelSwitchMode::MANUAL;

  Ref<LevelMap> scrollViewMission, scrollViewModeBoss;
  Ref<SelectItemBox> boxEndlessMode;
  Ref<Image> imgBg;
  std::vector<Ref<Sprite>> bgGame;  // the usual one, and boss mode's
  Ref<QuadMove> quadBG;
  Ref<Node> header;  // over either map
  Ref<Text> txtChapter, txtTitle, txtNumberStar;
  Ref<Slider> starBar;
  Ref<Node> imgBtnMission, imgBtnModeBoss, imgBtnEndless;  // each shows while its page does
  std::vector<Ref<Node>> besideMaps;                       // the sale slots, which the endless page would cover

  void Init();
  void Button_Mission();
  void Button_ModeBoss() { ShowPage(GameMode::BOSS_MODE); }
  void Button_Endless() { ShowPage(GameMode::ENDLESS); }
  void OnClickHome();
  /// Asks the scene for the maps.
  void OnClickLevel();
  void OnClickJumpToShop();

 private:
  void Validate(Validator& validator) const override;
  void ShowPage(GameMode mode);
  void ShowHeader();
  void OpenNextOrSame();
  Ref<LevelMap> ShownMap() const;

  std::string headerOf_;  // the sector or boss that the header names
};
