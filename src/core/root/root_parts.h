#pragma once

#include "core/root/game_controller.h"

// The root's parts. Each is there from the root's start to the end of the run. A part of a floor above this one is
// reached from its own floor, through `OnRoot<Part>::Instance()` or that floor's accessor (`Wallet()`, `Tables()`,
// `Grants()`), so that no call runs up unseen.

inline GameController& Root() { return *GameController::instance; }

/// A part that the root holds on its node or below it: `Instance()` is none until the root is there, or when the root
/// has no such part. Found once for each root.
template <class Part>
class OnRoot {
 public:
  static Ref<Part> Instance() {
    Ref<GameController> root = GameController::instance;
    if (!root) return nullptr;
    if (!found_ || !(of_ == root)) {
      of_ = root;
      found_ = root->GetInChildren<Part>(Among::All);
    }
    return found_;
  }

 private:
  inline static Ref<GameController> of_;
  inline static Ref<Part> found_;
};
