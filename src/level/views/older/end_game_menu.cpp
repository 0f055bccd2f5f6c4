/*
 * Ends a level in the older menus: saves the result, plays the entrance and leads to the next
 * scene. The base loads the land and its save on the first frame, and `WinMenu` builds on that to
 * record the win before it freezes time. `Leave` sets the time scale back to 1, so each way out
 * must pass through it. The animation helpers share one pattern: note the resting state, jump to a
 * start state and return a tween back.
 */
#include "level/views/older/end_game_menu.h"

#include "core/audio/music_manager.h"
#include "core/root/context.h"

COMPONENT(EndGameMenu, Component, Star, Score, sfx_swipeIn, sfx_button);
OPERATIONS(EndGameMenu, OnClickBackToMapButton, OnClickNextLevelButton, OnClickRestartButton, BackToChooseZone);
COMPONENT(WinMenu, EndGameMenu, stars, lightImage, decorLight, mainPanel, backButton, restartButton, nextLevelButton,
          scoreText);

namespace {

void Leave(std::string_view scene) {
  Context::LoadLevelAsyn(scene);
  Time::SetScale(1);
}

}  // namespace

void EndGameMenu::OnFirstFrame() {
  // Without a land both `land_` and `save_` stay empty; no win is recorded, and the next-level
  // button leads to the zone list.
  if (Context::CurrentLand.empty()) return;
  land_ = Content::LoadResource<LandData>(Context::CurrentLand);
  save_ = GameUtils::Load(Context::CurrentLand);
}

void EndGameMenu::PlaySound(Ref<AudioClip> clip) {
  if (Ref music = MusicManager::Instance()) music->PlayOneShot(clip);
}

void EndGameMenu::OnClickBackToMapButton() {
  PlaySound(sfx_button);
  Leave("ChooseLevel");
}

void EndGameMenu::OnClickRestartButton() {
  PlaySound(sfx_button);
  Leave("MainGame");
}

void EndGameMenu::BackToChooseZone() { Leave("ChooseZone"); }

void EndGameMenu::OnClickNextLevelButton() {
  PlaySound(sfx_button);
  if (!save_) return BackToChooseZone();
  int next = ++Context::CurrentLevelIndex;
  save_->UnlockNextLevel = false;
  // Replaying an old level must not lower progress: with 7 saved and 3 next, 7 stays.
  save_->CurrentLevel = std::max(save_->CurrentLevel, next);
  GameUtils::Save(*save_, Context::CurrentLand);

  // Checked after the save, so finishing the last level still counts. In a land of 10 levels,
  // index 10 has no entry and leads back to the zones.
  if (!land_ || next >= std::ssize(land_->map)) return BackToChooseZone();
  Context::CurrentLevel = land_->map[next].levelName;
  Leave("MainGame");
}

Tween EndGameMenu::MoveAnim(Ref<Rect> target, float duration, MoveType from, Vec2 relative) {
  Vec3 home = target->LocalPosition();
  // Positions are measured from the middle of the canvas. Half the canvas plus the target's full
  // size lies out of view: 500 + 200 = 700 for a target 200 wide on a canvas of 1000.
  Vec2 start = home, outside = kCanvasSize / 2.f + target->Size();
  if (from == MoveType::RelativePosition) start += relative;
  if (from == MoveType::TOP) start.y = outside.y;
  if (from == MoveType::BOTTOM) start.y = -outside.y;
  if (from == MoveType::LEFT) start.x = -outside.x;
  if (from == MoveType::RIGHT) start.x = outside.x;
  target->SetLocalPosition(start);
  return target->TweenLocalMove(home, duration);
}

Tween EndGameMenu::ScaleAnim(Ref<SceneObject> target, float duration, float beginScale) {
  Vec3 scale = target->LocalScale();
  target->SetLocalScale(beginScale);
  return target->TweenPose(Pose::Scale, scale, duration);
}

Tween EndGameMenu::FadeAnim(Ref<Image> target, float duration, float alpha) {
  // The exchange sets the start alpha and hands back the old one as the goal, so the image must
  // have its final alpha when this is called.
  return target->TweenAlpha(std::exchange(target->color.a, alpha), duration);
}

Tween EndGameMenu::FadeLoopAnim(Ref<Image> target, float duration, float minAlpha, float maxAlpha) {
  return Sequence(target)
      .Append(target->TweenAlpha(minAlpha, duration / 2))
      .Append(target->TweenAlpha(maxAlpha, duration / 2))
      .Loops(kForever);
}

void WinMenu::OnFirstFrame() {
  EndGameMenu::OnFirstFrame();
  if (save_) RecordWin();
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(Star > i);
  Time::SetScale(0);
  ShowAnimation();
}

void WinMenu::RecordWin() {
  // Only a win on the furthest level reached opens the next; a replay of an earlier one does not.
  if (save_->CurrentLevel == Context::CurrentLevelIndex) save_->UnlockNextLevel = true;
  int& bestStars = save_->StarDictionary[Context::CurrentLevel];
  bestStars = std::max(bestStars, Star);
  int& bestScore = save_->ScoreDictionary[Context::CurrentLevel];
  // Adds just the improvement to the running total: a best of 300 beaten by 500 adds 200.
  if (Score > bestScore) Context::CurrentMaxScore += Score - std::exchange(bestScore, Score);
  GameUtils::Save(*save_, Context::CurrentLand);
}

void WinMenu::ShowAnimation() {
  PlaySound(sfx_swipeIn);
  // Time stands still by now, so these tweens run in real time. The panel takes the first second,
  // the buttons follow from 1 and 1.3 seconds, and the stars land from 1.5.
  MoveAnim(mainPanel, 1, MoveType::TOP).RealTime();
  scoreText->Init(0, Score, 1.9f);
  scoreText->PlayTween(1);
  MoveAnim(backButton, 0.5f, MoveType::LEFT).Delay(1).SetEase(Ease::OutBack).RealTime();
  MoveAnim(restartButton, 0.5f, MoveType::RIGHT).Delay(1).SetEase(Ease::OutBack).RealTime();
  MoveAnim(nextLevelButton, 0.1f, MoveType::RelativePosition, {0, 50}).Delay(1.3f).SetEase(Ease::Linear).RealTime();
  for (Ref star : stars) {
    ScaleAnim(star, 1, 5).Delay(1.5f).SetEase(Ease::OutBack).RealTime();
    FadeAnim(star, 1, 0).Delay(1.5f).RealTime();
  }
  FadeLoopAnim(decorLight, 2, 0.5f, 1).RealTime();
  lightImage->TweenAlpha(1, 1).Loops(kForever, Loop::Yoyo).RealTime();
}
