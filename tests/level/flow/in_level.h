/*
 * Starts the root objects with a fixed profile, then loads the real Level scene, with or without
 * its waves, and hands tests the live controller and view. Play or PlayEmptySky has to come before
 * the helpers that touch the ship, the choice or the way out, because the level and view
 * references are filled there.
 */
#pragma once

#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"
#include "support/engine_test.h"

/// The level scene, as a returning player who has won two levels meets it.
class InLevel : public EngineTest {
 protected:
  using Phase = GameplayController::GamePhase;

  InLevel() {
    UserProfile::IsLogFirst.Set(1);
    Store::SetInt("LEVEL_UNLOCKED", 2);
    GameController::Create();
    profile = OnRoot<UserProfile>::Instance();
    Step();
    GameController::instance->configInterEndGame->config_time = {0, 0};  // no advertisement over the end views
  }

  /// Loads it, and waits until the ship can be hit.
  void Play(GameMode mode, int index, bool withWaves = true) {
    // The flag goes on the template before the scene is loaded from it, so the controller starts
    // with the right setting.
    Template::Load("scenes/Level")->GetInChildren<GameplayController>(Among::All)->SpawnLevel = withWaves;
    GameUtils::gameMode = mode;
    profile->LevelChoose = index;
    Scene::Load("Level");
    Run(4.6s);
    level = GameplayController::Instance;
    view = level->view;
  }

  void PlayEmptySky(GameMode mode = GameMode::MISSION, int index = 2) { Play(mode, index, false); }

  void Leave() {
    level->gameScene->BackFromGame(false);
    Step(3);
  }

  Ref<MainCharacterController> Ship() const { return level->playerContainer->GetCurrentMainCharacter(); }
  static bool Shows(std::string_view name) { return bool(Scene::FindNamed(name)); }

  void KillShip() {
    // A hit on a ship that cannot take damage yet would be lost, so this waits for both conditions
    // first.
    ASSERT_TRUE(RunUntil([&] { return Ship()->IsActive() && Ship()->canTakeDamage; }));
    Ship()->TakeDamage(100, false);
  }

  void DieAndWaitForChoice() {
    KillShip();
    ASSERT_TRUE(RunUntil([] { return Shows("RespawnPanel"); }));
    Run(0.3s);
  }

  Ref<UserProfile> profile;
  // Empty until Play has run, and set again by each Play, which loads the scene anew.
  Ref<GameplayController> level;
  Ref<GamePlayView> view;
};
