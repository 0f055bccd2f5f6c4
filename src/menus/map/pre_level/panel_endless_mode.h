#pragma once

#include "platform/engine.h"

class BackObj;
class DataRewardEndless;
class RewardLevelElement;

/// Endless mode's milestones, in two places: on the map, with the choice of difficulty, and after a run (`isLose`),
/// where it pays them.
class PanelEndlessMode : public Component {
 public:
  bool isLose = false;
  Ref<DataRewardEndless> dataRewardEndless;
  std::vector<Ref<RewardLevelElement>> rewardItems;  // one for each milestone

  // On the map.
  int numberEnegryMinus = 10;  // crystals for a run, once the day's free ones are used
  Optional<Node> objBtnStartEnergy, objBtnStartTicket;
  Optional<Text> txtPlay;
  std::vector<Ref<Node>> tfBtnDifficultys;
  Optional<Node> tfSelectDifficultys;  // the frame that moves to the chosen button
  int difficulty = -1;                 // none yet

  // After a run.
  Optional<BackObj> backObj;
  Optional<Node> objEndlessPopup;
  Optional<Text> txtTime, txtEnemyKilled, txtBossKilled, txtWaves, txtCoinReward;
  Optional<Image> imgIconMode;
  std::vector<Ref<Sprite>> sIconMode;  // by difficulty

  void InitBtnStartPlay();
  void OnClickDifficulty(int index);

  /// `time` is in seconds.
  void ShowLose(int time, int enemyKills, int wave, int bossKills);
  /// Counts up to the best run's waves and score.
  void HandleData();
  /// One video, which pays nothing; so no template offers it.
  void BtnReward_X2();

  void Hide();
  void BtnPlay();
  void BtnMap();

  /// "hh:mm:ss".
  static std::string SetFormTime(int seconds);

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnEnable() override { isBack_ = true; }
  void ShowRewardItem();
  void ShowRewardItemLose(int wave);

  bool isBack_ = false;  // it has yet to be closed
  bool isRewarded_ = false;
};
