#pragma once

#include "platform/engine.h"

class BaseBossController;
class TrelBaseShot;

/// How a pattern gun fires in one attack. Times are seconds; the overrides reach its main pattern only.
struct BossShotConfig {
  float timeBetweenShot = 0;
  float _StartOnAwakeDelay = 1;
  bool overrideSpeed = false;
  float shotSpeed = 0;
  bool overrideBulletNum = false;
  int bulletNum = 0;
  bool overrideBulletDelay = false;
  float bulletDelay = 0;
};

/// A pattern gun: fires its patterns together, volley after volley, until it is stopped.
class BossShotController : public Component {
 public:
  Optional<TrelBaseShot> _baseShot;  // the pattern on its own node, unless set
  std::vector<Ref<TrelBaseShot>> _baseShotMore;
  BossShotConfig _shotConfig;
  Optional<BaseBossController> bossController;
  bool stopBossBeforeShot = true;
  float stopBossTimeA = 1;     // seconds for which the boss is held before a volley
  float stopBossTimeB = 0.5f;  // seconds after a volley, before `timeBetweenShot` counts

  /// None brings back the template's own values.
  void SetConfig(const std::optional<BossShotConfig>& config);
  /// Begins after one second and `_StartOnAwakeDelay`.
  void StartShot() { Start(Init()); }
  /// Begins at once. Does nothing while it is shooting.
  void StartShotRoutine() { Start(ShootVolleys()); }
  /// A volley that has begun goes on.
  void StopShotRoutine();
  void setSprite(Ref<Sprite> sprite);
  void setParentBoss(Ref<BaseBossController> boss) { bossController = boss; }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnDisable() override { StopShotRoutine(); }
  void OnDestroy() override;
  /// The main one first.
  std::vector<Ref<TrelBaseShot>> Patterns() const;
  bool HoldsBoss() const { return bossController && stopBossBeforeShot; }
  void ApplyOverrides() const;
  Routine Init();
  Routine ShootVolleys();

  BossShotConfig _shotConfigCache;
  bool _Shooting = false;
};
