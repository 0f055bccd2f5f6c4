/*
 * Draws the counters of a level. The score, weapon, bomb and endless figures change when a caller
 * pushes them in, while the hearts and coins are read from the `GameplayController` late in each
 * frame, so nobody has to announce a change to them.
 */
#include "level/hud/game_play_view.h"

#include "core/constants/string_helper.h"
#include "core/text/localization.h"
#include "level/flow/gameplay_controller.h"

COMPONENT(GamePlayView, Component, hearts, UI_text_scoreTitle, UI_text_score, UI_text_WaveInfor, UI_text_Coin,
          UI_text_currentWeaponPower, UI_text_maxPower, bomb_UI_Button, bomb_UI_num, bomb_respawnEffect,
          slowMotion_UI_Button, txtTutSlowMotion, slowMotion_UI_ResetTime, slowMotionTint, objEndlessValue, txtTimePlay,
          txtEnemyKills, debugDamage);

void GamePlayView::ShowMode(bool endless) {
  UI_text_scoreTitle->text = Localization::Get(endless ? "s_Wave_Uper" : "s_Score_Uper");
  UI_text_score->SetActive(!endless);
  UI_text_WaveInfor->SetActive(endless);
  objEndlessValue->SetActive(endless);
}

void GamePlayView::ShowScore(int score) {
  auto show = [this](float value) {
    shownScore_ = value;
    UI_text_score->text = StringHelper::StringPretty(SaturatedInt(std::round(value)));
  };
  // Draws the current value at once, before the roll takes its first step. A new score stops the
  // running roll and goes on from the number on screen.
  show(shownScore_);
  scoreRoll_.Kill();
  scoreRoll_ =
      TweenValue<float>(this, [this] { return shownScore_; }, show, static_cast<float>(score), 0.4f).RealTime();
}

void GamePlayView::ShowMaxPower(bool on) {
  UI_text_currentWeaponPower->SetActive(!on);
  UI_text_maxPower->SetActive(on);
}

void GamePlayView::ShowBombCount(int free, int equipped) {
  bomb_UI_num->text = equipped > 0 ? fmt::format("{}+{}", free, equipped) : std::to_string(free);
}

void GamePlayView::ShowBombReady(bool shown) {
  bomb_respawnEffect->SetActive(shown);
  // Stops the timer of an earlier ripple, which would otherwise hide the new one too soon.
  bombReady_.Stop();
  if (shown) bombReady_ = After(Seconds(1), {this, [this] { bomb_respawnEffect->SetActive(false); }});
}

void GamePlayView::ShowEndlessRun(int seconds, int kills) {
  // 3725 seconds read 01:02:05.
  txtTimePlay->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  txtEnemyKills->text = std::to_string(kills);
}

void GamePlayView::OnLateUpdate() {
  Ref level = GameplayController::Instance;
  if (!level) return;

  // Where deaths do not count there is nothing to lose, and no hearts.
  int respawnsLeft = level->RespawnsLeft();
  for (Ref<Image> heart : hearts) {
    heart->SetActive(level->DeathsCount());
    // With two respawns left and three hearts, the first two are solid and the third is faint.
    heart->SetAlpha(respawnsLeft-- > 0 ? 1 : 0.2f);
  }

  // What the level will pay: the coins picked up, and whatever else the mode pays.
  int shown = SaturatedInt(level->Rules().CoinsOwed());
  // The text is rebuilt only on a change. `shownCoins_` starts at -1, so a first total of 0 is
  // drawn too.
  if (std::exchange(shownCoins_, shown) != shown) UI_text_Coin->text = StringHelper::StringPretty(shown);
}
