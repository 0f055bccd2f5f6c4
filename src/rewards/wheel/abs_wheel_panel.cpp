/*
 * Turns the wheel through a chain of states that OnUpdate steps once a frame: start, loop and end
 * each follow a curve, and a PRIVIOUS_ state ahead of each prepares it. The phases share
 * startAngle, maxAngle, timer and timeRotate, so each set-up overwrites the one before. The prize
 * is drawn when the stop begins and the wheel is then steered to it; ShowGift runs once it rests.
 * Init must come first, as it joins the viewer to the controller that receives its button presses.
 */
#include "rewards/wheel/abs_wheel_panel.h"

#include "core/audio/music_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/popups/home_screen.h"
#include "core/root/game_utils.h"
#include "core/timing/time_manager.h"
#include "data/quests/progress.h"

COMPONENT(AbsWheelPanelController, ShrinkingBox, _database, wheel, wheelAnimator, animationCurvesEnd,
          animationCurvesLoop, animationCurvesStart, autoSpinStart, wheelPanelView);
COMPONENT(AbsWheelPanelViewer, Component, coinVFX, txt_CountDownTime, i_Select, i_ItemReward, iItemSpins, costText,
          backObject);

namespace {

// A loop turns 360 degrees in 2 seconds; a stop is timed at 3 seconds for a full turn.
constexpr float kFullTurn = 360, kLoopTime = 2, kSecondsPerTurn = 3, kTickEvery = 0.25f;

}  // namespace

void AbsWheelPanelController::Init() {
  if (!backObj) backObj = Get<BackObj>();
  // The viewer is joined before InitState, which already calls it.
  wheelPanelView->Init(this);
  InitState();
}

void AbsWheelPanelController::InitState() {
  Ref shot = MusicManager::Instance()->shotSource;
  shot->loop = false;
  shot->mute = false;
  stateSpin = CanAutoRotate() ? StateSpin::PRIVIOUS_START : StateSpin::None;
  wheelPanelView->TurnOffSelect();
  _database->RefreshList();
  SetUpPrize();
}

void AbsWheelPanelController::SetUpPrize() {
  wheelPanelView->SetCostPerSpin(_database->costPerSpin);
  for (int i = 0; i < std::ssize(_database->wheelItem); ++i) {
    wheelPanelView->SetUpItemSpin(static_cast<uint8_t>(i), _database->wheelItem[i].icon);
  }
}

void AbsWheelPanelController::PlayWheelSound() {
  if (Time::Now() <= _timeToPlay + kTickEvery) return;
  MusicManager::Instance()->PlaySingleOnShotSource(MusicDatabase::Instance()->Au_Reward);
  _timeToPlay = static_cast<float>(Time::Now());
}

// Runs when the stop begins, not when the wheel first turns. Tweens still on the wheel are killed,
// or they would fight SetAngle.
void AbsWheelPanelController::OnStartWheel() {
  if (Ref home = HomeScreen::instance) home->ShowTopPanel(false);
  wheelPanelView->SetStateButtonInSpin(false);
  KillTweens(wheel);
  _timeToPlay = static_cast<float>(Time::Now());
}

void AbsWheelPanelController::OnCompleteWheel() {
  ShowGift();
  wheelPanelView->TurnOnSelect();
}

void AbsWheelPanelController::OnClickStopSpinRewardVideo() {
  ChangeState(stateSpin);
  wheelPanelView->SetStateButtonSpinNormal(false);
}

void AbsWheelPanelController::ChangeState(StateSpin& state) {
  // Relies on the order of StateSpin: from LOOP the next is PRIVIOUS_END, but from None it is
  // PRIVIOUS_START, so the base's stop press on a resting wheel starts it.
  state = state == StateSpin::End ? StateSpin::None : static_cast<StateSpin>(static_cast<int>(state) + 1);
}

float AbsWheelPanelController::Angle() const {
  // fmod keeps the sign: -90 stays -90 and is then returned as 270.
  float angle = std::fmod(wheel->LocalEuler().z, kFullTurn);
  return angle < 0 ? angle + kFullTurn : angle;
}

void AbsWheelPanelController::SetAngle(float degrees) {
  tempAngle = {0, 0, degrees};
  wheel->SetLocalEuler(tempAngle);
}

void AbsWheelPanelController::CalculatorFatorSpinLoop() {
  startAngle = Angle();
  maxAngle = -kFullTurn;
  timeRotate = kLoopTime;
  timer = 0;
}

