/*
 * Lets obstacles take damage, flash, burn and break. Bullets come in through TakeDamage; lava goes
 * through LavaBurn, whose routine runs on the obstacle and calls the same TakeDamage at each tick,
 * so a burn can break it too. BossObstacle reads its durability to know whether it is there, while
 * SimpleBossObstacle goes by its active switch. The protect state at the end only calls Spawn, one
 * obstacle after another.
 */
#include "bosses/framework/obstacles/boss_obstacles.h"

#include "bosses/framework/base_boss_fsm.h"
#include "level/effects/effect_controller.h"

COMPONENT(BossObstacle, Component, durability, spawnAnim, flyAnim, prefabPtcDestroy, m_collider, skeletonAnimation,
          delayEffectHurt);
COMPONENT(SimpleBossObstacle, Component, durability, prefabPtcDestroy, m_renderer, delayEffectHurt, offsetCull);
RECORD(BossObstacleProtectState, BossCustomShootStateA, listObstacle);

namespace {

/// Turns red, and then white again, in place of the flash before.
Tween FlashRed(Ref<Tinted> picture, Tween previous) {
  // Ends the flash before, so that two tweens don't write the same colour at once.
  previous.Kill(/*complete=*/true);
  return TweenField(picture, picture->color, Color(1, 0, 0, 1), 0.2f).OnComplete({picture, [picture] {
                                                                                    picture->color = Color(1);
                                                                                  }});
}

}  // namespace

// Burns run side by side. Each of their ticks takes a whole burn off the total that keeps the flames showing.
void LavaBurn::Take(Component& host, IHeath& target, float damage, float perSeconds, float timeEffect) {
  totalTimeLava += timeEffect;
  if (!lavaEffectObj) {
    lavaEffectObj = EffectController::SpawnLavaEffect();
    lavaEffectObj->SetParent(host.GetNode());
    lavaEffectObj->SetLocalPosition(Vec3(0));
  }
  // Hide only switches the flames off, so a later burn shows the same node again.
  lavaEffectObj->SetActive(true);
  if (host.IsActive()) host.Start(Burn(&host, &target, damage, perSeconds, timeEffect));
}

// The steps stop a second short of timeEffect: a burn of 3 seconds goes on while the clock is
// below 2, which is about a hundred steps of 0.02.
Routine LavaBurn::Burn(Ref<Component> host, IHeath* target, float damage, float perSeconds, float timeEffect) {
  constexpr float kStep = 0.02f;
  float sinceTick = 0;
  for (float clock = kStep; clock < timeEffect - 1; clock += kStep) {
    co_await Seconds(kStep);
    if ((sinceTick += Time::Delta()) < perSeconds) continue;
    sinceTick = 0;
    // A lone burn of 3 brings the total from 3 to 0 at its first tick and to -3 at its second, so
    // it ends at or below zero and the flames go out.
    totalTimeLava -= timeEffect;
    target->TakeDamage(damage, false);
    // The host's OnDisable has hidden the flames by now, so there is nothing left to do here.
    if (!host->IsActive()) co_return;  // broken by that tick
  }
  // Time added by another burn keeps the flames showing.
  if (totalTimeLava > 0) co_return;
  totalTimeLava = 0;
  Hide();
}

void LavaBurn::Hide() const {
  if (lavaEffectObj) lavaEffectObj->SetActive(false);
}

void BossObstacle::Validate(Validator& validator) const {
  validator.Require(!IsActiveSelf(), "an obstacle starts switched off, and its boss brings it in");
  validator.Require(durability > 0, "durability must be above 0");
  for (const auto& name : {spawnAnim, flyAnim}) {
    validator.Require(skeletonAnimation->data->HasAnimation(name), fmt::format("its skeleton has no \"{}\"", name));
  }
}

void BossObstacle::OnCreate() { skeletonAnimation->onComplete.Add({this, &BossObstacle::OnSpawnComplete}); }

void BossObstacle::Spawn() {
  // Durability above zero means that it is still there, arriving or arrived. Validate keeps the
  // starting value above zero, so a spawned one passes this test only after Despawn has set it
  // back to 0.
  if (currentDurability > 0) return;
  currentDurability = durability;
  SetActive(true);
  m_collider->SetEnabled(false);
  // It may have broken in the middle of a flash, with its colour still reddish.
  skeletonAnimation->color = Color(1);
  skeletonAnimation->SetAnimation(0, spawnAnim, /*loop=*/false);
}

