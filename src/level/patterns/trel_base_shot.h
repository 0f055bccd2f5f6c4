#pragma once

#include "level/patterns/trel_bullet.h"

class TrelShotCtrl;

/// A pattern of bullets, fired whole by each `Shot`. Times are seconds and speeds are units a second.
class TrelBaseShot : public Component {
 public:
  Optional<Template> _BulletPrefab;
  bool _ChangeBulletSprite = false;
  Optional<Sprite> _BulletSprite;
  int _BulletNum = 10;
  float _BulletDelay = 0.1f;
  float _BulletSpeed = 2;
  float _AccelerationSpeed = 0;
  float _AccelerationTurn = 0;  // degrees a second
  bool _UsePauseAndResume = false;
  float _PauseTime = 0, _ResumeTime = 0;  // after firing
  bool _InitialPooling = false;           // fills the pool with one shot's bullets beforehand
  bool _UseAutoRelease = false;
  float _AutoReleaseTime = 10;
  float _Damage = 0;  // of bullets that deal it themselves
  float m_betweenDelay = 0.1f;
  bool isBulletPlayer = false;
  bool canPlaySound = false;
  Optional<AudioClip> audioShoot;
  Optional<Animator> anim;           // gets the trigger "Shoot"
  Optional<Node> _CallbackReceiver;  // is sent `_CallbackMethod` when a shot finishes
  std::string _CallbackMethod;
  Event<> m_shotFiredCallbackEvents;

  Action onShotBullet;  // some patterns call it before each bullet
  bool _Shooting = false;

  virtual void Shot() = 0;
  /// Only a stream heeds it; see `CancelShot`.
  virtual void StopShoot() {}
  /// Fires no more of a running shot, whatever the pattern.
  void CancelShot();
  /// Reports the end and allows the next `Shot`. It does not stop a running one.
  void FinishedShot();
  void FiredShot() { m_shotFiredCallbackEvents(); }
  void PlayAnimation();

  // For the shots of the player's side.
  virtual void Init(Ref<SceneObject> character, bool isLobby) {}
  virtual void InitLate(float damage, float speedBullet, float speedAttack);

  /// The one that fired it last, or else the nearest upwards; may be none.
  Ref<TrelShotCtrl> ShotCtrl();
  void SetShotCtrl(Ref<TrelShotCtrl> controller) { _ShotCtrl = controller; }

  /// None without `_BulletPrefab`.
  Ref<TrelBullet> GetBullet(Vec3 position, Quat rotation);
  void ShotBullet(Ref<TrelBullet> bullet, float speed, float angle, const Steering& steering = {},
                  bool isBulletPlayer = false);
  void AutoReleaseBulletGameObject(Ref<TrelBullet> bullet);

  void OnCreate() override;
  void OnDisable() override { _Shooting = false; }
  void Validate(Validator& validator) const override;

 protected:
  /// What keeps it from firing, or null. The content check reports it.
  virtual const char* Problem() const { return nullptr; }
  /// `message` unless it has a number of bullets, a speed and the rest; then the `PrefabProblem`.
  const char* BulletProblem(bool restIsSet = true,
                            const char* message = "Cannot shot because BulletNum or BulletSpeed is not set.") const;
  const char* PrefabProblem() const;
  /// Whether a refused shot says why in the log; the others refuse in silence.
  virtual bool LogsProblem() const { return false; }
  /// Takes a bullet where the shot is, launches it and starts its auto release. None when there is no bullet.
  Ref<TrelBullet> Fire(float speed, float angle, const Steering& steering = {});
  /// The same from elsewhere.
  Ref<TrelBullet> FireFrom(Vec3 position, float speed, float angle, const Steering& steering = {});
  AXIS AxisMove();

 private:
  Ref<TrelShotCtrl> _ShotCtrl;
};

/// A pattern that takes time. `Shot` does nothing while one is running.
class TrelTimedShot : public TrelBaseShot {
 public:
  void Shot() override { Start(Run()); }

 protected:
  virtual Routine Pattern() = 0;

 private:
  Routine Run();
};
