/*
 * Fills the victory panel and, in the same pass, pays what the level's table holds, so `Show`
 * belongs to one win and is no mere redraw. The level and difficulty in the `Wallet` select the
 * rewards, the best score and the bonus alike. The bonus video has a cycle of its own: stored
 * counts and dates decide whether it is offered, and a finished video updates them before it pays.
 */
#include "level/views/ui_victory_view.h"

#include "core/popups/confirm_box.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "core/timing/time_manager.h"
#include "core/widgets/text_widgets.h"
#include "data/data_contants.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/mode_rules.h"
#include "level/hud/game_scene.h"
#include "level/pickups/drop_chest_in_game_controller.h"
#include "rewards/cells/reward_level.h"
#include "rewards/videos/end_video.h"

COMPONENT(UIVictoryView, EndView, modePlayTxt, bestScoreTxt, currentScoreTween, bestScoreEffect, nextBtn,
          notiSelectLevel, bonusCoin, bonusCoinWatchVideoBtn, coinVFX, valueRewardCoinTxtItem, valueRewardCoinTxt,
          coinBonusEndGameData);

namespace {

using State = RewardLevelElement::State;
using StringHelper::StringPretty;

std::string LocalLizationTextModePlay() {
  ModePlay mode = Wallet().Difficulty();
  return Localization::Get(mode == ModePlay::Hard     ? "s_Hard_Uper"
                           : mode == ModePlay::Normal ? "s_Normal_Uper"
                                                      : "s_Easy_Uper");
}

// Starts the count afresh once the stored day has passed; later calls on the same day change
// nothing. `kLastBonus` keeps its value across the change of day.
void ResetDay() {
  if (!TimeManager::IsPassTheDay(UIVictoryView::kBonusDay.Get(), Clock::Now())) return;
  UIVictoryView::kBonusCount.Set(0);
  UIVictoryView::kBonusDay.Set(Clock::Now());
}

}  // namespace

void UIVictoryView::Init(Ref<GameScene> scene) {
  EndView::Init(scene);
  nextBtn->onClick.Add({scene, &GameScene::NextLevel});
  bonusCoinWatchVideoBtn->onClick.Add({this, &UIVictoryView::OnClickBonusCoinVideo});
}

void UIVictoryView::Show() {
  ShowPanel();
  modePlayTxt->text = LocalLizationTextModePlay();
  ShowScore();
  ShowBonusCoin();
  ShowReward();
  // Comes after `ShowReward`, so the chests join a list that already has the level's rewards.
  RewardChestDrop();
  notiSelectLevel->SetActive(Root().isOnNotify);
}

void UIVictoryView::ShowScore() {
  currentScoreTween->Init(0, controller_->score, 1);
  currentScoreTween->PlayTween(0);
  // The new score has to be recorded before the best one is read below, or a record would be shown
  // with the old best.
  bestScoreEffect->SetActive(controller_->SetBestScore());
  int best = PellwickDataManager::GetBestScore(GameUtils::currentLevel, Wallet().Difficulty());
  bestScoreTxt->text = Localization::Format("s_BestScore", StringPretty(best));
}

void UIVictoryView::ShowReward() {
  const ModeRules& rules = GameplayController::Instance->Rules();
  if (!rules.Facts().showsWinReward) return;
  int level = Wallet().LevelChoose, gift = 0;
  bool treasure = rules.Facts().rewardsBossTreasure;
  if (treasure) {
    const InfoModeBoss& boss = Tables().dataLevelModeBoss->listLevelBoss.at(level);
    // Drawn once and handed to both the cells and the payment, so the player is paid the entry
    // that is shown. Without boss treasure it stays 0.
    gift = Random::Range(0, static_cast<int>(boss.lstTreasureKey.size()));
  }
  bool isReplay = GameplayController::Instance->isAgianTime;
  rewardLevel->ShowRewardLevelFirstTimeNotCoin(level, Wallet().Difficulty(), GameplayController::Instance->coin,
                                               isReplay ? State::Rewarded : State::Received, treasure, gift);
  // A replay shows its rewards as already taken and pays nothing, except for boss treasure, which
  // is paid on every win.
  if (!isReplay || treasure) SetRewardFirstTime(gift, treasure);
}

