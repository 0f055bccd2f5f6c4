/*
 * Looks up what a level pays and lists it as cells. Both ShowRewardLevelFirstTime methods take a
 * record from RecordOf and pass it to ShowRecord, which hides the old cells before it adds new
 * ones. ShowRewardCusttoms adds to the list as it stands, so it has to be called after them.
 * Reward is separate: it writes to the user profile and touches no cell.
 */
#include "rewards/cells/reward_level.h"

#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/data_contants.h"
#include "data/level_rewards.h"
#include "data/user_profile.h"

COMPONENT(RewardLevel, Component, contentPool, rewardPrefab);

using State = RewardLevelElement::State;

const RewardEndLevel& RewardLevel::RecordOf(int level, ModePlay modePlay, bool bossTreasure, int typeBossMode) {
  Ref tables = GameController::instance->dataContants;
  if (!bossTreasure) return tables->dataLevels->GetRewardLevelFirstTime(level, modePlay);
  // Static because the function returns a reference, which must outlive the call.
  static const RewardEndLevel kNone;  // for a boss level past the table, which pays nothing
  const std::vector<InfoModeBoss>& levels = tables->dataLevelModeBoss->listLevelBoss;
  // Levels count from 0 here: in a table of 10, level 9 is the last that pays and level 10 gets
  // the empty record.
  if (level < 0 || level >= std::ssize(levels)) return kNone;
  const auto& entries = levels[level].lstTreasureKey;
  // The last entry is taken for kRichest, so each level in the table needs at least one entry.
  return typeBossMode == kRichest ? entries.back() : entries.at(typeBossMode);
}

void RewardLevel::Reward(ItemType type, int value, int IDPlane) {
  Ref profile = GameController::instance->userProfile;
  // Only the two card kinds use IDPlane; the rest are added by kind and amount alone.
  if (type == ItemType::CardShip) return profile->AddCardShip(IDPlane, value);
  if (type == ItemType::CardMiniShip) return profile->AddCardMiniShip(IDPlane, value);
  profile->AddValueItem(type, value, "");
}

void RewardLevel::ShowRewardLevelFirstTime(int levelChoise, ModePlay modePlay) {
  Ref profile = GameController::instance->userProfile;
  bool isBossMode = GameUtils::gameMode == GameMode::BOSS_MODE;
  ModePlay saved = isBossMode ? profile->GetModeUnlock_ModeGame(levelChoise, GameMode::BOSS_MODE)
                              : profile->GetModeUnlock(levelChoise);
  const RewardEndLevel& record = RecordOf(levelChoise, modePlay, isBossMode, kRichest);
  // The saved mode is the one unlocked, so it must be beyond modePlay, not equal to it, for
  // modePlay to count as cleared.
  ShowRecord(record, record.gold, saved > modePlay ? State::Rewarded : State::Offered, isBossMode);
}

void RewardLevel::ShowRewardLevelFirstTimeNotCoin(int levelChoise, ModePlay modePlay, int collected, State state,
                                                  bool bossTreasure, int typeBossMode) {
  const RewardEndLevel& record = RecordOf(levelChoise, modePlay, bossTreasure, typeBossMode);
  // The record's gold and the collected coins share one cell: 500 and 120 show as 620.
  ShowRecord(record, record.gold + collected, state, false);
}

void RewardLevel::ShowRecord(const RewardEndLevel& record, int coins, State state, bool cardsAsRange) {
  HideCells(contentPool);
  if (coins > 0) GetElement()->Init(ItemType::Coin, coins, state);
  if (record.crystal > 0) GetElement()->Init(ItemType::Diamod, record.crystal, state);
  if (record.treasureKey > 0) GetElement()->Init(ItemType::TreasureKey, record.treasureKey, state);
  // Each box has its own cell, because a received box opens by itself and turns into its own
  // prize.
  for (int box = 0; box < record.numBoxEndGame; ++box) GetElement()->Init(ItemType::Box, 1, state);
  // As a range, a card value of 5 shows as 0-5, otherwise as 5.
  for (const RewardCard& card : record.rewardCard)
    GetElement()->InitChoose(card.Kind(), cardsAsRange ? 0 : card.Value, card.Value, state, card.IDCard);
}

void RewardLevel::ShowRewardCusttoms(ItemType type, int value, int IDPlane, bool isFirstTransform) {
  Ref cell = GetElement();
  cell->Init(type, value, State::Offered, IDPlane);
  if (isFirstTransform) cell->SetSiblingIndex(0);
}

void RewardLevel::ScaleReward() {
  contentPool->SetLocalScale(0);
  contentPool->TweenScale(1, 0.5f).SetEase(Ease::OutBack);
}

Ref<RewardLevelElement> RewardLevel::GetElement() {
  Ref cell = TakeCell(contentPool, rewardPrefab);
  // A reused cell may still be in its last pop. Init resets only the icon, so the cell's own tween
  // has to be stopped here.
  KillTweens(cell->GetNode());
  cell->SetLocalScale(0.8f);
  cell->TweenScale(1, 0.25f).RealTime();
  return cell;
}
