// The bomb, max power and slow motion.
#include "coop/coop_data.h"
#include "coop/coop_rpc.h"
#include "core/audio/music_manager.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_config.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_play_view.h"
#include "level/waves/enemies_contain.h"
#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"
#include "rewards/vip/vip_controller.h"

namespace {

// Switching the node off first makes a blast that is still showing start over.
void SetOff(Ref<Node> blast) {
  blast->SetActive(false);
  blast->SetActive(true);
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_shipBomb);
}

}  // namespace

// Equipped bombs go before the default ones: 2 default and 1 equipped become 2 and 0, then 1 and
// 0. The check for a bomb left keeps the counts from falling below zero.
void GameplayController::OnClickBombActive() {
  if (NumBombUse() <= 0) return;
  --(numBombEquip > 0 ? numBombEquip : numBombDefaut);
  view->ShowBombCount(numBombDefaut, numBombEquip);
  view->ShowBombReady(false);
  view->bomb_UI_Button->SetActive(false);  // the blast brings it back
  SetOff(bombObject);
  KillAllEnemyBullet();
  if (Ref rpc = COOPRPC::Instance; rpc && PellwickDataManager::isDualPlayer) rpc->OnPlayerActiveBoom();
}

// The partner's bomb costs this player nothing and leaves the button alone. Nothing is sent back
// either, or the two phones would keep setting each other off.
void GameplayController::ActiveBoomClone() {
  SetOff(bombObject);
  KillAllEnemyBullet();
}

// Reaches 10 units around the centre of the world and takes only colliders on the enemy bullet
// layer. Bullets go back to the pool, ready to be fired again.
void GameplayController::KillAllEnemyBullet() {
  for (Ref<Collider> bullet : Physics::OverlapCircle({0, 0}, 10, layerEnemyBullet))
    SimplePool::Despawn(bullet->GetNode());
}

// The button is shown in either case, greyed out when it can't be used, which also undoes the
// hiding done by a blast.
bool GameplayController::ActiveBombButton(bool active) {
  // A blast that ends while the ship is down must not arm the button.
  bool usable = active && !isPlayerDead && NumBombUse() > 0;
  view->bomb_UI_Button->SetActive(true);
  view->bomb_UI_Button->interactable = usable;
  view->ShowBombReady(usable);
  return usable;
}

// Fills the default bomb first. With 0 default and 0 equipped it gives 1 and 0; with 2 and 0 it
// gives 2 and 1. An equipped bomb still in hand means no gift.
void GameplayController::AddBoomWhenRespawn() {
  if (VipController::NumBoomAddWhenRespawn.Get() <= 0 || numBombEquip > 0) return;
  (numBombDefaut <= 0 ? numBombDefaut : numBombEquip) = 1;
  view->ShowBombCount(numBombDefaut, numBombEquip);
  ActiveBombButton(true);
}

// `isPowing` is set before `ApplyFireRate`, which reads it. The old countdown is stopped first, so
// a second pickup gets its full time and isn't cut short by the first. `InitStart` calls this
// before the ship container is set up, hence the check for a ship.
void GameplayController::ActiveMaxPower(bool isActive) {
  isPowing = isActive;
  COOPData::SetShipMaxPower(isActive);
  maxPower_.Stop();
  wingAnim->SetActive(isActive);
  view->ShowMaxPower(isActive);
  ApplyFireRate();

  Ref ship = playerContainer->GetCurrentMainCharacter();
  if (!ship) return;
  if (isActive) {
    ship->Upgrade(ship->MaxPower, true, false);
    ShowWings();
    maxPower_ = Start(RunMaxPower());
  } else {
    view->ShowWeaponLevel(ship->Upgrade(weaponLevel, false, false));
  }
}

// With 2 extra seconds from VIP the power lasts 7: 5.5 with slow wings, then 1.5 with fast ones.
Routine GameplayController::RunMaxPower() {
  constexpr float kWarningSeconds = 1.5f;  // the wings beat faster before it ends
  wingAnim->speed = 0.5f;
  co_await Seconds(GameplayConfig::MAX_POWER_TIME + VipController::IncreeRageTime.Get() - kWarningSeconds);
  wingAnim->speed = 1;
  co_await Seconds(kWarningSeconds);
  ActiveMaxPower(false);
}

