#pragma once

#include "core/root/game_utils.h"
#include "level/views/end_view.h"
#include "rewards/cells/reward_level_element.h"

class CoinBonusEndGameData;
class TextTween;

/// After a win: the score, the level's rewards and a video for more coins. The coins collected are paid already;
/// showing this view pays what the level's table promises.
class UIVictoryView : public EndView, public VideoChestHost {
 public:
  // The bonus video: how many were watched on a day, when the last was, and which day that is.
  static constexpr StoredInt kBonusCount{GameUtils::CAPING_BONUS_COIN_END_GAME};
  static constexpr StoredDate kLastBonus{GameUtils::PACING_BONUS_COIN_END_GAME, StoredDate::General, -24,
                                         StoredDate::Keep};
  static constexpr StoredDate kBonusDay{GameUtils::TODAY_BONUS_COIN_END_GAME, StoredDate::General, -24,
                                        StoredDate::Keep};

  Ref<Text> modePlayTxt, bestScoreTxt;
  Ref<TextTween> currentScoreTween;
  Ref<Node> bestScoreEffect;
  Ref<Button> nextBtn;
  Ref<Node> notiSelectLevel;
  Ref<Node> bonusCoin;  // the whole offer
  Ref<Button> bonusCoinWatchVideoBtn;
  Ref<Node> coinVFX;
  Ref<Text> valueRewardCoinTxtItem, valueRewardCoinTxt;  // the bonus offered, and the one received
  Ref<CoinBonusEndGameData> coinBonusEndGameData;

  void Init(Ref<GameScene> scene) override;
  void Show();
  void OpenChestVideo(Action opened) override;
  /// Grants what a video chest held, and puts it at the head of the list.
  void AddRewardWinGame(ItemType kind, int value, int IDPlane) override;

 private:
  void ShowScore();
  void ShowReward();
  /// `gift` is the entry drawn in boss mode.
  void SetRewardFirstTime(int gift, bool bossTreasure);
  void RewardChestDrop();

  void ShowBonusCoin();
  int BonusCoins() const;
  void ActiveBtnBonusCoin(bool isActive);
  void OnClickBonusCoinVideo();
  void HandleBonusCoin();
  void HandleBonusCoinFail();
};
