/*
 * Shows endless mode's milestones, as an offer before a run or as paid rewards after it; isLose
 * tells the two uses apart. On the map, OnCreate sets up the start buttons and picks the first
 * difficulty, and each new choice redraws the rewards with that difficulty's bounds. After a run,
 * ShowLose shows the figures, pays coins for the kills and goes on to the milestones. The
 * difficulty passes from one use to the other through GameUtils::DifficultyEndless.
 */
#include "menus/map/pre_level/panel_endless_mode.h"

#include "core/popups/base_scenes.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "rewards/cells/reward_level.h"
#include "rewards/videos/end_video.h"

COMPONENT(PanelEndlessMode, Component, isLose, backObj, dataRewardEndless, rewardItems, numberEnegryMinus,
          objBtnStartEnergy, objBtnStartTicket, txtPlay, tfBtnDifficultys, tfSelectDifficultys, objEndlessPopup,
          txtTime, txtEnemyKilled, txtBossKilled, txtWaves, txtCoinReward, imgIconMode, sIconMode);
OPERATIONS(PanelEndlessMode, OnClickDifficulty, BtnReward_X2, Hide, BtnPlay, BtnMap);

namespace {

/// A step a frame, for a second at most.
Routine CountUp(Ref<Text> label, int target) {
  constexpr int kFrames = 60;
  // The step is rounded down: a target of 150 gives steps of 2, which reach 120 after 60 frames,
  // and the line after the loop puts in the exact 150. A target of 5 takes five frames of 1, and 0
  // skips the loop.
  int step = std::max(1, target / kFrames);
  for (int frame = 1; frame <= std::min(target, kFrames); ++frame) {
    label->text = StringHelper::StringPretty(frame * step);
    co_await NextFrame();
  }
  label->text = StringHelper::StringPretty(target);
}

}  // namespace

void PanelEndlessMode::Validate(Validator& validator) const {
  validator.Require(rewardItems.size() == dataRewardEndless->rewards.size(), "needs a cell for each milestone");
  // Every list of bounds is indexed by difficulty, so its length must match the mode icons after a
  // run, or the difficulty buttons on the map.
  size_t difficulties = isLose ? sIconMode.size() : tfBtnDifficultys.size();
  for (const InfoRewardEndless& reward : dataRewardEndless->rewards)
    validator.Require(reward.endValue.size() == difficulties, "each milestone needs a bound for each difficulty");
  validator.Require(isLose ? backObj && objEndlessPopup && txtTime && txtEnemyKilled && txtBossKilled && txtWaves &&
                                 txtCoinReward && imgIconMode
                           : objBtnStartEnergy && objBtnStartTicket && txtPlay && tfSelectDifficultys,
                    "lacks a reference that this use of it needs");
}

void PanelEndlessMode::OnCreate() {
  if (isLose) {
    backObj->timeAnimClose = 0.35f;
    backObj->actionDoOff = {this, &PanelEndlessMode::Hide};
    return;  // the difficulty is that of the run just ended
  }
  InitBtnStartPlay();
  // The difficulty starts at -1, so this first call passes the test for an unchanged choice and
  // draws the rewards.
  OnClickDifficulty(0);
}

void PanelEndlessMode::InitBtnStartPlay() {
  int freeRuns = GameUtils::PlayEndless_Limit - GameUtils::PLAY_ENDLESS.Get();
  // While free runs are left, objBtnStartTicket is the button that shows; objBtnStartEnergy takes
  // its place once they are used up. With a limit of 3 and 1 run played, the label ends in (2).
  objBtnStartTicket->SetActive(freeRuns > 0);
  objBtnStartEnergy->SetActive(freeRuns <= 0);
  txtPlay->text = fmt::format("{} ({})", Localization::Get("s_Play_Uper"), freeRuns);
}

void PanelEndlessMode::OnClickDifficulty(int index) {
  // Choosing the same difficulty again would only replay the animation.
  if (index == difficulty) return;
  difficulty = GameUtils::DifficultyEndless = index;
  tfSelectDifficultys->SetParent(tfBtnDifficultys.at(index), Keep::Local);
  tfSelectDifficultys->SetSiblingIndex(0);
  ShowRewardItem();
}

