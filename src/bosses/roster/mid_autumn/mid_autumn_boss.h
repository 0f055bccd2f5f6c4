// The mid-autumn boss: its picks follow its health and the locks that its lanterns hold. Lantern rockets from the
// bottom of the field, star lanterns that fly in from the sides until they are shot down, and an orange line that
// fires where the ship was.
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/framework/states/base_boss_shoot_state.h"
#include "enemies/guns/custom_shoot_bullet.h"
#include "enemies/guns/plain_guns.h"
#include "level/characters/heath.h"

class AutunmStarGroup;
class OrangeLineAutunm;

class BossMidAutumnFesival : public BaseBossFSM {
 public:
  static constexpr int kStarsOut = 5;  // the attack that the stars lock the picks to

  int countAction = 0, nextFixedAction = 0;
  Owned<BaseBossState> newIdleState, standState;
  std::string nextAppearAnim;
  bool shootingLantern = false;
  Scope disposable, disposableIdle;  // the change of look, and the pause before it picks an attack
  Ref<Node> lanternShoot;
  Ref<AutunmStarGroup> starGroup;
  Ref<OrangeLineAutunm> lineAutunm;
  bool LockRandomBullet = false;      // the stars are out: only attack 5
  bool isLockToShootLantern = false;  // a salvo runs: no attack at all
  bool isSecondPhase = false;

  /// Raised with true when it dies.
  inline static Signal<bool> OnBossDead;

  void CallActionAttack() override;
  using BaseBossFSM::CallActionAttack;
  /// A random pick, and every second call the next of the list walking backwards.
  int GetRandomBullet();
  /// The animation of track 1 for attack `index`.
  void CaculateShooting(int index);
  /// Idles, and picks again 0.4 s later.
  void MoveDefault();
  /// Stands in the middle for its second look, and idles its new way from then on.
  void UpdateNextIdleState();
  void TakeDamage(float dame, bool directDam) override;

 protected:
  void InitState() override;
  void OnBossDeath() override;
  void OnDestroy() override;
  void Validate(Validator& validator) const override;

 private:
  Routine PickLater();
  Routine ChangeLook();
};

/// Goes back to its pool when the mid-autumn boss dies.
class DeactiveObjectCallBack : public Component {
 private:
  void OnFirstFrame() override;
  void OnBossDead(bool dead);
};

/// Lets the star lanterns fly in; they outlive the attack.
class LanternAppear : public BaseBossShootStateA {
 public:
  Ref<AutunmStarGroup> autunmStarGroup;
  Optional<Node> bullet;

 protected:
  void StartAttack() override;
  void StopAttack() override {}
};

/// Starts a salvo of lantern rockets, which outlives the attack.
class LanternMoveUpShoot : public BaseBossShootStateA {
 public:
  Ref<class LanternShoot> shoot;
  Optional<Node> bullet;

 protected:
  void StartAttack() override;
  void StopAttack() override {}
};

/// Three rocket guns along the bottom of the field, which fire in turn: 20 shots, and the boss picks again.
class LanternShoot : public Component {
 public:
  static constexpr int kShots = 20;

  std::vector<Ref<RocketRandomCustomShoot>> customShoot;  // left, middle, right
  float left = 0, mid = 0, right = 0;
  Ref<AutunmStarGroup> starGroup;
  Ref<BossMidAutumnFesival> autumnFesival;
  Vec3 ScreenSize{0};
  int index = -1;
  int count = 0;
  Task disposable;

  void Shoot();
  void SetRandom();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;
  Routine Salvo();
  void ShowGuns(bool show) const;
};

/// The orange line: an aim at the ship, a blinking warning along it, and the beam where the ship was; four aims.
class BossTweetLazer : public BaseBossShootStateA {
 public:
  Ref<OrangeLineAutunm> orangeLineAutunm;

 protected:
  void StartAttack() override;
  void StopAttack() override;
};
