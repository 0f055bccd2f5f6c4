#pragma once

#include "rewards/cells/reward_level_element.h"

struct RewardEndLevel;

/// The list of what a level gives, or gave, in the current game mode.
class RewardLevel : public Component {
 public:
  Ref<Node> contentPool;
  TemplateOf<RewardLevelElement> rewardPrefab;

  /// Of boss mode's entries, the last: the most that a win can give.
  static constexpr int kRichest = -1;
  /// The campaign's record of a first win, or with `bossTreasure`, boss mode's entry `typeBossMode`.
  static const RewardEndLevel& RecordOf(int level, ModePlay modePlay, bool bossTreasure, int typeBossMode);
  /// Grants it. `IDPlane` is the ship or wingman of a card.
  static void Reward(ItemType type, int value, int IDPlane);

  /// Before a level: ticked if that difficulty has been cleared.
  void ShowRewardLevelFirstTime(int levelChoise, ModePlay modePlay);
  /// After a level, with the coins collected in it.
  void ShowRewardLevelFirstTimeNotCoin(int levelChoise, ModePlay modePlay, int collected,
                                       RewardLevelElement::State state, bool bossTreasure, int typeBossMode = kRichest);
  /// One more cell.
  void ShowRewardCusttoms(ItemType type, int value, int IDPlane, bool isFirstTransform);
  void ScaleReward();

 private:
  void ShowRecord(const RewardEndLevel& record, int coins, RewardLevelElement::State state, bool cardsAsRange);
  Ref<RewardLevelElement> GetElement();
};
