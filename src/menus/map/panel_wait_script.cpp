/*
 * Runs the search for a co-op partner as two countdowns that take turns: the search itself and the
 * short join panel. OnStart begins the search, ShowPartnerFound stops it and notes the moment, and
 * SearchOn resumes it from there. Running out of time, losing the connection and giving up all end
 * in ButtonCancel, which leaves the lobby and closes the box.
 */
#include "menus/map/panel_wait_script.h"

#include "core/popups/confirm_box.h"
#include "menus/map/coop_lobby.h"
#include "platform/online/rooms/rooms.h"

COMPONENT(PanelWaitScript, BaseBox, txtTime, searching, joinPanel);
OPERATIONS(PanelWaitScript, ButtonCancel);
COMPONENT(PanelJoinScript, Component, txtTime, imgTime, time);

void PanelWaitScript::OnStart() {
  BaseBox::OnStart();
  isCancelled_ = false;
  searching->SetActive(true);
  joinPanel->Dispose();
  time = 30;
  txtTime->text = fmt::format("{}s", time);
  cor.Stop();
  cor = Start(CountDown());
}

Routine PanelWaitScript::CountDown() {
  while (time > 0) {
    co_await Seconds(1);
    txtTime->text = fmt::format("{}s", --time);
    if (!Rooms::IsConnected()) {
      Log::Info("co-op: the link was lost during the search");
      ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
      co_return ButtonCancel();
    }
  }
  co_await Seconds(0.5f);
  Log::Info("co-op: no partner came");
  ConfirmBox::Notice("s_Error", "s_FindFail");
  ButtonCancel();
}

void PanelWaitScript::ShowPartnerFound() {
  cor.Stop();
  partnerFoundAt_ = Time::Now();
  searching->SetActive(false);
  joinPanel->Active();
}

void PanelWaitScript::SearchOn() {
  if (isCancelled_ || cor.IsRunning()) return;
  // With 22 seconds left and 10 spent on the partner, the search resumes at 12. A longer wait
  // gives 0, and the countdown then goes straight to its last half second.
  time = std::max(0, time - static_cast<int>(Time::Now() - partnerFoundAt_));
  txtTime->text = fmt::format("{}s", time);
  joinPanel->Dispose();
  searching->SetActive(true);
  cor = Start(CountDown());
}

void PanelWaitScript::ButtonCancel() {
  // The flag goes up before anything else happens, so a second call leaves the lobby no second
  // time.
  if (std::exchange(isCancelled_, true)) return;
  CoopLobby::instance->ButtonLeft();
  cor.Stop();
  Close();
}

// The back key and the cross end the search too.
void PanelWaitScript::ActionDoOff() {
  cor.Stop();
  // A room that already holds a second player is kept when the box closes.
  if (!isCancelled_ && time > 0 && Rooms::InRoom() && Rooms::PlayersInRoom().size() < 2) ButtonCancel();
}

void PanelWaitScript::OnDisable() {
  BaseBox::OnDisable();
  cor.Stop();
}

void PanelJoinScript::Active() {
  SetActive(true);
  time = 10;
  txtTime->text = std::to_string(time);
  imgTime->fill = 1;
  fill_.Kill();
  fill_ = imgTime->TweenFill(0, static_cast<float>(time)).SetEase(Ease::Linear);
  cor.Stop();
  cor = Start(CountDown());
}

Routine PanelJoinScript::CountDown() {
  while (time > 0) {
    co_await Seconds(1);
    txtTime->text = std::to_string(--time);
  }
  co_await Seconds(0.5f);
  Dispose();
}

void PanelJoinScript::Dispose() {
  fill_.Kill();
  cor.Stop();
  SetActive(false);
}
