#pragma once

#include "enemies/formations/enemy_move_controller.h"
#include "level/characters/base_character.h"
#include "level/characters/enemy.h"

class EnemyDatabase;
class HitFlash;

/// Every enemy and boss. A spawner takes one from the pool and calls `LoadData`, `OnFirstFrame`, `ResetEnemy` and
/// `MultiHP`, in that order. The moves are tweens of the node, and their bodies are in enemy_movement.cpp.
class BaseEnemy : public BaseCharacter, public IEnemy {
 public:
  using EnemyMovePhase = EnemyMoveController::EnemyMovePhase;
  using OnArrive = Callback<Ref<BaseEnemy>>;

  Optional<Node> ViewObject;        // the picture, which turns and recoils
  Optional<Node> readyShootEffect;  // shown for a second before a shot
  Optional<HitFlash> hitFlash;
  Optional<Template> destroyEffect;  // in place of the level's common one
  Optional<SpriteRenderer> ZoneSpriteRender;
  std::vector<Ref<Sprite>> ZoneSprites;  // from zone 1
  Optional<Skeleton> data_ske;
  bool isEnableJump = true;  // whether this kind ever jumps at the ship when hurt
  /// The height of a jump, by how far above the ship it starts.
  Curve curveJumpower{{{0, 1, 3.5f / 9}, {9, 4.5f, 3.5f / 9}}};

  // From its record, which content may give to an enemy that nothing loads.
  Optional<EnemyDatabase> data_myData;
  bool lookOnMove = false;
  float m_bulletSpeed = 0;

  // Set by its formation.
  Ref<EnemyMoveController> myMoveParent;
  EnemyMovePhase currentMovePhase = EnemyMovePhase::StartPhase;
  float speedMove = 10;       // units a second
  float rotationSpeed = 100;  // the share of a turn made each frame; 1 or more turns at once
  bool haveHouse = false;
  int inHouseIndex = 0;
  Vec3 housePosition{0};
  bool isCanJump = false;
  float hpJump = 0;  // the share of its hit points at which it jumps
  ItemDropConfig itemDropConfig;

  Quat targetRotation = kNoRotation;  // what the picture turns to
  bool IsChasingPlayer = false;       // once a life
  OnArrive currentCompleteAction;     // of `DoMoveByPathSimple`, `DoTurnOtherWay` and `DoMoveByPath`

  virtual void LoadData(Ref<EnemyDatabase> data, float bulletSpeed);
  /// Scales the record's hit points by the level, the difficulty and, if `isOverrideHP`, by `multi`.
  virtual void MultiHP(bool isOverrideHP, float multi);
  /// Scales its own `HP` by `hp` and the difficulty.
  void SetHPEnemySpecial(float hp);
  /// Ends its moves.
  void ResetEnemy();
  void ChangeViewByZone();
  bool IsAlive() const { return currentHP > 0; }

  void TakeDamage(float dame, bool directDam) override;
  /// Drops, score and message; once a life.
  void OnDeath() override;
  void OnKill() override;
  /// Raises the drops whose health thresholds it has passed.
  void CheckItemDrop();
  bool isDropMaxPowerItem() override;
  void SetDropMaxPowerItem(bool drops) override;
  void PlaySound(Ref<AudioClip> clip) override;

  using BaseCharacter::Shoot;
  /// Warns, and shoots at the ship a second later. Nothing happens off screen.
  void ShootWithEffect();
  /// A warned shot every `timeUpdateShot` seconds, unless `maxBullet` is 0.
  void Shoot(float timeDelay, float timeUpdateShot, int maxBullet);

  // Paths are flown from where it is, at `speedMove`. A stunned enemy starts none.
  virtual void MoveByPath(const PathData& pathSimple, OnArrive onCompletePath, bool flipX);
  /// With one more point at the end.
  void MoveByPath(const PathData& pathSimple, Vec3 endPathPos, OnArrive onCompletePath, bool flipX);
  /// Flies the path once, and only then loops it, so that the loop leaves out where it came from.
  void MovePathLoopExcludeStartPos(const PathData& pathSimple, OnArrive onCompletePath, bool flipX);
  void MoveToPos(Vec3 pos, float moveTime, Ease ease, OnArrive onCompletePath);
  // A negative speed means `speedMove`; loops go to and fro.
  virtual void DoMoveByArrayPath(std::vector<Vec3> movePath, float speed, float delay, int loop,
                                 Action onCompleteAction);
  virtual void DoMoveToPoint(Vec3 point, float speed, float delay, int loop, Action onCompleteAction);
  /// Flies the path, and on to its seat if it is still flying in.
  void DoMoveByPathSimple(const PathData& path, float delay);
  Routine DoMovePyPathSimpleInvok(PathData path, float delay);
  /// Flies the last such path again, mirrored.
  void DoTurnOtherWay();
  void DoMoveByPath(const PathInfor& currentPath);
  Routine StartJump(Vec2 start, Vec2 end, float timeMove);
  /// Dashes or jumps at the ship and back, over and over. For a jump `timeMove` is a speed.
  void ChasePlayer(float startTime, float delay, float timeMove, bool jumpOnStartMove, Ease ease);
  /// Trails the ship for a while and goes back, over and over.
  void FollowPlayer(float delayPerLoop, float speed, float followTime, float moveBackTime);
  void LookAt(Vec3 targetPos);
  /// Eases the picture back from a recoil.
  void FlyBack();

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  void SetHitPoints(float hp);
  void ReactToHit(float dame);
  void RestoreView();
  void ShowDestruction();
  void ShootAtShip();
  Routine WarnAndShoot();
  Routine ShootPeriodically(float timeDelay, float timeUpdateShot);

  /// The path must have a point.
  Tween FlyPath(const PathData& path);
  void FlyPointList(const PathData& path);
  bool IsFlyingToHouse() const;
  void TurnToHouse();
  bool BeginChase();
  void PauseMoves();
  void ResumeMoves();
  /// Waits out a stun.
  Routine UntilFree();
  Routine GoBack(Vec3 localPosition, float seconds, Ease ease);
  Routine Chase(float startTime, float delay, float timeMove, bool jumps, Ease ease);
  Routine Dash(float timeMove, Ease ease);
  Routine Jump(float speed, Ease ease);
  Routine Follow(float delayPerLoop, float speed, float followTime, float moveBackTime);

  Vec3 _viewPos{0};
  int _damTakeCount = 0;  // recoils in this life
  bool isJumped = false;
  bool isRemoved = false;  // killed, or back in its pool
  bool isMoveFoward = true;
  Task warnedShot_;
  Tween pathMoveTweener;
  PathData pointList_;  // the last path of `DoMoveByPathSimple`
};
