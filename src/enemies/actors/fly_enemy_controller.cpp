/*
 * Flies an enemy along paths and hurts the player's ship on contact. MoveStartPath places the
 * flier and starts the entry flight, whose end leads to the house, to the end path or back to the
 * pool. FlyAfter does the flying as a tween, while waypoints only set targetRotation and OnUpdate
 * eases the node towards it.
 */
#include "enemies/actors/fly_enemy_controller.h"

#include "core/patterns/simple_pool.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

COMPONENT(FlyEnemyController, BaseCharacter, speedMove, rotationSpeed, haveHouse, position_house, startPath, endPath,
          layerMaskPlayer, contactDamage);

void FlyEnemyController::OnFirstFrame() {
  BaseCharacter::OnFirstFrame();
  posTemp = Position();
  targetRotation = Rotation();
}

void FlyEnemyController::OnUpdate() {
  BaseCharacter::OnUpdate();
  constexpr float kTurn = 3;  // a share of the way a second
  // The cap keeps a long frame from turning past the target: at 0.5 s the share would be 1.5, and
  // becomes 1.
  SetRotation(Slerp(Rotation(), targetRotation, std::min(kTurn * Time::Delta(), 1.f)));
}

void FlyEnemyController::MoveStartPath(float delay) {
  std::vector<Vec3> points = startPath.getPath();
  // The jump to the first point comes before the delay, so the flier waits at the head of its
  // path.
  if (!points.empty()) SetPosition(points.front());
  flight_.Stop();
  flight_ = Start(FlyAfter(startPath, delay, {this, &FlyEnemyController::OnStartPathEnd}));
}

void FlyEnemyController::MoveByPath(const PathInfor& movePath, float delay) {
  flight_.Stop();
  flight_ = Start(FlyAfter(movePath, delay, nullptr));
}

void FlyEnemyController::MoveEndPath(float delay) { MoveByPath(endPath, delay); }

Routine FlyEnemyController::FlyAfter(PathInfor path, float delay, Action onComplete) {
  co_await Seconds(delay);
  std::vector<Vec3> points = path.getPath();
  if (points.empty()) co_return;
  PauseTweens(GetNode());
  Tween flight = TweenPath(points, speedMove, {.type = path.pathType, .resolution = 10, .closed = path.isClosePath})
                     .SpeedBased()
                     .SetEase(path.easeType);
  if (path.relative) flight.Relative();
  flight
      .OnWaypoint({this,
                   [this, points](int index) {
                     // The last waypoint has no successor, so the flier keeps its heading there.
                     if (index + 1 < std::ssize(points)) LookAt(points[index + 1]);
                   }})
      .OnComplete(onComplete);
}

void FlyEnemyController::OnStartPathEnd() {
  if (haveHouse) {
    LookAt(Vec3(0));
    TweenMove(position_house, speedMove).SpeedBased().OnComplete({this, [this] { MoveStartOnHouse(); }});
  } else if (!endPath.getPath().empty()) {
    MoveEndPath(0);
  } else {
    SetParent(nullptr);
    SimplePool::Despawn(GetNode());
  }
}

void FlyEnemyController::MoveStartOnHouse() {
  SetPosition(position_house);
  KillTweens(GetNode());
  delegateOnHouse(this);
}

void FlyEnemyController::LookAt(Vec3 target) {
  Vec3 way = target - Position();
  // The picture's nose points up at zero rotation, hence the 90 degrees taken off: a target
  // straight above gives 90 - 90 = 0, and one to the right gives 0 - 90 = -90.
  targetRotation = glm::angleAxis(glm::radians(glm::degrees(std::atan2(way.y, way.x)) - 90), Vec3(0, 0, 1));
}

// The rule it was given compared the layer's number with the whole mask's value, which no layer ever matches, so a
// flier never hurt anyone. It asks whether the mask holds the layer.
void FlyEnemyController::OnTriggerEnterAction(Ref<Collider> other) {
  if (!layerMaskPlayer.Contains(other->GetLayer())) return;
  if (!PlayerContainer::Instance) return;
  if (Ref ship = PlayerContainer::Instance->GetCurrentMainCharacter()) ship->TakeDamage(contactDamage, false);
}
