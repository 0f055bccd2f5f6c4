// A boss that plays its template's list of actions once each, in order. An action moves it (along a named path, along
// points of its own, or in pushes at the ship), shows its attack parts, starts its pattern guns and sets its pose; the
// next comes when the hit points fall to a percentage, or after a time. Its heart beats while it is hit, touching it
// kills the ship, and two seconds after its death it is gone and its wave goes on.
#pragma once

#include "bosses/framework/base_boss_controller.h"
#include "bosses/framework/guns/attack_configs.h"

class SkeletonTween;

/// One action of the boss.
struct EnemyAction {
  NESTED_ENUM(NextType, ByHP, ByTime);
  NESTED_ENUM(MoveType, ByPathName, ByDrawn, ByChasePlayer);
  NESTED_ENUM(ShowUIType, ShowUI, HideUI, Nothing);

  std::string Desc;  // for whoever edits it
  NextType actionNextType = NextType::ByHP;
  float HpPercentToNext = 100;  // in percent: the next action comes at or below it
  float TimeToNext = 1000;      // seconds
  MoveType _moveType = MoveType::ByPathName;
  std::string MovePathName;
  bool showMovePath = true;  // for whoever edits it
  std::vector<Vec3> movePath;
  bool isClosedPath = false;
  float delay = 0;    // seconds
  int loopValue = 0;  // -1 for ever
  Loop loopType = Loop::Restart;
  float duration = 0;  // seconds a pass
  Ease easeType = Ease::Linear;
  bool canTakeDam = true;
  std::vector<Ref<Node>> AttackObject;  // shown during the action only
  std::vector<BossAttackConfig> AttackControllerObjects;
  ShowUIType showGameText = ShowUIType::Nothing;
  std::string Text2Show;
  float hideTime = -1;
  float AnimDelay = 0;  // seconds for which the pose is held, 0.2 s in
  int AnimIndex = 0;    // the animator's "state"
  float AnimSpeed = 1;
  Zelk::ValueObject chase_speed;                           // push strength
  Zelk::ValueObject chase_timePause;                       // seconds between pushes
  std::vector<Ref<Node>> chase_actives, chase_disActives;  // shown, and hidden, for a second after each push
  Optional<Node> chase_bounce;                             // shown when a chase begins
};

class DrevalonBossController : public BaseBossController {
 public:
  static constexpr int IDLE_ANIM_INDEX = 10;

  Optional<Sprite> BulletSprite;  // for its pattern guns
  Optional<BaseTweenPlayer> HeartObject;
  std::vector<Ref<BaseTweenPlayer>> HeartObjects;
  Optional<SkeletonTween> HeartSkeletonObject;
  Optional<Animator> BossAnim;
  std::vector<EnemyAction> actionList;   // the actions still to come
  std::vector<Ref<Node>> staticObjects;  // stay where they are while it moves

  /// Plays the next action, if there is one.
  void CallAction();
  virtual void DoAction(const EnemyAction& action);
  void TakeDamage(float dame, bool directDam) override;
  void OnDeath() override;
  const EnemyAction* CurrentAction() const { return _currentAction ? &*_currentAction : nullptr; }

 protected:
  void OnBossDeath() override;
  Vec3 DropPoint(bool broughtIn) const override;

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: it chases the ship, watches its hit points, and the heart's beat
  void OnTriggerStay(Ref<Collider> other) override;
  void Validate(Validator& validator) const override;

  void Move(const EnemyAction& action);
  void StartGuns(const EnemyAction& action);
  void ShowText(const EnemyAction& action) const;
  void ChasePlayer();
  void StopHeart();
  /// Hides the running action's parts and silences its guns for good.
  void DisarmAction();
  void SpawnDeathEffect() const;
  Routine DoDelayAnim(float delay, float speed);
  Routine KillBoss();

  std::optional<EnemyAction> _currentAction;
  EnemyAction::NextType currentNextType = EnemyAction::NextType::ByHP;
  float HpPercenttoNext = 100;
  bool canTakeDam = true;
  float count_TimeHideDam = Zelk::StopValue;  // until the heart stops
  float _chaseTemp_count = Zelk::StopValue, _chaseTempHide_count = Zelk::StopValue;
  Ref<Collider> myBox;
  Scope DoDelayAnimTemp;
  Task nextByTime_;  // the timed call of the next action
};

/// The same boss under another name.
class DrevalonBossController2 : public DrevalonBossController {
 public:
  void DoAction(const EnemyAction& action) override { DrevalonBossController::DoAction(action); }
};
