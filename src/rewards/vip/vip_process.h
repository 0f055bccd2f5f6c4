#pragma once

#include "core/popups/base_box.h"

/// Counts up the VIP points just earned on a bar to the next level, one level after another, and hands over to the
/// level-up popup when a level is reached. The back key waits until the bar has stopped.
class VipProcess : public SlidingBox, public PopupAt<VipProcess, PopupPath::VIP_PROCESS> {
 public:
  VipProcess() { slideBelow = -1347, slideShown = -57.4f, slideLeaving = -57.4f; }

  Ref<Text> youGot_Txt;
  Ref<Text> vipLeft, vipRight;  // the levels at the two ends of the bar
  Ref<Image> barValueProcess;
  Ref<Text> valueText;
  Ref<Node> closeButton;
  Action moreActionOff;  // once it has closed
  bool isStart = false;  // it has finished appearing
  int _valueCache = 0;   // what the count showed last

  using SlidingBox::Show;
  void Show(int oldVipPoint, int currentVipPoint, int LevelVip, int TotalEarnVipPoint, Action actionCloseVip);
  void ShowProgess(int oldVipPoint, int currentVipPoint, int LevelVip, int TotalEarnVipPoint, Action actionCloseVip);
  void UpdateVipPointShow(int vipPoint, int vipPointRequire, bool isEffect);

 private:
  void DoAppear() override;
  void OnArrived() override { isStart = true; }
  void ActionDoOff() override;
  Routine Fill(int currentVipPoint, int LevelVip, int TotalEarnVipPoint, Action actionCloseVip);
  /// The bar has stopped: the popup may be left.
  void Stopped();

  Tween count_;
};
