/*
 * Keeps a character's hit points, looks, health bar, shots and status effects. Bullets and burn
 * ticks both go through `TakeDamage`, which updates the look and the bar and calls `OnDeath` when
 * no points are left. Burns and stuns are routines that share totals kept on the character, and
 * `OnDisable` stops them because characters are pooled.
 */
#include "level/characters/base_character.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/base_bullet.h"
#include "level/bullets/bullet_container.h"
#include "level/characters/enemy.h"
#include "level/effects/effect_controller.h"
#include "level/patterns/trel_shot_ctrl.h"

FIELDS(ViewData, hpchange, view);
COMPONENT(BaseCharacter, Component, Sound_OnDead, Sound_shoot, DeadEffect, isSpawnEffectDead, canShoot, canTakeDamage,
          score, HP, ID_DataBase, ID, useSimpleAnimation, spriteAnimations, animationTimeStep, viewData, hpBar,
          hpBarValue, rotationObject, myShotType, bulletPrefab, shootPoint, _trelShotCrl, isCanMove);

void BaseCharacter::Validate(Validator& validator) const {
  validator.Require(!hpBar || hpBarValue, "an hpBar needs its hpBarValue");
  validator.Require(!useSimpleAnimation || (!spriteAnimations.empty() && Get<SpriteRenderer>()),
                    "useSimpleAnimation needs spriteAnimations and a SpriteRenderer on the same node");
}

void BaseCharacter::OnEnable() {
  isSlowMotion = false;
  HideMarks();
}

void BaseCharacter::OnDisable() {
  // Stopped routines never reach their own endings, so the marks are hidden and the totals cleared
  // here.
  StopRoutines();
  HideMarks();
  // A stun cut short must not follow a pooled character into its next life.
  if (totalTimeMindBlow > 0) isCanMove = true;
  totalTimeLava = totalTimeMindBlow = 0;
}

void BaseCharacter::OnFirstFrame() {
  // The points are filled here, so damage taken before the first frame would be overwritten.
  currentHP = MaxHP = HP;
  if (hpBar) {
    hpBar->color = hpBarValue->color = kWhite.WithAlpha(0);
    hpBarValue->SetLocalScale(1);
  }
  myRenderer = Get<SpriteRenderer>();
  if (useSimpleAnimation) {
    myRenderer->sprite = spriteAnimations.at(0);
    aniCountTemp = animationTimeStep;
  }
  ResetViewStages();
}

void BaseCharacter::OnUpdate() {
  if (useSimpleAnimation && (aniCountTemp -= Time::Delta()) <= 0) PlaySimpleAnimation();
}

void BaseCharacter::PlaySimpleAnimation() {
  aniIndex = (aniIndex + 1) % spriteAnimations.size();
  myRenderer->sprite = spriteAnimations[aniIndex];
  // Set anew rather than added to, so a long frame moves on by one picture and drops the excess
  // time.
  aniCountTemp = animationTimeStep;
}

void BaseCharacter::Shoot() {
  if (!MayShoot()) return;
  if (Sound_shoot) PlaySound(Sound_shoot);
  if (myShotType == ShotType::ManualShot) return DoShoot();
  if (_trelShotCrl) _trelShotCrl->ShotAll();
}

void BaseCharacter::Shoot(Ref<SceneObject> target) {
  if (!MayShoot() || !IsActive()) return;
  if (myShotType == ShotType::ManualShot) return DoShoot(target);
  // The pattern is not told of `target`; only a manual shot aims at it.
  if (_trelShotCrl) _trelShotCrl->ShotAll();
}

// Without a target, the shot leads from the character's centre out through its muzzle.
void BaseCharacter::DoShoot() { FireBullet(ShootPoint()->Position() - Position(), nullptr); }

void BaseCharacter::DoShoot(Ref<SceneObject> target) {
  FireBullet(target->Position() - ShootPoint()->Position(), target);
}

void BaseCharacter::FireBullet(Vec3 way, Ref<SceneObject> target) {
  if (!bulletPrefab) return;
  // The way is normalized so that distance does not change the bullet's speed. The prefab must
  // carry a `BaseBullet`, as the result is used unchecked.
  BulletContainer::Spawn(bulletPrefab, ShootPoint()->Position())->Get<BaseBullet>()->Ini(Normalized(way), target);
}

void BaseCharacter::TakeDamage(float dame, bool directDam) {
  // Direct damage gets through even while `canTakeDamage` is off.
  if (!directDam && !canTakeDamage) return;
  currentHP -= dame;
  PassViewStage();
  SetValueHPBar(currentHP);
  if (currentHP <= 0) OnDeath();
}

void BaseCharacter::ResetViewStages() {
  viewStage = 0;
  for (const ViewData& stage : viewData) stage.view->SetActive(false);
  if (!viewData.empty()) viewData[0].view->SetActive(true);
}

// One stage a hit, however hard it is.
void BaseCharacter::PassViewStage() {
  // With thresholds of 60 and 30, a hit from 100 down to 20 moves from stage 0 to 1, and only the
  // next hit moves to 2. The last stage's own threshold is not used.
  if (viewStage + 1 >= viewData.size() || currentHP > viewData[viewStage].hpchange) return;
  viewData[viewStage].view->SetActive(false);
  viewData[++viewStage].view->SetActive(true);
}

