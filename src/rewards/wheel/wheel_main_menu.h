// The lucky wheel of the home screen: a free spin every few hours, and one more for a video. Some prizes draw again:
// a card of a random ship or wingman, a ticket for a ship on offer (coins when it is owned already), or half an hour
// of an item without limit.
#pragma once

#include <any>

#include "rewards/wheel/abs_wheel_panel.h"

class RewardNotify;
class WheelMainMenuViewer;

class WheelMainMenuController : public AbsWheelPanelController,
                                public KeptPopup<WheelMainMenuController, PopupPath::WHEEL_BOX> {
 public:
  Ref<WheelPrizeItemUnlimited> wheelUnlimited, wheelRandomCard, wheelRandomTicket;
  DateTime lastUpgrade;     // the last gift, as this popup holds it
  bool isComplete = false;  // the free spin is ready
  bool _isFree = false;
  int idRentShip = 0;        // of the ticket on offer
  bool isResetSpin = false;  // the ticket on offer has been drawn since the last gift

  /// Shows the wheel and sets it up, as the home's wheel button and the spins' mission do.
  static void Open() { Setup()->Init(); }

  void Init() override;
  void InitState() override;
  bool CanAutoRotate() const override;
  void OnClickStopSpin() override;
  void OnClickSpinWatchVideoButton() override;
  void OnClickStopSpinRewardVideo() override;
  void ShowGift() override;
  void SetUpPrize() override;
  virtual WheelItemPrize GetItemRandomUnlimited();
  virtual WheelItemPrize GetItemRandomBasic(Ref<WheelPrizeItemUnlimited> table);
  void HandleShowResultSuccess();
  void HandleShowResultFail() { Time::SetScale(1); }
  /// Whether the free spin is due, by `lastUpgrade`.
  bool IsFreeSpinReady() const;

 private:
  void OnFixedUpdate() override { UpdateTimeCountDown(); }
  void UpdateTimeCountDown();
  void OnRewardNoticeClosed(const std::any&);
  WheelMainMenuViewer& View() const;
  /// A stop that has been asked for and not yet finished; any more presses wait for it.
  bool IsStopping() const { return stateSpin >= StateSpin::PRIVIOUS_END; }
};

class WheelMainMenuViewer : public AbsWheelPanelViewer {
 public:
  inline static Ref<WheelMainMenuViewer> instance;

  Ref<Button> btn_SpinNormal, btn_SpinByWatchVideo, btn_SpinStopVideoReward, btn_SpinPay;
  Ref<RewardNotify> rewardNotify;

  void Init(Ref<AbsWheelPanelController> owner) override;
  void SetStateButtonInSpin(bool state) override;
  void SetStateButtonSpinNormal(bool state) override { btn_SpinNormal->SetActive(state); }
  void SetStateButtonVideoReward(bool state) override { SetStateWatchVideoButton(state); }
  void SetStateButtonSpinStopVideoReward(bool state) override { btn_SpinStopVideoReward->SetActive(state); }
  void SetStateWatchVideoButton(bool isOn) { btn_SpinByWatchVideo->SetActive(isOn); }
  void SetStateCountDown(bool state) override { SetStateCountDownTime(state); }
  void SetUpItemSpin(const std::vector<Ref<Sprite>>& sprites);
  using AbsWheelPanelViewer::SetUpItemSpin;
  void ShowItemReward(const WheelItemPrize& prize) override;
  void ShowItemRewardCustom(const WheelItemPrize& prize, Ref<Sprite> icon, bool isBG, int num,
                            int indexCardPlane) override;

 private:
  Routine ShowNotice(Ref<Sprite> icon, ItemType kind, int amount, bool isBG, int indexCardPlane);
};