void BossObstacle::OnSpawnComplete(Ref<TrackEntry> entry) {
  // The skeleton reports other animations here as well; only the end of the arrival opens it to
  // hits.
  if (entry->name != spawnAnim) return;
  m_collider->SetEnabled(true);
  skeletonAnimation->SetAnimation(0, flyAnim, /*loop=*/true);
}

void BossObstacle::TakeDamage(float dame, bool) {
  // A broken one ignores further hits, so its effect isn't spawned twice. From 15, two hits of 10
  // leave 5 and then -5, and the second breaks it.
  if (currentDurability <= 0) return;
  if ((currentDurability -= dame) <= 0) return Despawn();
  // Hits during a flash period still count as damage; only the flash is left out.
  if (showEffect) return;
  showEffect = true;
  hurtTweener = FlashRed(skeletonAnimation, hurtTweener);
  Start(HurtPeriod());
}

Routine BossObstacle::HurtPeriod() {
  co_await Seconds(delayEffectHurt);
  showEffect = false;
}

void BossObstacle::Despawn() {
  currentDurability = 0;
  EffectController::SpawnEffect(prefabPtcDestroy, Position());
  m_collider->SetEnabled(false);
  // Lets the first hit after its return flash again.
  showEffect = false;
  SetActive(false);
}

void BossObstacle::TakeDamageLava(float damage, float perSeconds, float timeEffect) {
  lava.Take(*this, *this, damage, perSeconds, timeEffect);
}

// Covers an obstacle that is active from the start and never went through Spawn.
void SimpleBossObstacle::OnFirstFrame() { currentDurability = durability; }

// Follows the frame: it goes once it has left the view.
void SimpleBossObstacle::OnUpdate() {
  Bounds view = Camera::View(), body = m_renderer->WorldBounds();
  // The whole picture has to be past the margin. With the view's right edge at 5 and an offsetCull
  // of 1.5, it goes once its left edge is beyond 6.5.
  bool isGone = body.max.x < view.min.x - offsetCull || body.min.x > view.max.x + offsetCull ||
                body.min.y > view.max.y + offsetCull || body.max.y < view.min.y - offsetCull;
  if (isGone) Despawn(/*force=*/true);
}

void SimpleBossObstacle::Spawn() {
  if (IsActiveSelf()) return;
  currentDurability = durability;
  SetActive(true);
}

void SimpleBossObstacle::Despawn(bool force) {
  if (!force) EffectController::SpawnEffect(prefabPtcDestroy, Position());
  SetActive(false);
}

void SimpleBossObstacle::TakeDamage(float dame, bool) {
  if (!IsActive()) return;
  if ((currentDurability -= dame) <= 0) Despawn(/*force=*/false);
  // The cooldown spaces out the flashes, not the damage, which is already taken off above.
  if (hurtCooldown > 0) return;
  hurtCooldown = delayEffectHurt;
  Start(CountDown(hurtCooldown));
  Flash();
}

void SimpleBossObstacle::Flash() { hurtTweener = FlashRed(m_renderer, hurtTweener); }

void SimpleBossObstacle::TakeDamageLava(float damage, float perSeconds, float timeEffect) {
  lava.Take(*this, *this, damage, perSeconds, timeEffect);
}

void SimpleBossObstacle::OnDisable() {
  // This cuts burns off before they reach their own Hide, so the flames are hidden here.
  StopRoutines();
  lava.Hide();
}

void BossObstacleProtectState::Validate(Validator& validator) const {
  BossCustomShootStateA::Validate(validator);
  validator.Require(!listObstacle.empty(), "it needs an obstacle to bring in");
}

void BossObstacleProtectState::OnEnter() {
  BossCustomShootStateA::OnEnter();
  disposable = Run(SpawnObstacles());
}

Routine BossObstacleProtectState::SpawnObstacles() {
  for (Ref obstacle : listObstacle) {
    // The wait comes first, so the first obstacle appears 0.2 s after the state is entered and the
    // third at 0.6 s. One that is still there keeps its turn, though its Spawn does nothing.
    co_await Seconds(0.2f);
    obstacle->Spawn();
  }
}
