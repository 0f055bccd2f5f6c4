#pragma once

#include "bosses/framework/guns/attack_configs.h"
#include "bosses/framework/world/base_world_boss_controller.h"
#include "bosses/framework/world/world_boss_sound.h"
#include "level/hud/hp_bar_loop.h"

/// A world boss whose actions sound an alarm and show their warning rays before they fire, while a background fire
/// of normal attacks goes on and changes at random every so often.
class WorldBossController : public BaseWorldBossController {
 public:
  /// A gun of an action, with what shows during the alarm.
  struct WorldBossAttackConfig {
    std::optional<BossShotConfig> _config;
    Optional<BossShotController> _bossShot;
    Optional<BossCustomShoot> customShoot;
    Optional<Node> gojAlertRay;
    Optional<Particles> efxPreShooting, efxShooting;

    void OnShotBullet() const;
  };

  /// A gun of the background fire, with a recoil.
  struct NormalAttackConfig : BossAttackConfig {
    Optional<BaseTweenPlayer> anim;

    void OnShotBullet() const;
  };

  struct NormalAttackPhase {
    float time = 0;  // seconds
    std::vector<NormalAttackConfig> normalAttackController;
  };

  struct WorldBossAction {
    float actionTime = 20;  // seconds of fire after the guns start
    MovePath movePath;
    bool playAnimPreAttack = false;
    int animPreAttackIndex = 0;  // in `bossAnimations`
    bool playAnimEndAttack = false;
    int animEndAttackIndex = 0;
    bool playSoundPerShoot = false;  // instead of looping the sound
    WorldBossSound::SoundKey soundKey = WorldBossSound::SoundKey::None;
    float alertTime = 1;                       // seconds of alarm; 0 for none
    float stopMoveOnStartShootingTime = 0.5f;  // seconds that it stands after the guns start
    bool normalShootInAction = true;
    bool normalShootOnActionEnd = true;
    std::vector<WorldBossAttackConfig> bossAttackController;
  };

  using HpBar = HpBarLoop;

  Ref<WorldBossSound> bossSound;
  std::vector<std::string> bossAnimations;  // of the pre-attacks and ends of the actions
  int startActionIndex = 0;
  float idleTime = 3;  // seconds between two actions
  std::vector<NormalAttackPhase> listNormalAttackPhase;
  std::vector<WorldBossAction> listWorldBossAction;
  int preAttackAnimLayer = 1, endAttackAnimLayer = 1;

  /// Any action but the last, unless there is only one.
  void StartRandomAction();
  /// Nothing for an index outside the list.
  void StartAction(int actionIndex);
  void StopLastAction();
  /// Any phase, the last one too.
  void ChangeRandomNormalAttackPhase();
  void StartNormalAttackPhase(const NormalAttackPhase* phase);
  void StopCurrentNormalAttackPhase();
  bool IsNormalAttack() const { return isNormalAttack; }
  const NormalAttackPhase* CurrentNormalAttackPhase() const { return currentNormalAttackPhase; }
  int CurrentActionIndex() const { return currentActionIndex; }

 protected:
  void Validate(Validator& validator) const override;
  void OnReadyFight() override;
  void OnBossTimeEnd() override;
  void GameEndWork() override;
  void OnAnimationComplete(Ref<TrackEntry> entry) override;

 private:
  Routine HandleAction();
  /// Counts the seconds down while the race runs.
  Routine Countdown(float& seconds);
  /// Another normal attack phase once this one's time is up.
  Routine NextPhaseAfterThis();
  void StartGun(const WorldBossAttackConfig& gun, const WorldBossAction& action);

  int currentActionIndex = 0;
  const WorldBossAction* currentAction = nullptr;
  float currentActionTime = 0;
  bool preAttackCompleted = false;
  const NormalAttackPhase* currentNormalAttackPhase = nullptr;
  bool isNormalAttack = false;
  float _currentNormalAttackTime = 0;  // seconds left of the normal attack phase
  Task phaseClock_;
};
