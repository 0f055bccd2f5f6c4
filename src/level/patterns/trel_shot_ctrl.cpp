/*
 * Plays a list of shot patterns, either as a timed routine that goes through the list or all in
 * one call. A timed start leads to `PlayList`, which holds `_Shooting` for as long as it runs, so
 * that a second start is ignored. Stopping and disabling clear that flag themselves, as a routine
 * cut short never reaches its last line.
 */
#include "level/patterns/trel_shot_ctrl.h"

FIELDS(ShotInfo, _ShotObj, _AfterDelay);
COMPONENT(TrelShotCtrl, Component, _ShotList, _AxisMove, _StartOnAwake, _StartOnAwakeDelay, _Loop, _AtRandom);

const char* TrelShotCtrl::Problem() const {
  if (_ShotList.empty()) return "Cannot shot because ShotList is not set.";
  if (std::ranges::none_of(_ShotList, [](const ShotInfo& entry) { return bool(entry._ShotObj); })) {
    return "Cannot shot because all ShotObj of ShotList is not set.";
  }
  // A wait of 0 takes no frame, so a looping list without one positive delay would spin in
  // `PlayList` for good.
  if (std::ranges::none_of(_ShotList, [](const ShotInfo& entry) { return entry._AfterDelay > 0; })) {
    return "Cannot shot because all AfterDelay of ShotList is zero.";
  }
  return nullptr;
}

void TrelShotCtrl::Validate(Validator& validator) const {
  // A list that is only fired by `ShotAll` needs no delays.
  bool isAllAtOnce = !_StartOnAwake && !_ShotList.empty() && _ShotList.front()._ShotObj;
  if (const char* problem = Problem()) validator.Require(isAllAtOnce, problem);
}

void TrelShotCtrl::OnFirstFrame() {
  if (_StartOnAwake) Start(StartLater());
}

Routine TrelShotCtrl::StartLater() {
  co_await TrelUtil::WaitForSeconds(_StartOnAwakeDelay);
  StartShotRoutine();
}

void TrelShotCtrl::StartShotRoutine() {
  if (!_Shooting) Start(PlayList());
}

Routine TrelShotCtrl::PlayList() {
  _Shooting = true;
  for (bool again = true; again && !Problem(); again = _Loop) {
    // The round is a copy that shrinks, so changes to `_ShotList` count from the next round.
    for (std::vector<ShotInfo> round = _ShotList; !round.empty();) {
      auto next = round.begin() + (_AtRandom ? Random::Range(0, static_cast<int>(round.size())) : 0);
      auto [shot, delay] = *next;
      round.erase(next);
      if (shot) {
        shot->SetShotCtrl(this);
        shot->PlayAnimation();
        shot->Shot();
      }
      co_await TrelUtil::WaitForSeconds(delay);
    }
  }
  _Shooting = false;
}

void TrelShotCtrl::StopShotRoutine() {
  // This also ends a `StartLater` that is still waiting.
  StopRoutines();
  _Shooting = false;
}

void TrelShotCtrl::ShotAll() {
  for (const ShotInfo& entry : _ShotList) {
    if (entry._ShotObj) entry._ShotObj->Shot();
  }
}
