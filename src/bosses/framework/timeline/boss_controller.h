// A boss without the state machine. Its template's events fly it in along the level's named paths ("start", then
// round "attack" for as long as it fights, then out by "end"), and while it attacks it plays a timeline of steps:
// one of its pattern phases for a time, a drop of enemy groups, its lasers, or a custom attack. A step ends by time
// or when what it started says that it is over. Out of hit points it leaves, and its wave ends once the enemies that
// it dropped are gone.
#pragma once

#include "bosses/framework/lasers/boss_lighting.h"
#include "bosses/framework/timeline/custom_attacks.h"
#include "enemies/base_enemy.h"
#include "level/waves/wave_event.h"

class BossCrackManager;

class TrelShotCtrl;
class WaveEvent;

/// One step of the timeline.
struct BossShotEdit {
  NESTED_ENUM(BossShotType, DropBullet, DropEnemies, DropLazeShot, DropCustomAttack, nullvalue);

  BossShotType _BossShotType = BossShotType::DropBullet;
  int ShotCtrlIndex = 0;             // the phase that a `DropBullet` fires
  float _shotTime = 5;               // seconds before the next step; 0 or less waits for an end report
  bool _overrideShotDetail = false;  // fire with this step's bullet values instead of the phase's own
  int _BulletNum = 8;
  float _BulletSpeed = 2;  // units a second
  int _WayNum = 4;         // kept for the editor; the boss does not read it
  float _ShotDelay = 3;    // seconds after each shot of the phase
  float _BulletReleaseTime = 6;
  CustomBossAttackInterface::CustomBossAttackData customAttackData;
  std::vector<Template> miniWays;  // the enemy groups of a `DropEnemies`
  LazeShotData laze;               // the timing of a `DropLazeShot`
};

class BossController : public BaseEnemy, public ISelfFlyingBoss {
 public:
  using BossShotType = BossShotEdit::BossShotType;

  bool StartMoveWithFlip = false;  // flies in upside down
  std::string startPath = "start", attackPath = "attack", endPath = "end";
  Optional<Animator> BossAnim;  // poses by the integer "state": 0 moving, 1 shooting, 2 dropping, 3 lasers or custom
  std::vector<Ref<TrelShotCtrl>> _BossShotCtrlPhase;
  Ref<Tinted> BossBody;                      // flashes red when hit
  Optional<BaseTweenPlayer> BossLazeTween;   // turns the lasers
  std::vector<Ref<BossLighting>> BossLazes;  // the first one's end ends a `DropLazeShot`
  Optional<CustomBossAttackInterface> CustomAttack;
  Optional<Node> _DropPos;
  Optional<BossCrackManager> CrackManager;  // cracks in the lower half of its hit points
  std::vector<Ref<Node>> DeadTransforms;    // fall off when it breaks up as the last boss
  bool _isLastBoss = false;
  std::vector<BossShotEdit> timeline;  // what its wave hands it in `Init`

  // What its template's events have asked for, what its stages have begun, and what they have seen finished.
  bool isCallStart = false, isCallAttack = false, isCallEnd = false, isCallRun = false;
  bool isCallStartDone = false, isCallAttackDone = false, isCallEndDone = false, isCallRunDone = false;
  bool isDoneStart = false, isDoneAttack = false, isDoneEnd = false, isDoneRun = false;
  std::vector<BossShotEdit> defaultBossShotEdit;  // each phase's own bullet values

  /// A boss or object call makes it ready to fight: hit points by the difficulty, no stage begun, `bossShotEdits` as
  /// its timeline. It ends the wave of `waveEvent` itself.
  void Init(Ref<WaveEvent> waveEvent, std::vector<BossShotEdit> bossShotEdits, float BossHP);
  /// Its own timeline, and the call's hit points.
  void AnswerCall(Ref<WaveEvent> call) override { Init(call, timeline, call->BossHP); }
  /// An empty list fires phase 0 alone, with its own values.
  void SetShotEdit(std::vector<BossShotEdit> bossShotEdits);

  // Requests, which its template's events make. Each stage waits for the one before it.
  void CallStartPath() { isCallStart = true; }
  void CallAttackPath() { isCallAttack = true; }
  void CallEndPath() { isCallEnd = true; }
  void CallRunPath() { isCallRun = true; }
  void PlayDeathEffect();

  void TakeDamage(float dame, bool directDam) override;
  void Shot(bool isShot);
  /// Runs the phase of that index and silences the others; -1 silences all.
  void ShotPhase(int index);
  /// A laser, an enemy group or a custom attack is over. `nullvalue` ends whatever step runs.
  void EndCurrentShot(BossShotType callType);
  /// Where the enemies that it drops set out.
  Ref<Node> DropPos() const { return _DropPos ? Ref<Node>(_DropPos) : GetNode(); }
  float GetCurrentPercentHP() const { return currentHP / HP * 100; }
  const BossShotEdit* CurrentShot() const { return _currentShot; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;  // the timeline's clock
  void Validate(Validator& validator) const override;

  /// Waits for its stages anew, each begun once: those that have begun stay so.
  void AwaitStages();
  Routine Stages();
  Routine Stage(std::function<bool()> asked, bool BossController::* begun, void (BossController::*begin)());
  void PlayAnimState(int num);
  void MoveStartPath();
  void MoveAttackPath();
  void AttackPathPhase2();
  /// Stops shooting and being hit, and moves as a boss that is leaving.
  void StopFighting();
  void MoveEndPath();
  void MoveRunPath();
  void DoneMoveStart() { isDoneStart = true; }
  void DoneMoveAttack();
  void DoneMoveEnd() { isDoneEnd = true; }
  void DoneMoveRun();
  std::vector<Vec3> PathPoints(const std::string& name) const;

  void ShotTimeLineChangeUpdate();
  void ShotTimeLineChangeShot();
  void DropEnemies();
  void DropLaze();
  void DropCustomAttack();
  /// Only a timeline of more than one step can skip a step that has nothing to play.
  void SkipStep();
  void setBulletDetail(Ref<TrelShotCtrl> shotCtrl, BossShotEdit& edit);
  BossShotEdit getBossShotEdit(int index) const;

  void OnTakeDamDone();
  /// Stops its lasers and its custom attack.
  void StopSpecialAttacks();
  Routine PlayDeadSound();
  Routine EndWaveOnceDropsAreGone();
  Routine DoPlayDeathEffect();
  void SetCollider(bool on);

  Ref<WaveEvent> myCallWaveEvent;
  Scope stages_;

  bool _inBossTakeDamEffect = false;
  bool _canCheckAndCallNextWave = false;
  Vec3 tempScale{1};
  float _timelineCount = 0;  // seconds in the current step
  int _timelineIndex = -1;
  const BossShotEdit* _currentShot = nullptr;
  std::vector<BossShotEdit> _currentShotList;  // empty: phase 0 alone
};
