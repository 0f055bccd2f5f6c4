/*
 * Runs an enemy's life from loading its record to its return to the pool. LoadData and MultiHP set
 * up its strength, then each hit passes through TakeDamage, which shows the reaction, lowers the
 * health, raises drops and may start a jump. OnDeath handles the rewards and calls OnKill, which
 * removes the enemy. The flag isRemoved ties these together: it is cleared on enabling, set on
 * removal, and makes late hits and repeated deaths do nothing. Shots take a separate route,
 * through a warning that lasts a second.
 */
#include "enemies/base_enemy.h"

#include "core/audio/music_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/enemy_database.h"
#include "data/quests/progress.h"
#include "data/user_profile.h"
#include "level/characters/hit_flash.h"
#include "level/effects/effect_container.h"
#include "level/effects/effect_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/level_test_controller.h"
#include "level/flow/mode_rules.h"
#include "level/patterns/trel_shot_ctrl.h"
#include "level/pickups/item_game_manager.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/player_container.h"

COMPONENT(BaseEnemy, BaseCharacter, ViewObject, readyShootEffect, hitFlash, destroyEffect, ZoneSpriteRender,
          ZoneSprites, data_ske, isEnableJump, curveJumpower, data_myData, lookOnMove, speedMove, rotationSpeed);

namespace {

const ConfigHPLevel& LevelTable() { return *Root().configHP; }

}  // namespace

void BaseEnemy::Validate(Validator& validator) const {
  BaseCharacter::Validate(validator);
  validator.Require(readyShootEffect || !(bulletPrefab || _trelShotCrl),
                    "an armed enemy needs a readyShootEffect, or it fires each shot twice");
  validator.Require(!ZoneSpriteRender || !ZoneSprites.empty(), "ZoneSpriteRender needs ZoneSprites");
}

void BaseEnemy::OnCreate() {
  if (ViewObject) _viewPos = ViewObject->LocalPosition();
}

void BaseEnemy::OnEnable() {
  BaseCharacter::OnEnable();
  isRemoved = false;
}

void BaseEnemy::OnFirstFrame() {
  BaseCharacter::OnFirstFrame();
  isSpawnEffectDead = true;
  ChangeViewByZone();
  if (readyShootEffect) readyShootEffect->SetActive(false);
}

void BaseEnemy::OnUpdate() {
  BaseCharacter::OnUpdate();
  if (lookOnMove && ViewObject && ViewObject->Rotation() != targetRotation) {
    ViewObject->SetRotation(Slerp(ViewObject->Rotation(), targetRotation, Clamp01(rotationSpeed)));
  }
}

void BaseEnemy::OnDisable() {
  BaseCharacter::OnDisable();
  pathMoveTweener.Kill();
  itemDropConfig.isActive = false;
  IsChasingPlayer = false;
  isRemoved = true;
}

void BaseEnemy::LoadData(Ref<EnemyDatabase> data, float bulletSpeed) {
  data_myData = data;
  HP = data->HP;
  ID = data->ID;
  lookOnMove = data->LookOnMove;
  isCanMove = true;
  isCheckFollow = false;
  myMoveParent = nullptr;  // or the formation of its last life would count its death

  m_bulletSpeed = data->bulletSpeed * bulletSpeed;
  if (Ref level = GameplayController::Instance) m_bulletSpeed = level->Rules().EnemyBulletSpeed(m_bulletSpeed);
  if (!_trelShotCrl) return;
  // The level's bonus goes on top of the scaled speed and is not kept in m_bulletSpeed: a scaled
  // speed of 10 with a bonus of 1 gives pattern bullets 11. The pattern must have at least one
  // shot, or at(0) throws.
  _trelShotCrl->_ShotList.at(0)._ShotObj->_BulletSpeed = m_bulletSpeed + LevelTable().BulletSpeed(Wallet().LevelChoose);
}

