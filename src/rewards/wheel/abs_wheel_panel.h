// A prize wheel of eight slots: it starts, idles in a loop and stops on a prize drawn by weight, each phase along a
// curve. The lucky wheel builds on these; alone they grant nothing.
#pragma once

#include "core/popups/base_box.h"
#include "rewards/wheel/wheel_prizes.h"

class AbsWheelPanelViewer;

ENUM(StateSpin, None, PRIVIOUS_START, START, PRIVIOUS_LOOP, LOOP, PRIVIOUS_END, End);

class AbsWheelPanelController : public ShrinkingBox {
 public:
  static constexpr int NUMBER_PIECE_OF_WHEEL = 8, NUMBER_ROTATE_AROUND = 1;
  static constexpr float ROTATE_TIME_START = 2.0f;

  Ref<WheelPrizeMainMenuDatabase> _database;
  Ref<Node> wheel;
  Optional<Animator> wheelAnimator;                                     // with the flag "IsSpin"
  Curve animationCurvesEnd, animationCurvesLoop, animationCurvesStart;  // from 0 to 1
  bool autoSpinStart = false;
  StateSpin stateSpin = StateSpin::None;
  Ref<AbsWheelPanelViewer> wheelPanelView;
  int _currentPointer = 0;
  float _timeToPlay = 0;
  Vec3 angleRotate{0}, tempAngle{0};
  float timeRotate = 0, timer = 0, startAngle = 0, maxAngle = 0;

  virtual void Init();
  virtual void InitState();
  virtual Vec3 CalculateAngle(int indexPrize) const { return {0, 0, 45.f * indexPrize - 360}; }
  virtual float CalculateTimeRotate(int indexPrize) const { return 2 + 0.25f * indexPrize; }
  virtual void SetUpPrize();
  virtual int GetPrizeIndex() const { return _database->GetPrizeIndex(); }
  virtual void PlayWheelSound();
  virtual void ShowGift() {}
  virtual void OnStartWheel();
  virtual void OnUpdateWheel() { PlayWheelSound(); }
  virtual void OnCompleteWheel();
  virtual void OnClickHomeButton() {}
  virtual void OnClickSpinWatchVideoButton() {}
  virtual void OnClickSpinByPay() {}
  virtual void OnClickStopSpin() { ChangeState(stateSpin); }
  virtual void OnClickStopSpinRewardVideo();
  /// The next state in order; after `End` comes `None`.
  virtual void ChangeState(StateSpin& state);
  virtual void StateSpinPreviousLoop() { CalculatorFatorSpinLoop(); }
  virtual void StateSpinPreviousEnd();
  virtual bool CanAutoRotate() const { return autoSpinStart; }

 protected:
  void OnUpdate() override;
  /// The wheel's turn, from 0 to 360.
  float Angle() const;
  void SetAngle(float degrees);

 private:
  void StateSpinPreviousStart();
  void StateSpinStart();
  void StateSpinLoop();
  void StateSpinEnd();
  void CalculatorFatorSpinLoop();
};

/// The wheel's pictures, highlight, cost and count-down, and its buttons, which it hands to the controller.
class AbsWheelPanelViewer : public Component {
 public:
  static constexpr char FORMAT_SHOW_TIME[] = "HH:mm:ss";
  static constexpr char CHARACTER_BONUS_PRIZE[] = "+";

  Optional<Node> coinVFX;
  Optional<Text> txt_CountDownTime;
  Ref<Image> i_Select, i_ItemReward;
  std::vector<Ref<Image>> iItemSpins;  // in wheel order
  Ref<Text> costText;
  Ref<BackObj> backObject;
  Ref<AbsWheelPanelController> controller;

  virtual void Init(Ref<AbsWheelPanelController> owner);
  void InitState() {}
  virtual void SetUpItemSpin(int index, Ref<Sprite> sprite);
  virtual void ShowItemReward(const WheelItemPrize& prize) { ShowPrizePicture(prize.icon); }
  virtual void ShowItemRewardCustom(const WheelItemPrize& prize, Ref<Sprite> icon, bool isBG, int num,
                                    int indexCardPlane) {
    ShowPrizePicture(icon);
  }
  virtual void SetCostPerSpin(int cost) { costText->text = std::to_string(cost); }
  virtual void TurnOnSelect();
  virtual void TurnOffSelect();
  void SetISelect(bool active) { i_Select->SetActive(active); }
  virtual void SetStateButtonInSpin(bool state) {}
  virtual void SetStateButtonSpinNormal(bool state) {}
  virtual void SetStateButtonVideoReward(bool state) {}
  virtual void SetStateButtonSpinStopVideoReward(bool state) {}
  virtual void SetStateCountDown(bool state) {}
  virtual void SetStateCountDownTime(bool isOn);
  /// As a time of day, "HH:mm:ss".
  virtual void SetTimeCountDown(TimeSpan time);
  virtual void OnEscapeHome() { controller->OnClickHomeButton(); }
  virtual void OnClickSpinNormal() { controller->OnClickStopSpin(); }
  virtual void OnClickSpinByWatchVideo() { controller->OnClickSpinWatchVideoButton(); }
  virtual void OnClickSpinByPay() { controller->OnClickSpinByPay(); }
  virtual void OnClickStopSpinRewardVideo() { controller->OnClickStopSpinRewardVideo(); }

 private:
  void ShowPrizePicture(Ref<Sprite> icon);
};
