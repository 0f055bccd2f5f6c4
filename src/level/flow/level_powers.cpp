// The bomb, max power and slow motion.
#include "level/flow/level_powers.h"
#include "core/audio/music_manager.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "data/pellwick_data_manager.h"
#include "level/characters/player_ships.h"
#include "level/flow/gameplay_config.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_play_view.h"
#include "level/partner/coop_data.h"
#include "level/partner/partner_link.h"
#include "level/waves/enemies_contain.h"
#include "rewards/vip/vip_controller.h"

namespace {

void SetOff(Ref<Node> blast) {
  // Switching it off first makes the next call a real change even if the last blast is still
  // active.
  blast->SetActive(false);
  blast->SetActive(true);
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_shipBomb);
}

}  // namespace

void LevelPowers::SetOffBomb() {
  GameplayController& level = level_;
  if (level.NumBombUse() <= 0) return;
  // Equipped bombs are spent first: with 2 equipped and 1 default, this leaves 1 and 1.
  --(level.numBombEquip > 0 ? level.numBombEquip : level.numBombDefaut);
  level.view->ShowBombCount(level.numBombDefaut, level.numBombEquip);
  level.view->ShowBombReady(false);
  level.view->bomb_UI_Button->SetActive(false);  // the blast brings it back
  SetOff(level.bombObject);
  KillAllEnemyBullet();
  // Only a bomb spent here is reported; `SetOffPartnerBomb` reports nothing, so a blast is not
  // echoed back.
  if (Ref link = PartnerLink::current; link && PellwickDataManager::isDualPlayer) link->OnPlayerActiveBoom();
}

void LevelPowers::SetOffPartnerBomb() {
  SetOff(level_.bombObject);
  KillAllEnemyBullet();
}

void LevelPowers::KillAllEnemyBullet() const {
  for (Ref<Collider> bullet : Physics::OverlapCircle({0, 0}, 10, level_.layerEnemyBullet))
    SimplePool::Despawn(bullet->GetNode());
}

bool LevelPowers::ArmBomb(bool active) {
  // A blast that ends while the ship is down must not arm the button.
  bool usable = active && !level_.isPlayerDead && level_.NumBombUse() > 0;
  // The button comes back even when no bomb can be used, but then it cannot be pressed.
  Ref<GamePlayView> view = level_.view;
  view->bomb_UI_Button->SetActive(true);
  view->bomb_UI_Button->interactable = usable;
  view->ShowBombReady(usable);
  return usable;
}

void LevelPowers::AddBombOnRespawn() {
  GameplayController& level = level_;
  // The bomb fills whichever count is free: with 0 default it becomes the default one, with 2
  // default it becomes an equipped one.
  if (VipController::NumBoomAddWhenRespawn.Get() <= 0 || level.numBombEquip > 0) return;
  (level.numBombDefaut <= 0 ? level.numBombDefaut : level.numBombEquip) = 1;
  level.view->ShowBombCount(level.numBombDefaut, level.numBombEquip);
  ArmBomb(true);
}

void LevelPowers::MaxPower(bool isActive) {
  level_.isPowing = isActive;
  COOPData::SetShipMaxPower(isActive);
  // A new start drops the countdown still running, which would otherwise end the fresh max power
  // too early.
  maxPower_.Stop();
  level_.wingAnim->SetActive(isActive);
  level_.view->ShowMaxPower(isActive);
  // This reads `isPowing`, so it must come after the flag is set.
  ApplyFireRate();

  Ref ship = PlayerShips::Player->CurrentShip();
  if (!ship) return;
  if (isActive) {
    ship->Upgrade(ship->MaxPowerLevel(), true, false);
    ShowWings();
    maxPower_ = level_.Start(RunMaxPower());
  } else {
    level_.view->ShowWeaponLevel(ship->Upgrade(level_.weaponLevel, false, false));
  }
}

Routine LevelPowers::RunMaxPower() {
  constexpr float kWarningSeconds = 1.5f;  // the wings beat faster before it ends
  Ref<Animator> wings = level_.wingAnim;
  wings->speed = 0.5f;
  // The warning is taken out of the total, not added: a total of 10 seconds would run 8.5 slow and
  // 1.5 fast.
  co_await Seconds(GameplayConfig::MAX_POWER_TIME + VipController::IncreeRageTime.Get() - kWarningSeconds);
  wings->speed = 1;
  co_await Seconds(kWarningSeconds);
  MaxPower(false);
}

