/*
 * Flies an enemy and a captive ship from one point to another and back, as children of one node,
 * while the captive calls for help. Init spawns both and starts the first leg, MoveBack flies the
 * second, and OnUpdate watches for the enemy's end. If the enemy falls on the way, the ship is
 * freed to fight; if the way back completes, the node is destroyed.
 */
#include "enemies/actors/enemy_drag_ship_controller.h"

#include "core/patterns/simple_pool.h"
#include "enemies/base_enemy.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/second_ship_controller.h"

COMPONENT(EnemyDragShipController, Component, startPoint, endPoint, timeMove, enemyBase, secondShipPrefab,
          launchOnStart);

namespace {

constexpr float kCaptiveGap = 0.7f;  // units between the enemy and the ship it drags
constexpr float kFreedFor = 20;      // seconds that a freed ship fights beside the player

}  // namespace

void EnemyDragShipController::Validate(Validator& validator) const {
  validator.Require(timeMove > 0, "a drag of no time would be over before anyone saw it");
}

void EnemyDragShipController::OnFirstFrame() {
  // With both overrides false, Init keeps the points and the time set on the component.
  if (launchOnStart) Init(0, 0, startPoint, endPoint, timeMove, false, false);
}

void EnemyDragShipController::Init(int, int, Vec3 startPos, Vec3 endPos, float timeMoveArg, bool overrideMovePos,
                                   bool overrideTimeMove) {
  if (overrideMovePos) {
    startPoint = startPos;
    endPoint = endPos;
  }
  if (overrideTimeMove) timeMove = timeMoveArg;

  enemy = SimplePool::Spawn(enemyBase, startPoint);
  enemy->OnFirstFrame();
  enemy->ResetEnemy();
  ship = SimplePool::Spawn(secondShipPrefab, startPoint);
  ship->Capture(DBController::Instance->GetRandomShip());
  mainShip = ship->ship;

  // The node goes to the start before the two are hung on it, so a single tween of the node
  // carries both.
  SetPosition(startPoint);
  enemy->SetParent(GetNode());
  ship->SetParent(GetNode());
  PlaceCaptive(startPoint.x > endPoint.x);
  TweenMove(endPoint, timeMoveArg).SetEase(Ease::Linear).OnComplete({this, &EnemyDragShipController::MoveBack});
  isInit = true;
  Start(CallForHelp());
}

// Keeps the captive behind the enemy. Flying from x = 3 to x = -3 is leftward, so the ship sits
// 0.7 to the right; MoveBack swaps the side for the return.
void EnemyDragShipController::PlaceCaptive(bool leftward) {
  ship->SetPosition(enemy->Position() + Vec3(leftward ? kCaptiveGap : -kCaptiveGap, 0, 0));
}

void EnemyDragShipController::MoveBack() {
  PlaceCaptive(endPoint.x > startPoint.x);
  TweenMove(startPoint, timeMove).SetEase(Ease::Linear).OnComplete({this, [this] { Destroy(); }});
}

Routine EnemyDragShipController::CallForHelp() {
  constexpr float kFirst = 1, kEvery = 0.5f, kRise = 0.5f;  // seconds, seconds, units
  co_await Seconds(kFirst);
  while (true) {
    // Without a running level there is nowhere to show the text, so this call is skipped and the
    // loop tries again half a second later.
    if (Ref level = GameplayController::Instance) {
      tempObject = level->gameScene->SpawnTextShowUp("Help!", Vec2(Position()), 1);
      tempObject->SetRotation(glm::angleAxis(glm::radians(float(Random::Range(-10, 10))), Vec3(0, 0, 1)));
      tempObject->TweenMove(tempObject->Position() + Vec3(0, kRise, 0), 1);
    }
    co_await Seconds(kEvery);
  }
}

void EnemyDragShipController::OnUpdate() {
  // `isInit` keeps this from taking the time before the spawn for the enemy's death, and `isLive`
  // lets the release happen once. An enemy that is gone or inactive counts as beaten.
  if (!isInit || !isLive || (enemy && enemy->IsActive())) return;
  // The tween has to stop first, or its completion could still start the way back or destroy a
  // node already returned to the pool.
  KillTweens(GetNode());
  ship->OnHit(kFreedFor);
  isLive = false;
  SimplePool::Despawn(GetNode());
}
