#pragma once

#include "core/popups/base_box.h"

/// Covers the screen and blocks the finger while something loads. The back key does not close it.
class WaitingBox : public Component, public PopupAt<WaitingBox, PopupPath::WAITING_BOX> {
 public:
  Ref<Image> icon, background;

  void ShowWaiting() { ShowWith(1, 0.5f); }
  void ShowWaitingWithoutIcon() { ShowWith(0, 0); }
  /// Hides itself after so many scaled seconds, and then runs `onTimeOut`.
  void ShowWaiting(float time, Action onTimeOut = nullptr);
  void HideWaiting() { SetActive(false); }

 private:
  void ShowWith(float iconAlpha, float backgroundAlpha);
  Routine TimeOut(float time, Action onTimeOut);
};
