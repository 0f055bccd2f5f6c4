/*
 * Carries falling things from spawn to pool for the showers built on it. `Rain` makes each one,
 * places it on the top edge, adopts it and sets it falling. It leaves play either broken, through
 * `OnKill`, or past the bottom, and both ways end in `LeavePlay`. Users must call `Refill` on each
 * spawn, since a pooled object still has `isDead` set from its last break.
 */
#include "level/showers/shower.h"

#include "core/audio/music_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/patterns/simple_pool.h"
#include "level/characters/hit_flash.h"
#include "level/flow/gameplay_controller.h"
#include "level/pickups/wingman_drops.h"
#include "level/waves/wave_event.h"

COMPONENT(FallingCharacter, BaseCharacter, renderView, hitFlash, spin);

namespace {

constexpr float kBottom = -5;
constexpr float kLeadIn = 2;  // seconds before the first one falls

/// A point on the top edge. A slanting stream starts far enough to the side to sweep the whole screen.
Vec2 StartPoint(float angle, float margin) {
  Vec2 size = GameplayController::Instance->sceneSize;
  if (angle == -90) return {Random::Range(-margin, margin), size.y / 2};
  // The point on the top edge from which a fall at this angle reaches the middle of the bottom
  // edge. On a screen 6 by 10, -45 degrees gives -10; with a margin of 2 the starts then range
  // from -12 to 4.
  float middle = -size.y / std::tan(-angle * kDegToRad);
  float side = middle < 0 ? -1 : 1;
  return {Random::Range(middle + side * margin, -side * (size.x / 2 + 1)), size.y / 2};
}

}  // namespace

void FallingCharacter::Refill(float hitPoints) {
  HP = currentHP = MaxHP = hitPoints;
  isDead = false;
}

void FallingCharacter::OnEnable() {
  BaseCharacter::OnEnable();
  velocity_ = Vec2(0);
  rotationObject->SetAngle(Random::Range(0, 360));
}

void FallingCharacter::OnUpdate() {
  Move(velocity_ * Time::Delta());
  rotationObject->Rotate({0, 0, spin * Time::Delta()});
  if (Position().y < kBottom) LeavePlay();
}

void FallingCharacter::TakeDamage(float dame, bool directDam) {
  if (!IsActive()) return;
  hitFlash->Flash();
  BaseCharacter::TakeDamage(dame, directDam);
}

void FallingCharacter::OnKill() {
  // Lets the first call through and stops later ones, so a life cannot break or pay out twice.
  if (std::exchange(isDead, true)) return;
  ShowDeath();
  PlaySound(MusicDatabase::Instance()->Au_RockKill);
  OnBroken();
  LeavePlay();
}

void FallingCharacter::LeavePlay() {
  // Sent for a fall past the bottom as well as for a kill, so it does not by itself mean that the
  // player scored.
  EventDispatcher::PostEvent(EventID::ENEMY_DEAD, Ref<BaseCharacter>(this));
  SimplePool::Despawn(this);
}

void FallingCharacter::Validate(Validator& validator) const {
  BaseCharacter::Validate(validator);
  validator.Require(rotationObject && Get<CircleCollider>(), "needs a rotationObject and a CircleCollider");
}

void Shower::KillAll() {
  for (Ref falling : GetAllInChildren<FallingCharacter>()) falling->OnKill();
}

Routine Shower::Rain(Stream stream, Make make, Ref<WaveEvent> wave) {
  co_await Seconds(kLeadIn);
  for (int i = 0; i < stream.count; ++i) {
    Ref falling = make();
    falling->SetPosition(StartPoint(stream.angle, stream.margin));
    // `KillAll` and the rock shower's end check look among the children, so something without this
    // parent would be missed.
    falling->SetParent(this);
    falling->Fall(stream.angle, stream.speed);
    if (GameplayController::Instance) WingmanDrops::Squad->EnemySpawnCheckDropItemMS();
    EventDispatcher::PostEvent(EventID::ENEMY_SPAWN, Ref<BaseCharacter>(falling));
    co_await Seconds(stream.gap);
  }
  // Comes one gap after the last spawn, while things may still be falling: 50 at 0.1 seconds take
  // about 7 seconds with the lead-in. A count of 0 ends the wave right after the lead-in.
  if (wave) wave->ManualKill();
}