void GameplayController::ShowWings() {
  Ref wings = playerContainer->GetCurrentWingSprite();
  wingAnim_sr->sprite = wings ? wings : wingAnim_default;
}

void GameplayController::SetPercentIncreeASSquad(float percent) {
  percentIncreeASSquad_ = percent;
  ApplyFireRate();
}

// Must run after a change of either `isPowing` or the squad's percentage, as it works out the rate
// from both. A squad bonus of 20 multiplies the base rate by 1.2.
void GameplayController::ApplyFireRate() const {
  Context::firerate =
      (isPowing ? Context::FIRERATE_INACTION : Context::FIRERATE_NORMAL) * (1 + percentIncreeASSquad_ / 100);
}

// Five seconds of game time at half speed last ten on the player's clock. If slow motion runs its
// full length, the button is ready again after 35: those ten, then the other 25 at normal speed. A
// time scale of 0 is refused, since setting it to 0.5 would set a halted game moving.
void GameplayController::OnClickSlowMotionActive() {
  constexpr float kSeconds = 5, kCooldown = 30;  // of game time, which it halves
  if (slowMotion_.IsRunning() || Time::Now() < timeSlowMotion_ || Time::Scale() == 0) return;

  view->txtTutSlowMotion->SetActive(true);  // it plays once and stays faded out
  timeSlowMotion_ = Time::Now() + kCooldown;
  view->slowMotion_UI_ResetTime->fill = 1;
  view->slowMotion_UI_ResetTime->TweenFill(0, kCooldown).SetEase(Ease::Linear);
  view->slowMotionTint->TweenAlpha(1, 0.3f).RealTime();
  MusicManager::Instance()->PlayOneShot(slowMotionSound);

  lstEnemyTarget_ = enemiesContain->GetListEnemyActive();
  std::erase_if(lstEnemyTarget_, [](Ref<BaseCharacter> enemy) { return !enemy || !enemy->IsActive(); });
  Helper::DisruptiveList(lstEnemyTarget_);
  // The upper bound is left out, so one to three enemies are marked. `min` keeps the resize from
  // growing a shorter list with empty entries.
  lstEnemyTarget_.resize(std::min<size_t>(lstEnemyTarget_.size(), Random::Range(1, 4)));
  for (Ref<BaseCharacter> enemy : lstEnemyTarget_) enemy->TargetObject();

  Time::SetScale(0.5f);
  slowMotion_ = After(Seconds(kSeconds), {this, &GameplayController::EndSlowMotion});
}

// Only the death of the last marked enemy counts. It ends slow motion early and sets off a blast
// where that enemy fell; if time runs out first, there is no blast.
void GameplayController::CompleteSlowMotion(Ref<BaseCharacter> target) {
  if (std::erase(lstEnemyTarget_, target) == 0 || !lstEnemyTarget_.empty()) return;
  EndSlowMotion();
  slowMotionObject->SetPosition(target->Position());
  SetOff(slowMotionObject);
}

void GameplayController::ActiveSlowMotion(bool isActive) {
  if (!isActive) EndSlowMotion();
  view->slowMotion_UI_Button->SetActive(isActive);
}

// Callers may use this at any time. Without the first check it would set the time scale to 1 even
// when slow motion wasn't running, and wake a halted game.
void GameplayController::EndSlowMotion() {
  if (!slowMotion_.IsRunning()) return;
  slowMotion_.Stop();
  // The member is emptied before the loop, so nothing that `HideTarget` sets off finds the old
  // targets. Marked enemies may be gone by now, hence the null check.
  for (Ref<BaseCharacter> enemy : std::exchange(lstEnemyTarget_, {})) {
    if (enemy) enemy->HideTarget();
  }
  view->slowMotionTint->TweenAlpha(0, 0.3f).RealTime();
  Time::SetScale(1);
}
