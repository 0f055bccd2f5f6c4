#pragma once

#include "core/root/game_controller.h"
#include "data/user_profile.h"
#include "support/engine_test.h"

/// The engine with the game's root, as a returning player. Prepare the store, then call `Boot`.
class RootTest : public EngineTest {
 protected:
  void Boot(std::string_view scene = "Workshop") {
    if (!Store::Has(UserProfile::IsLogFirst.key)) UserProfile::IsLogFirst.Set(1);
    if (!Store::Has("Language")) Store::SetText("Language", "English");
    Scene::Load(scene);
    Step(4);
  }
  static GameController& Root() { return *GameController::instance; }
  static UserProfile& Wallet() { return *OnRoot<UserProfile>::Instance(); }
};
