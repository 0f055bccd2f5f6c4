#pragma once

#include "core/store/stored.h"
#include "core/timing/counter_regen.h"

/// What it costs to start a level.
class EnergyController : public Component {
 public:
  /// False while energy is unlimited.
  bool CanMinusEnergy() const;
  bool EnoughEnergy(int energyNeed) const;
  bool CanPlay(int energyNeed) const { return EnoughEnergy(energyNeed) || !CanMinusEnergy(); }
  /// Pays, with an endless ticket where one serves. Ask `CanPlay` first.
  void StartGame(int energyNeed);
};

/// Gives energy back, a unit at a time, also while the game is closed.
class EnergyTimeController : public Component {
 public:
  /// Whether energy is below its maximum, so that the countdown matters.
  static constexpr StoredFlag IsCounter{"KEY_CHECK_IS_COUNTER"};

  Ref<CounterRegen> counter;

  void Init();
  /// Each scene calls it, as each has a dispatcher of its own.
  void InitState();

 private:
  void OnRegenDone(int amountRegen, bool doneInGame);
  void UpdateStateFuel();
  void ShowTimeCountDown();

  int64_t shownSeconds_ = -1;  // the whole seconds left at the last post
};