void AbsWheelPanelController::OnUpdate() {
  switch (stateSpin) {
    case StateSpin::PRIVIOUS_START:
      return StateSpinPreviousStart();
    case StateSpin::START:
      return StateSpinStart();
    case StateSpin::PRIVIOUS_LOOP:
      // StateSpinPreviousLoop only prepares, so the step onward is made here; the other two
      // PRIVIOUS_ handlers make their own.
      StateSpinPreviousLoop();
      return ChangeState(stateSpin);
    case StateSpin::LOOP:
      return StateSpinLoop();
    case StateSpin::PRIVIOUS_END:
      return StateSpinPreviousEnd();
    case StateSpin::End:
      return StateSpinEnd();
    case StateSpin::None:
      return;
  }
}

void AbsWheelPanelController::StateSpinPreviousStart() {
  wheelPanelView->TurnOffSelect();
  CalculatorFatorSpinLoop();
  ChangeState(stateSpin);
}

void AbsWheelPanelController::StateSpinStart() {
  if (timer >= timeRotate) ChangeState(stateSpin);
  // timeRotate is zero if START is entered before any set-up; the check avoids dividing by it.
  if (timeRotate != 0) SetAngle(startAngle + maxAngle * animationCurvesStart.Evaluate(timer / timeRotate));
  timer += Time::Delta();
}

void AbsWheelPanelController::StateSpinLoop() {
  if (timer >= timeRotate) CalculatorFatorSpinLoop();
  SetAngle(startAngle + maxAngle * animationCurvesLoop.Evaluate(timer / timeRotate));
  timer += Time::Delta();
  OnUpdateWheel();
}

void AbsWheelPanelController::StateSpinPreviousEnd() {
  OnStartWheel();
  int index = GetPrizeIndex();
  // Index 3 lies at 45 * 3 - 360 = -225. From 90 degrees the wheel turns by -315, in 315 / 360 * 3
  // = 2.625 seconds. Angle() is not negative and the eight targets run from -360 to -45, so the
  // stop keeps the loop's direction.
  angleRotate = CalculateAngle(index);
  timer = 0;
  startAngle = Angle();
  maxAngle = angleRotate.z - startAngle;
  timeRotate = std::abs(angleRotate.z - startAngle) / kFullTurn * kSecondsPerTurn;

  if (wheelAnimator) wheelAnimator->SetBool("IsSpin", true);
  _currentPointer = index;
  // What is locked from here on stays locked until a ShowGift override undoes it; the base one
  // does nothing.
  if (backObj && backObj->closeBtn) backObj->closeBtn->interactable = false;
  HomeScreen::LockHomeBackKey(true);
  EventDispatcher::PostEvent(EventID::INTERACT_FALSE_BTN_INAPP);
  GameUtils::RaiseProgress(Progress::QuestEnum::SpinTime, 1);
  ChangeState(stateSpin);
}

void AbsWheelPanelController::StateSpinEnd() {
  if (timer < timeRotate) {
    SetAngle(startAngle + maxAngle * animationCurvesEnd.Evaluate(timer / timeRotate));
    timer += Time::Delta();
    OnUpdateWheel();
    return;
  }
  // The state is still End while the gift is given; it becomes None only afterwards.
  OnCompleteWheel();
  ChangeState(stateSpin);
}

void AbsWheelPanelViewer::Init(Ref<AbsWheelPanelController> owner) {
  controller = owner;
  backObject = owner->Get<BackObj>();
  backObject->delegateOnThisPopUpHide = {this, &AbsWheelPanelViewer::OnEscapeHome};
}

void AbsWheelPanelViewer::SetUpItemSpin(int index, Ref<Sprite> sprite) {
  // An index beyond the pictures is ignored, so a longer prize list fills only the slots there
  // are.
  if (index < 0 || index >= std::ssize(iItemSpins)) return;
  iItemSpins[index]->sprite = sprite;
  iItemSpins[index]->SetNativeSize();
}

void AbsWheelPanelViewer::ShowPrizePicture(Ref<Sprite> icon) {
  i_ItemReward->sprite = icon;
  i_ItemReward->SetActive(true);
  for (Ref player : i_ItemReward->GetAll<BaseTweenPlayer>()) player->Restart();
}

void AbsWheelPanelViewer::TurnOnSelect() {
  i_Select->SetActive(true);
  // An earlier highlight tween would run against the new one, so it goes before the fade from 0
  // begins.
  KillTweens(i_Select);
  i_Select->SetAlpha(0);
  i_Select->TweenAlpha(1, 1).SetEase(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

void AbsWheelPanelViewer::TurnOffSelect() {
  KillTweens(i_Select);
  i_Select->SetActive(false);
}

void AbsWheelPanelViewer::SetStateCountDownTime(bool isOn) {
  if (txt_CountDownTime) txt_CountDownTime->SetActive(isOn);
}

void AbsWheelPanelViewer::SetTimeCountDown(TimeSpan time) {
  if (!txt_CountDownTime) return;
  txt_CountDownTime->SetActive(true);
  txt_CountDownTime->text = TimeManager::ShowTime(time);
}