// Hit points given by the mode's rules replace the whole calculation, multi included. Otherwise
// the factors multiply: a record of 100 with a level factor of 1.5 and a mode of 2 gives 300, an
// override of 2 makes it 600, and a rest share of 0.5 brings it back to 300. It starts from the
// record each time, so repeated calls do not compound.
void BaseEnemy::MultiHP(bool isOverrideHP, float multi) {
  Ref level = GameplayController::Instance;
  if (std::optional<float> hp = level ? level->Rules().EnemyHitPoints() : std::nullopt) {
    HP = *hp;
  } else {
    HP = data_myData->HP * LevelTable().HealthFactor(Wallet().LevelChoose) * Wallet().ModeChoose();
    if (isOverrideHP) HP *= multi;
    if (level) HP *= level->GetPercentRestLevel();
  }
  SetHitPoints(HP);
}

void BaseEnemy::SetHPEnemySpecial(float hp) { SetHitPoints(HP * hp * Wallet().ModeChoose()); }

void BaseEnemy::SetHitPoints(float hp) {
  currentHP = MaxHP = hp;
  if (hpBarValue) hpBarValue->SetLocalScale(1);
}

void BaseEnemy::ResetEnemy() {
  MySequence.Kill();
  KillTweens(GetNode());
}

void BaseEnemy::ChangeViewByZone() {
  if (!ZoneSpriteRender) return;
  GameUtils::currentZone = std::max(GameUtils::currentZone, 1);
  // Zones count from 1 and the sprites from 0, and zones past the end share the last picture: with
  // three sprites, zone 5 gives min(5, 3) - 1 = 2. The line above also raises the shared zone
  // number itself to 1.
  ZoneSpriteRender->sprite = ZoneSprites.at(std::min<size_t>(GameUtils::currentZone, ZoneSprites.size()) - 1);
}

void BaseEnemy::TakeDamage(float dame, bool directDam) {
  if (isRemoved) return;
  // The reaction runs before the base class takes the damage off, so its health test sees what the
  // enemy had before this hit.
  if (canTakeDamage) ReactToHit(dame);
  BaseCharacter::TakeDamage(dame, directDam);
  if (Ref test = LevelTestController::Instance; test && test->isTestDPS) {
    IsAlive() ? test->StartDebugTime() : test->DoneDebugTime();
  }
  CheckItemDrop();

  // With hpJump at 0.3 and 200 hit points, the first hit that leaves 60 or fewer starts the jump.
  // isJumped then blocks another until OnDeath clears it.
  if (isEnableJump && isCanJump && !isJumped && currentHP / MaxHP <= hpJump) {
    isJumped = true;
    ChasePlayer(0, 0, 4, /*jumpOnStartMove=*/true, Ease::Linear);
  }
}

void BaseEnemy::ReactToHit(float dame) {
  constexpr int kMostRecoils = 3;
  // The exchange takes the level's flag as it reads it, so one hit uses up the waiting power item
  // and later hits drop none until the flag is set again.
  if (Ref level = GameplayController::Instance; level && std::exchange(level->isHasPow, false)) {
    level->itemGameManager->DropMaxPowerItem(Position());
  }
  EventDispatcher::PostEvent(EventID::TAKE_DAMAGE_ENEMY, dame);
  if (hitFlash) hitFlash->Flash();
  if (currentHP > 1 && ViewObject && _damTakeCount < kMostRecoils) {
    ++_damTakeCount;
    // Going back to rest first keeps a quick second hit from punching out of a half-finished
    // recoil and leaving the picture off centre.
    RestoreView();
    ViewObject->TweenPunch(Pose::LocalPosition, ToLocal(Position() + Vec3(0, 0.1f, 0)), 0.2f, /*vibrato=*/1);
  }
}

void BaseEnemy::RestoreView() {
  KillTweens(ViewObject);
  ViewObject->SetLocalPosition(_viewPos);
}

void BaseEnemy::FlyBack() {
  if (!ViewObject || ViewObject->LocalPosition() == _viewPos) return;
  KillTweens(ViewObject);
  ViewObject->TweenLocalMove(_viewPos, 0.2f).OnComplete({this, [this] { _damTakeCount = 0; }});
}

void BaseEnemy::CheckItemDrop() {
  for (ItemDropInGame item : itemDropConfig.GetSpawnItem(currentHP / HP)) {
    GameUtils::RaiseMessage(GameEvent::SpawnItem{.type = static_cast<int>(item), .pos = Position()});
  }
}

