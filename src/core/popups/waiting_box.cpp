/*
 * Shows the cover at given opacities and, when given a time limit, runs a countdown that hides it.
 */
#include "core/popups/waiting_box.h"

COMPONENT(WaitingBox, Component, icon, background);

void WaitingBox::ShowWith(float iconAlpha, float backgroundAlpha) {
  SetActive(true);
  icon->SetAlpha(iconAlpha);
  background->SetAlpha(backgroundAlpha);
}

void WaitingBox::ShowWaiting(float time, Action onTimeOut) {
  ShowWaiting();
  // Ends an earlier countdown first, which could otherwise hide the cover too soon.
  StopRoutines();
  Start(TimeOut(time, onTimeOut));
}

Routine WaitingBox::TimeOut(float time, Action onTimeOut) {
  co_await Seconds(time);
  Log::Info("TimeOut");
  // Hidden before the callback runs, so a callback that shows the cover again keeps it up.
  HideWaiting();
  onTimeOut();
}
