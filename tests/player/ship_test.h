#pragma once

#include "core/root/game_utils.h"
#include "data/level_database.h"
#include "data/pellwick_data_manager.h"
#include "enemies/base_enemy.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"
#include "support/root_test.h"

/// The first level with its waves taken out, so that the ship has the sky to itself. Deaths are free there.
class ShipTest : public RootTest {
 protected:
  ShipTest() {
    const Level& first = Content::Load<LevelDatabase>("data/level_database")->listLevel.front();
    Content::Define("resources/" + first.ResourcePath(), "{}");
    Boot();
  }

  void Load() {
    Scene::Load("Level");
    Step();
    level = GameplayController::Instance;
    player = level->playerContainer;
    ship = player->GetCurrentMainCharacter();
  }
  /// Until the ship hangs at (0, -3), unprotected and holding its fire.
  void Fly() {
    Load();
    Run(4.1s);
    player->setShot(false);
    Run(1.5s);
  }
  /// An enemy that stands still.
  Ref<BaseEnemy> Target(Vec2 position, float hp = 1000) {
    Ref enemy = Spawn("templates/enemies/husk", position)->Get<BaseEnemy>();
    Step();
    enemy->currentHP = enemy->MaxHP = hp;
    EnemiesContain::Instance->AddActive(enemy);
    enemy->SetPosition(position);
    return enemy;
  }

  Ref<GameplayController> level;
  Ref<PlayerContainer> player;
  Ref<MainCharacterController> ship;
};
