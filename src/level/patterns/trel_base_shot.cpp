/*
 * Gives shot patterns their common way to fire. GetBullet takes a bullet from the pool, ShotBullet
 * gives it its flight values and AutoReleaseBulletGameObject its end time; Fire and FireFrom run
 * the three in that order. TrelTimedShot::Run wraps a pattern that takes time: it checks the
 * settings, raises _Shooting, waits for Pattern and ends in FinishedShot, which calls the receiver
 * back and lowers the flag.
 */
#include "level/patterns/trel_base_shot.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/bullets/base_bullet.h"
#include "level/bullets/bullet_container.h"
#include "level/patterns/trel_shot_ctrl.h"

COMPONENT(TrelBaseShot, Component, _BulletPrefab, _ChangeBulletSprite, _BulletSprite, _BulletNum, _BulletDelay,
          _BulletSpeed, _AccelerationSpeed, _AccelerationTurn, _UsePauseAndResume, _PauseTime, _ResumeTime,
          _InitialPooling, _UseAutoRelease, _AutoReleaseTime, _Damage, m_betweenDelay, isBulletPlayer, canPlaySound,
          audioShoot, anim, _CallbackReceiver, _CallbackMethod, m_shotFiredCallbackEvents);
OPERATIONS(TrelBaseShot, Shot);
COMPONENT(TrelTimedShot, TrelBaseShot);

void TrelBaseShot::Validate(Validator& validator) const {
  if (const char* problem = Problem()) validator.Require(false, problem);
  validator.Require(!_ChangeBulletSprite || _BulletSprite, "_ChangeBulletSprite needs _BulletSprite");
  Ref look = _BulletPrefab ? _BulletPrefab->Get<BaseBullet>() : nullptr;
  // A prefab without a BaseBullet has no such settings to check and passes.
  bool endsByItself = !look || look->KillWhenOut || look->AutoKillOnTime;
  validator.Require(endsByItself || (_UseAutoRelease && _AutoReleaseTime >= 0),
                    "its bullets do not end off screen, so they need _UseAutoRelease");
}

// The caller passes in restIsSet the outcome of its own checks; its message comes before a missing
// prefab.
const char* TrelBaseShot::BulletProblem(bool restIsSet, const char* message) const {
  if (_BulletNum < 1 || _BulletSpeed <= 0 || !restIsSet) return message;
  return PrefabProblem();
}

const char* TrelBaseShot::PrefabProblem() const {
  return _BulletPrefab ? nullptr : "Cannot generate a bullet because BulletPrefab is not set.";
}

void TrelBaseShot::OnCreate() {
  if (!_InitialPooling || !_BulletPrefab) return;
  std::vector<Ref<TrelBullet>> bullets;
  for (int i = 0; i < _BulletNum; ++i) bullets.push_back(GetBullet(Vec3(0), kNoRotation));
  // Given back only once all are out. Returned one by one, the same bullet would be handed out
  // each time, and a _BulletNum of 3 would warm the pool with one.
  for (Ref<TrelBullet> bullet : bullets) SimplePool::Despawn(bullet);
}

void TrelBaseShot::InitLate(float damage, float speedBullet, float speedAttack) {
  _Damage = damage;
  _BulletSpeed = speedBullet;
  m_betweenDelay = speedAttack;
}

Ref<TrelShotCtrl> TrelBaseShot::ShotCtrl() {
  // Looked up once and kept; while no parent has a controller, each call searches again.
  if (!_ShotCtrl) _ShotCtrl = GetInParents<TrelShotCtrl>();
  return _ShotCtrl;
}

AXIS TrelBaseShot::AxisMove() {
  Ref controller = ShotCtrl();
  return controller ? controller->_AxisMove : AXIS::X_AND_Y;
}

void TrelBaseShot::PlayAnimation() {
  if (anim) anim->SetTrigger("Shoot");
}

Ref<TrelBullet> TrelBaseShot::GetBullet(Vec3 position, Quat rotation) {
  if (!_BulletPrefab) return nullptr;
  Ref bullet = BulletContainer::Spawn(_BulletPrefab, position, rotation)->GetOrAddComponent<TrelBullet>();
  // A pooled bullet may still wear the sprite of an earlier shot, so it is reset when this one
  // sets none.
  if (Ref look = bullet->baseBullet()) _ChangeBulletSprite ? look->SetSprite(_BulletSprite) : look->ResetSprite();
  return bullet;
}

// Called for each bullet, so a volley of 12 asks for the sound 12 times. The parameter
// isBulletPlayer hides the field of that name.
void TrelBaseShot::ShotBullet(Ref<TrelBullet> bullet, float speed, float angle, const Steering& steering,
                              bool isBulletPlayer) {
  if (!bullet) return;
  if (canPlaySound && audioShoot) MusicManager::Instance()->PlayOneShot(audioShoot);
  // A negative pause time turns pausing off, and both times go out as 0.
  bool pauses = _UsePauseAndResume && _PauseTime >= 0;
  bullet->Shot({.speed = speed,
                .angle = angle,
                .accelSpeed = _AccelerationSpeed,
                .accelTurn = _AccelerationTurn,
                .pauseTime = pauses ? _PauseTime : 0,
                .resumeTime = pauses ? _ResumeTime : 0,
                .axisMove = AxisMove(),
                .steering = steering},
               isBulletPlayer, _Damage);
}

void TrelBaseShot::AutoReleaseBulletGameObject(Ref<TrelBullet> bullet) {
  if (bullet && _UseAutoRelease && _AutoReleaseTime >= 0) bullet->ReleaseAt(_AutoReleaseTime);
}

Ref<TrelBullet> TrelBaseShot::Fire(float speed, float angle, const Steering& steering) {
  return FireFrom(Position(), speed, angle, steering);
}

Ref<TrelBullet> TrelBaseShot::FireFrom(Vec3 position, float speed, float angle, const Steering& steering) {
  // Without a prefab this is null; the next two calls skip it and the caller gets null back.
  Ref bullet = GetBullet(position, Rotation());
  ShotBullet(bullet, speed, angle, steering);
  AutoReleaseBulletGameObject(bullet);
  return bullet;
}

void TrelBaseShot::CancelShot() {
  StopRoutines();
  // A stopped Run does not reach its own FinishedShot. Without this call _Shooting would stay set
  // and later runs would return at once. The receiver is called back for a cancelled shot too.
  FinishedShot();
}

void TrelBaseShot::FinishedShot() {
  if (_CallbackReceiver && !_CallbackMethod.empty()) _CallbackReceiver->Send(_CallbackMethod);
  _Shooting = false;
}

Routine TrelTimedShot::Run() {
  if (_Shooting) co_return;
  // Checked before _Shooting is raised, so a shot with a problem does not stay marked as busy.
  if (const char* problem = Problem()) {
    if (LogsProblem()) Log::Warning("{}: {}", Path(), problem);
    co_return;
  }
  _Shooting = true;
  co_await Pattern();
  FinishedShot();
}