bool BaseEnemy::isDropMaxPowerItem() { return myMoveParent && myMoveParent->CheckDropMaxItem(); }

void BaseEnemy::SetDropMaxPowerItem(bool drops) {
  if (myMoveParent) myMoveParent->dropMaxPowerItem = drops;
}

void BaseEnemy::OnDeath() {
  if (isRemoved) return;
  isCanJump = isJumped = false;
  _damTakeCount = 0;
  // The node may be used again from the pool, so the picture must not carry a recoil into its next
  // life.
  if (ViewObject) RestoreView();
  if (isSlowMotion) GameplayController::Instance->CompleteSlowMotion(this);
  CheckItemDrop();
  canTakeDamage = false;
  // OnKill sets isRemoved itself. Setting it earlier here would make OnKill return at once, and
  // the enemy would never be retired.
  OnKill();
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.enemy = this, .ID = ID, .score = score, .pos = Position()});
  ResetEnemy();
}

// Can also be called without OnDeath, and then removes the enemy with no death message. The
// formation is told and the explosion placed before the node is retired.
void BaseEnemy::OnKill() {
  if (std::exchange(isRemoved, true)) return;
  if (myMoveParent) myMoveParent->OnEnemyDead(this);
  // Clearing isSpawnEffectDead beforehand gives one death without an explosion; the exchange turns
  // explosions back on for the next.
  if (std::exchange(isSpawnEffectDead, true)) ShowDestruction();
  PlaySound(Sound_OnDead ? Ref(Sound_OnDead) : MusicDatabase::Instance()->Au_NormalEnemy());
  GameUtils::RaiseProgress(Progress::QuestEnum::KillEnemy, 1);
  if (EnemiesContain::Instance) {
    EnemiesContain::Instance->Retire(this);
  } else {
    SimplePool::Despawn(this);
  }
}

void BaseEnemy::ShowDestruction() {
  Template explosion = destroyEffect;
  // The enemy's own explosion wins over the level's common one. DeadEffect comes on top, in
  // roughly one death out of ten.
  if (!explosion && EffectContainer::Instance) explosion = EffectContainer::Instance->EnemyDestroyEffectPrefab;
  if (explosion) EffectController::SpawnEffect(explosion, Position());
  if (DeadEffect && Random::Range(0, 100) < 10) EffectController::SpawnEffect(DeadEffect, Position());
}

void BaseEnemy::PlaySound(Ref<AudioClip> clip) { EnemiesContain::PlaySound(clip); }

void BaseEnemy::ShootWithEffect() {
  if (!Camera::View().Contains(Position())) return;
  if (!readyShootEffect) ShootAtShip();
  // A call made while a warning is still running starts no second one, so warned shots never
  // overlap.
  if (!warnedShot_.IsRunning()) warnedShot_ = Start(WarnAndShoot());
}

Routine BaseEnemy::WarnAndShoot() {
  if (readyShootEffect) readyShootEffect->SetActive(true);
  co_await Seconds(1);
  if (readyShootEffect) readyShootEffect->SetActive(false);
  // The player is looked up only after the wait, so if the container has gone by then there is no
  // shot.
  ShootAtShip();
}

void BaseEnemy::ShootAtShip() {
  if (!PlayerContainer::Instance) return;
  if (canShoot && Sound_shoot) PlaySound(Sound_shoot);
  Shoot(PlayerContainer::Instance);
}

void BaseEnemy::Shoot(float timeDelay, float timeUpdateShot, int maxBullet) {
  if (maxBullet != 0) Start(ShootPeriodically(timeDelay, timeUpdateShot));
}

Routine BaseEnemy::ShootPeriodically(float timeDelay, float timeUpdateShot) {
  co_await Seconds(timeDelay);
  while (true) {
    // The interval is waited before the first shot too: a delay of 2 and an interval of 3 give the
    // first warning at 5 s and its bullet at 6 s. The loop has no end of its own.
    co_await Seconds(timeUpdateShot);
    ShootWithEffect();
  }
}