void PanelEndlessMode::ShowRewardItem() {
  for (size_t i = 0; i < rewardItems.size(); ++i) {
    const InfoRewardEndless& reward = dataRewardEndless->rewards[i];
    Ref cell = rewardItems[i];
    cell->InitChoose(reward.type, reward.startValue, reward.endValue.at(difficulty));
    // On a quick second choice, the end of the old tween would show the value while the cell is
    // still growing.
    KillTweens(cell->GetNode());
    cell->SetLocalScale(0.75f);
    cell->valueReward_Txt->SetActive(false);
    cell->TweenScale(1, 0.25f).SetEase(Ease::OutBack).OnComplete({cell, [cell] {
                                                                    cell->valueReward_Txt->SetActive(true);
                                                                  }});
  }
}

void PanelEndlessMode::ShowLose(int time, int enemyKills, int wave, int bossKills) {
  Time::SetScale(1);
  txtTime->text = SetFormTime(time);
  txtEnemyKilled->text = StringHelper::StringPretty(enemyKills);
  txtBossKilled->text = StringHelper::StringPretty(bossKills);
  txtWaves->text = StringHelper::StringPretty(wave);
  imgIconMode->sprite = sIconMode.at(GameUtils::DifficultyEndless);

  // A coin for each kill.
  if (enemyKills > 0) RewardLevel::Reward(ItemType::Coin, enemyKills, 0);
  // The coins are already paid by now. The label only counts up to them once the popup has moved
  // into place, so leaving early loses nothing.
  txtCoinReward->text = "0";
  objEndlessPopup->TweenAxis(Pose::Position, Axis::Y, -0.75f, 0.25f).OnComplete({this, [this, enemyKills] {
                                                                                   Start(CountUp(txtCoinReward,
                                                                                                 enemyKills));
                                                                                 }});
  ShowRewardItemLose(wave);
}

void PanelEndlessMode::ShowRewardItemLose(int wave) {
  using State = RewardLevelElement::State;
  for (int i = 0; i < std::ssize(rewardItems); ++i) {
    const InfoRewardEndless& reward = dataRewardEndless->rewards[i];
    int bound = reward.endValue.at(GameUtils::DifficultyEndless);
    // One not reached is shown as the start page offers it, not as a draw that nobody is paid.
    if (wave < DataRewardEndless::WaveOf(i)) {
      // A missed milestone shows its range from start value to bound, and the loop goes on without
      // paying.
      rewardItems[i]->InitChoose(reward.type, reward.startValue, bound, State::Missed);
      continue;
    }
    int value = Random::Range(reward.startValue, bound);
    ItemType kind = reward.type;
    int id = 0;
    // A random card is settled here, as a kind and an id, before it is shown or paid. Drawing it
    // later could show one card and grant another.
    if (kind == ItemType::RandomShipCard) {
      kind = ItemType::CardShip;
      id = Random::Pick(GameController::instance->dataContants->dataShips->itemDatas)->ID;
    } else if (kind == ItemType::RandomMSCard) {
      kind = ItemType::CardMiniShip;
      id = PellwickDataManager::RandomMiniShip();
    }

    // The cell and the payment get the same kind, value and id, so what the player sees is what
    // they receive.
    rewardItems[i]->Init(kind, value, State::Received, id);
    RewardLevel::Reward(kind, value, id);
  }
}

void PanelEndlessMode::HandleData() {
  EndlessData best = PellwickDataManager::GetDataEnless();
  Start(CountUp(txtWaves, best.totalWave));
  Start(CountUp(txtCoinReward, best.score));
}

void PanelEndlessMode::BtnReward_X2() {
  if (isRewarded_) return;
  Context::showPause = false;
  ShowEndVideo("open_chest_enless", {this, [this] { isRewarded_ = true; }});
}

void PanelEndlessMode::Hide() {
  // The flag is set whenever the panel is enabled and used up here, so a second close does not
  // load the scene again.
  if (std::exchange(isBack_, false)) BtnPlay();
}

void PanelEndlessMode::BtnPlay() { Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE); }

void PanelEndlessMode::BtnMap() {
  // BtnPlay returns to the same scene in the current mode. Here the mode is changed first, so that
  // the scene loads with the campaign chosen.
  GameUtils::gameMode = GameMode::MISSION;
  BtnPlay();
}

std::string PanelEndlessMode::SetFormTime(int seconds) {
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01:02:05.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