// The boxes are left to their cells, which open them.
void UIVictoryView::SetRewardFirstTime(int gift, bool bossTreasure) {
  // The same level, difficulty, treasure flag and gift as in `ShowReward` must be used here, or
  // the payment would differ from the cells.
  const RewardEndLevel& record = RewardLevel::RecordOf(Wallet().LevelChoose, Wallet().Difficulty(), bossTreasure, gift);
  if (record.treasureKey > 0) RewardLevel::Reward(ItemType::TreasureKey, record.treasureKey, 0);
  if (record.crystal > 0) RewardLevel::Reward(ItemType::Diamod, record.crystal, 0);
  if (record.gold > 0) RewardLevel::Reward(ItemType::Coin, record.gold, 0);
  for (const RewardCard& card : record.rewardCard) RewardLevel::Reward(card.Kind(), card.Value, card.IDCard);
}

void UIVictoryView::RewardChestDrop() {
  if (Root().isTestLevel) return;
  int chests = GameplayController::Instance->dropChestInGameController->numEated_ChestVideo;
  // Three chests make three cells of one chest, not one cell of three.
  for (int chest = 0; chest < chests; ++chest) rewardLevel->ShowRewardCusttoms(ItemType::ChestVideo, 1, 0, true);
}

void UIVictoryView::OpenChestVideo(Action opened) { DropChestInGameController::OpenChestVideo(std::move(opened)); }

void UIVictoryView::AddRewardWinGame(ItemType kind, int value, int IDPlane) {
  Wallet().AddValueItem(kind, value, StringHelper::ACTION_EARN_CHEST_VIDEO_IN_GAME);
  rewardLevel->ShowRewardCusttoms(kind, value, IDPlane, true);
}

void UIVictoryView::ShowBonusCoin() {
  // Must come before the count is read, or yesterday's videos would use up today's limit.
  ResetDay();
  Ref limits = Root().configBonusCoinEndGame;
  // With fewer than two entries in `config_time` there is no limit to apply, and `Allows` is not
  // asked.
  bool isDue = limits->config_time.size() < 2 || limits->Allows(kBonusCount.Get(), kLastBonus.Get());
  bonusCoin->SetActive(Root().isOnBonusCoinBox && GameplayController::Instance->Rules().Facts().offersBonusCoins &&
                       isDue);
  valueRewardCoinTxtItem->text = "+" + StringPretty(BonusCoins());
  // A paid bonus turns the button off, so each showing has to turn it on again.
  ActiveBtnBonusCoin(true);
}

// Looked up separately for the label and for the payment. The wallet's level and difficulty must
// therefore stay the same from the offer to the end of the video.
int UIVictoryView::BonusCoins() const {
  return coinBonusEndGameData->GetCoin(Wallet().LevelChoose, Wallet().Difficulty());
}

void UIVictoryView::ActiveBtnBonusCoin(bool isActive) {
  bonusCoinWatchVideoBtn->interactable = isActive;
  coinVFX->SetActive(isActive);
}

void UIVictoryView::OnClickBonusCoinVideo() {
  // The button is turned off only on success. After a failure nothing has been counted, and the
  // player can try again.
  ShowEndVideo(StringHelper::DOUBLE_COIN_END_GAME_WATCH_VIDEO, {this, &UIVictoryView::HandleBonusCoin},
               {this, &UIVictoryView::HandleBonusCoinFail});
}

void UIVictoryView::HandleBonusCoin() {
  // Off first, so that the offer cannot be taken up again before the next `Show`.
  ActiveBtnBonusCoin(false);
  kBonusCount.Add(1);
  kLastBonus.Set(Clock::Now());
  PayVideoCoins(BonusCoins());
  // Copies the offer's label, so the sum received reads just like the sum promised, plus sign
  // included.
  valueRewardCoinTxt->text = valueRewardCoinTxtItem->text;
  valueRewardCoinTxt->SetActive(true);
}

void UIVictoryView::HandleBonusCoinFail() { ConfirmBox::Notice("s_Error", "s_TheAdFailedToBeShown"); }
