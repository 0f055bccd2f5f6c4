/*
 * Provides the common ground for enemy tests: a running game controller, pooled enemies set up for
 * battle, and a list of the scores announced by enemy deaths. A decoy player container can be
 * placed so that enemies have a ship to find.
 */
#pragma once

#include "core/events/game_event.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/enemy_database.h"
#include "enemies/base_enemy.h"
#include "firing_range.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

/// A ship to aim at and chase, which neither shoots nor touches anything.
class Decoy : public PlayerContainer {
  void OnCreate() override {
    Instance = this;
    Ref ship = Node::Create("Ship", this);
    // Inactive, the ship does nothing of its own, yet it is still listed below for enemies that
    // look up the player's ships.
    ship->SetActive(false);
    _shipsInUsed.push_back(ship->Add<MainCharacterController>());
  }
};

class EnemyTest : public FiringRange {
 protected:
  EnemyTest() {
    GameController::Create();
    Step();
    GameUtils::AddHandler<GameEvent::OnAEnemyDead>(
        {container, [this](GameEvent::OnAEnemyDead death) { scores.push_back(death.score); }});
  }

  /// As a formation does it.
  Ref<BaseEnemy> Launch(std::string kind, Vec2 position = {0, 3}) {
    Ref enemy = SimplePool::Spawn(Template::Load("templates/enemies/" + kind), ToVec3(position))->Get<BaseEnemy>();
    enemy->LoadData(Content::Load<EnemyDatabase>("data/enemies/" + kind), 1);
    enemy->OnFirstFrame();
    enemy->ResetEnemy();
    enemy->MultiHP(false, 1);
    // Set last, so that no step above can leave the enemy unable to be hurt or to shoot.
    enemy->canTakeDamage = enemy->canShoot = true;
    return enemy;
  }

  void PlaceShip(Vec2 position) { Node::Create("Player")->Add<Decoy>()->SetPosition(position); }

  std::vector<int> scores;
};
