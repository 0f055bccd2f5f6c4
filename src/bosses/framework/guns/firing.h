// A gun that fires for as long as a scope runs: a state's, or a skill's from its `Shoot` to its `StopShoot`.
#pragma once

#include "platform/engine.h"

/// Starts `gun`, whose shots `holder` hears of while it exists, and stops it as `scope` ends. The gun's record must
/// stay where it is until then.
template <class Gun>
void Fire(Scope& scope, Ref<Object> holder, const Gun& gun) {
  gun.Start(holder);
  scope.Hold([&gun] { gun.Stop(); });
}
