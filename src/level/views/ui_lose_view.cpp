/*
 * Fills the defeat panel from the running `GameplayController`: progress first, then the payout
 * and a hint, and last the sound, the mode's own follow-up and an interstitial ad. The
 * controller's `coin` is the state shared by the payout and the video: `HandleDoubleCoin` pays it,
 * doubles it in place and runs `ShowReward` again to draw the new sum.
 */
#include "level/views/ui_lose_view.h"

#include "core/audio/music_manager.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "menus/home/tut_controller.h"
#include "rewards/cells/reward_level.h"
#include "rewards/videos/end_video.h"
#include "services/ads_controller.h"

COMPONENT(UILoseView, EndView, imgIconMode, sIconMode, objCoin, valueRewardTxt, progressLevelImg, planeImg,
          leftProgress, RightProgress, processTxt, notiUpgradeShip, notiRestart, coinVFX);
OPERATIONS(UILoseView, OnClickDoubleCoinVideo);

namespace {

/// Ties go to the even digit.
double ToHundredths(double number) { return std::nearbyint(number * 100) / 100; }

}  // namespace

// `Show` picks an icon by difficulty with no fallback, so the list must hold exactly three.
void UILoseView::Validate(Validator& validator) const {
  validator.Require(sIconMode.size() == 3, "needs an icon for each difficulty");
}

void UILoseView::Show() {
  ShowPanel();
  ShowProgressLevel();
  // `ModeChoose` counts from 1: mode 2 takes the icon at index 1. Outside 1 to 3, `at` throws.
  imgIconMode->sprite = sIconMode.at(Wallet().ModeChoose() - 1);
  ShowReward();
  ShowHint();
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_finalLose);
  GameplayController::Instance->Rules().AfterEndView();
  OnRoot<AdsController>::Instance()->ShowInterstitialEndGame(StringHelper::INTERSTITIAL_END_GAME);
}

void UILoseView::ShowProgressLevel() {
  Ref level = GameplayController::Instance;
  float progress = 0;
  if (level->Rules().Facts().defeatShowsBossDamage) {
    // `percentHealthBoss` is a fraction of health left. With 0.3766 left, 0.6234 was dealt: the
    // bar goes to 0.62 and the text says 62.34.
    double dealt = 1.0 - controller_->percentHealthBoss;
    progress = static_cast<float>(ToHundredths(dealt));
    processTxt->text = Localization::Format("s_HaveCompleteBoss", ToHundredths(dealt * 100));
  } else {
    // The floor of 1 keeps a level with no waves from dividing by zero; it shows 0. Integer
    // division rounds the text down: 2 waves of 3 give 66.
    int total = std::max(level->totalWaveInLevel, 1), done = std::min(level->numWaveDone, level->totalWaveInLevel);
    progress = static_cast<float>(done) / static_cast<float>(total);
    processTxt->text = Localization::Format("s_AlmostMission", done * 100 / total);
  }

  Vec3 left = leftProgress->LocalPosition(), right = RightProgress->LocalPosition();
  progressLevelImg->fill = 0;
  // The duration grows with the distance, so each defeat fills at the same pace: half the bar
  // takes 1 second, the whole bar 2.
  progressLevelImg->TweenFill(progress, 2 * progress).RealTime();
  planeImg->SetLocalPosition(left);
  // Same share and same duration as the fill, so the plane keeps up with the bar's edge.
  planeImg->TweenLocalMove(glm::mix(left, right, progress), 2 * progress).RealTime();
}

void UILoseView::ShowReward() {
  Ref level = GameplayController::Instance;
  Ref profile = OnRoot<UserProfile>::Instance();
  bool isTestLevel = Root().isTestLevel;
  objCoin->SetActive(!isTestLevel && level->Rules().Facts().defeatShowsCoins);
  if (isTestLevel) return;

  // The coins are copied when the count starts, so doubling `coin` later does not change a count
  // under way.
  auto show = [this, coins = double(level->coin)](float t) {
    valueRewardTxt->text = StringHelper::StringPretty(std::round(coins * t));
  };
  // `ShowReward` runs again after a video. The earlier count must stop first, or two tweens would
  // write to the same text.
  KillTweens(this);
  TweenValue(this, [] { return 0.f; }, show, 1.f, 1).SetEase(Ease::OutExpo).RealTime();
  rewardLevel->ShowRewardLevelFirstTimeNotCoin(profile->LevelChoose, profile->Difficulty(),
                                               GameplayController::Instance->coin, RewardLevelElement::State::Missed,
                                               level->Rules().Facts().rewardsBossTreasure);
}

void UILoseView::ShowHint() {
  Ref level = GameplayController::Instance;
  Ref tutorial = OnRoot<TutController>::Instance();
  // The hangar is suggested only when there is something to get there and the tutorial no longer
  // holds the player. Otherwise the hint is to restart, so at most one of the two marks is lit.
  bool toHangar = (!tutorial->isActiveTut || tutorial->IsPastFirstLevels()) &&
                  (level->CheckHasUpgradeShip() || level->IsNewShipUnlockBuyLevel() || level->WingmanEarned());
  bool isOn = Root().isOnNotify;
  notiUpgradeShip->SetActive(isOn && toHangar);
  notiRestart->SetActive(isOn && !toHangar);
}

void UILoseView::OnClickDoubleCoinVideo() {
  ShowEndVideo(StringHelper::DOUBLE_COIN_END_GAME_WATCH_VIDEO, {this, &UILoseView::HandleDoubleCoin});
}

void UILoseView::HandleDoubleCoin() {
  int& coin = GameplayController::Instance->coin;
  if (coinVFX) coinVFX->SetActive(true);
  // Pay before doubling. With 120 coins the video pays 120 more, and `coin` then becomes 240, the
  // total that the text counts up to.
  PayVideoCoins(coin);
  // `coin` refers to the controller's own field, so the new total outlives this call. The factor
  // 2.0 makes the product a double, which cannot overflow as an int would before the conversion.
  coin = SaturatedInt(2.0 * coin);
  ShowReward();
}