void LevelPowers::ShowWings() {
  Ref wings = PlayerShips::Player->GetCurrentWingSprite();
  level_.wingAnim_sr->sprite = wings ? wings : level_.wingAnim_default;
}

void LevelPowers::SetSquadFireRate(float percent) {
  squadFireRate_ = percent;
  ApplyFireRate();
}

void LevelPowers::ApplyFireRate() const {
  // The rate is worked out afresh from the base each time, so repeated calls do not pile up. A
  // squad bonus of 25 multiplies it by 1.25.
  Context::firerate =
      (level_.isPowing ? Context::FIRERATE_INACTION : Context::FIRERATE_NORMAL) * (1 + squadFireRate_ / 100);
}

void LevelPowers::StartSlowMotion() {
  constexpr float kSeconds = 5, kCooldown = 30;  // of game time, which it halves
  // A time scale of 0 is refused because setting it to 0.5 below would set stopped time going
  // again.
  if (slowMotion_.IsRunning() || Time::Now() < timeSlowMotion_ || Time::Scale() == 0) return;

  Ref<GamePlayView> view = level_.view;
  view->txtTutSlowMotion->SetActive(true);  // it plays once and stays faded out
  // The cooldown counts from the start, so 25 of its 30 seconds are left when a full slow motion
  // ends.
  timeSlowMotion_ = Time::Now() + kCooldown;
  view->slowMotion_UI_ResetTime->fill = 1;
  view->slowMotion_UI_ResetTime->TweenFill(0, kCooldown).SetEase(Ease::Linear);
  view->slowMotionTint->TweenAlpha(1, 0.3f).RealTime();
  MusicManager::Instance()->PlayOneShot(level_.slowMotionSound);

  lstEnemyTarget_ = level_.enemiesContain->GetListEnemyActive();
  // Null and inactive entries go before the cut below, so they cannot take the place of an enemy
  // that can still be killed.
  std::erase_if(lstEnemyTarget_, [](Ref<BaseCharacter> enemy) { return !enemy || !enemy->IsActive(); });
  Helper::DisruptiveList(lstEnemyTarget_);
  // The smaller size wins, so the list never grows by null entries: one enemy and a draw of 3 mark
  // just that one.
  lstEnemyTarget_.resize(std::min<size_t>(lstEnemyTarget_.size(), Random::Range(1, 4)));
  for (Ref<BaseCharacter> enemy : lstEnemyTarget_) enemy->TargetObject();

  Time::SetScale(0.5f);
  // Five seconds of game time at half speed last ten real ones, unless the last marked enemy dies
  // sooner.
  slowMotion_ = After(Seconds(kSeconds), {&level_, [this] { EndSlowMotion(); }});
}

void LevelPowers::CompleteSlowMotion(Ref<BaseCharacter> target) {
  // An enemy that was not marked changes nothing. With three marked, the first two deaths only
  // shorten the list and the third sets off the blast.
  if (std::erase(lstEnemyTarget_, target) == 0 || !lstEnemyTarget_.empty()) return;
  EndSlowMotion();
  level_.slowMotionObject->SetPosition(target->Position());
  SetOff(level_.slowMotionObject);
}

void LevelPowers::ShowSlowMotion(bool isActive) {
  if (!isActive) EndSlowMotion();
  level_.view->slowMotion_UI_Button->SetActive(isActive);
}

void LevelPowers::EndSlowMotion() {
  // With no slow motion running the time scale is left alone, so hiding the button cannot undo a
  // scale set elsewhere.
  if (!slowMotion_.IsRunning()) return;
  slowMotion_.Stop();
  // The member list is emptied before the loop, so a `CompleteSlowMotion` called from within it
  // finds no marked enemy and cannot alter what is being walked.
  for (Ref<BaseCharacter> enemy : std::exchange(lstEnemyTarget_, {})) {
    if (enemy) enemy->HideTarget();
  }
  level_.view->slowMotionTint->TweenAlpha(0, 0.3f).RealTime();
  Time::SetScale(1);
}