void BaseCharacter::SetValueHPBar(float hp) {
  // 30 points of 120 fill 0.25 of the bar. Overkill is held at an empty bar, and a `MaxHP` of 0
  // does not divide.
  if (hpBar) ShowBar(hpBar, hpBarValue, MaxHP > 0 ? std::max(hp, 0.f) / MaxHP : 0);
}

void BaseCharacter::ShowBar(Ref<SpriteRenderer> bar, Ref<SpriteRenderer> fill, float share) {
  bar->SetActive(true);
  fill->SetLocalScale({share, 1, 1});
  for (Ref<SpriteRenderer> part : {bar, fill}) {
    // A fade left from the last hit would go on hiding the bar. After the newest hit it stays for
    // 0.8 seconds and is gone at 1.3.
    KillTweens(part);
    part->color = kWhite;
    part->TweenAlpha(0, 0.5f).Delay(0.8f);
  }
}

void BaseCharacter::OnDeath() {
  // Set first, so that a burn or a stun that comes after death starts no routine.
  isDead = true;
  ShowDeath();
  SimplePool::Despawn(GetNode());
}

void BaseCharacter::ShowDeath() {
  if (DeadEffect) EffectController::SpawnEffect(DeadEffect, Position());
  if (Sound_OnDead) PlaySound(Sound_OnDead);
}

void BaseCharacter::PlaySound(Ref<AudioClip> clip) { MusicManager::Instance()->PlayOneShot(clip); }

void BaseCharacter::TakeDamageLava(float damage, float perSeconds, float timeEffect) {
  totalTimeLava += timeEffect;
  ShowMark(lavaEffectObj, &EffectController::SpawnLavaEffect);
  if (!isDead) Start(Burn(damage, perSeconds, timeEffect));
}

// Burns run side by side. Each of their ticks takes a whole burn off the total that keeps the flames showing.
Routine BaseCharacter::Burn(float damage, float perSeconds, float timeEffect) {
  constexpr float kStep = 0.02f;
  float sinceTick = 0;
  for (float clock = kStep;; clock += kStep) {
    co_await Seconds(kStep);
    // The burn stops a second before `timeEffect`: one of 3 seconds runs for about 2, and one of 1
    // second ends before any tick.
    if (clock >= timeEffect - 1) break;
    if ((sinceTick += Time::Delta()) < perSeconds) continue;
    sinceTick = 0;
    totalTimeLava -= timeEffect;
    // Not direct, so a character that cannot take damage at the moment loses nothing to the tick.
    TakeDamage(damage, false);
  }
  // While other burns still have time in the total, the flames are left to them.
  if (totalTimeLava > 0) co_return;
  totalTimeLava = 0;
  lavaEffectObj->SetActive(false);
}

void BaseCharacter::TakeDamageMindBlow(float timeEffect) {
  totalTimeMindBlow += timeEffect;
  ShowMark(MindBlowEffectObj, &EffectController::SpawnMindBlowEffect);
  // Only an enemy is stunned.
  if (!IsActive() || isDead || !Get<IEnemy>()) return;
  canShoot = false;
  // A stun opens the enemy to damage, even one that was refusing it.
  canTakeDamage = true;
  isCanMove = false;
  PauseTweens(GetNode());
  MySequence.Pause();
  // The clock is set to the whole sum, not to what remains: 3 seconds on top of a running stun of
  // 2 set it to 5.
  stunLeft = totalTimeMindBlow;
  Start(IEEndMindBlow());
}

// Overlapping stuns count the same clock down, and so end together.
Routine BaseCharacter::IEEndMindBlow() {
  while (stunLeft > 0) {
    co_await NextFrame();
    stunLeft -= Time::Delta();
  }
  // With `isCheckFollow` set, what the stun paused stays paused.
  if (!isCheckFollow) {
    PlayTweens(GetNode());
    MySequence.Play();
  }
  canShoot = true;
  isCanMove = true;
  totalTimeMindBlow = 0;
  MindBlowEffectObj->SetActive(false);
}

void BaseCharacter::TargetObject() {
  ShowMark(targetObj, &EffectController::SpawnTarget);
  // The mark and the flag go together; `HideTarget` and `OnEnable` clear both.
  isSlowMotion = true;
}

void BaseCharacter::HideTarget() {
  if (targetObj) targetObj->SetActive(false);
  isSlowMotion = false;
}

void BaseCharacter::ShieldObject(bool isActive) {
  if (isActive) return ShowMark(shieldObj, &EffectController::SpawnShield);
  if (shieldObj) shieldObj->SetActive(false);
}

// `mark` is a reference to the member, so the object made on first use is kept and later only
// switched on. As a child it follows the character.
void BaseCharacter::ShowMark(Ref<Node>& mark, Ref<Node> (*make)()) {
  if (!mark) {
    mark = make();
    mark->SetParent(this);
    mark->SetLocalPosition(Vec3(0));
  }
  mark->SetActive(true);
}

void BaseCharacter::HideMarks() {
  // The shield is not among these; `ShieldObject` switches it.
  for (Ref mark : {lavaEffectObj, MindBlowEffectObj, targetObj}) {
    if (mark) mark->SetActive(false);
  }
}
