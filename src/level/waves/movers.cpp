/*
 * Moves nodes in three ways: stepping from point to point each frame, handing the whole move to a
 * tween, or running a routine that ends by giving the node to a pool.
 */
#include "level/waves/movers.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "level/characters/player_ships.h"
#include "rewards/effects/effect_item_controller.h"

COMPONENT(MoveCheckPoint, Component, points, speed, isLoop);
COMPONENT(MoveObject, Component, vectorMove, duration, isLocalMove, isloop, typeMove);
COMPONENT(FollowAI, Component);

void MoveCheckPoint::OnEnable() {
  index = 0;
  SetPosition(points.at(0)->Position());
}

void MoveCheckPoint::OnUpdate() {
  if (isStopMove) return;
  Vec3 target = points.at(index)->Position();
  Vec3 next = MoveTowards(Position(), target, speed * Time::Delta());
  SetPosition(next);
  // A step stops at the target without passing it, so arrival is an exact match.
  if (next != target) return;
  // With three points the index runs 0, 1, 2 and back to 0. Coming round to 0 means that the last
  // point was reached, so without `isLoop` the node halts there.
  index = (index + 1) % points.size();
  isStopMove = index == 0 && !isLoop;
}

void MoveCheckPoint::Validate(Validator& validator) const { validator.Require(!points.empty(), "needs points"); }

void MoveObject::OnFirstFrame() {
  // A local `MoveX` loop animates x alone and leaves y and z free; other settings move the whole
  // vector.
  Tween move = isLocalMove && isloop && typeMove == MoveType::MoveX
                   ? TweenAxis(Pose::LocalPosition, Axis::X, vectorMove.x, duration).SetEase(Ease::Linear)
                   : TweenPose(isLocalMove ? Pose::LocalPosition : Pose::Position, vectorMove, duration);
  if (isloop) move.Loops(kForever, Loop::Yoyo);
}

Routine FollowAI::Follow() {
  constexpr float kDriftTime = 2, kReach = 0.1f;
  float moveSpeed = Random::Range(7, 15);
  Ref target = PlayerShips::Player;
  co_await NextFrame();
  for (float time = 0; target && time < kDriftTime; time += Time::Delta()) {
    // The drift is a twentieth of the flying speed: at 10 units a second it sinks 0.5 a second,
    // about 1 unit in all.
    Move(Vec2(0, -0.05f * moveSpeed * Time::Delta()));
    co_await NextFrame();
  }
  // If the ship is gone, both loops end and the crystal goes to the pool from where it is.
  while (target && glm::distance(Position(), target->Position()) > kReach) {
    SetPosition(MoveTowards(Position(), target->Position(), moveSpeed * Time::Delta()));
    co_await NextFrame();
  }
  OnRoot<EffectItemController>::Instance()->AddObjectCrystalToPool(GetNode());
}
