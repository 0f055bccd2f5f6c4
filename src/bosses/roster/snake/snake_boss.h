// The snake, a seasonal boss: a long body that winds about the field after a point that flies its paths. Its head
// leads, each segment follows the one before, some paths fire its patterns, and one stops it to loose small snakes.
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "bosses/roster/snake/snake_spawn.h"
#include "level/patterns/trel_base_shot.h"
#include "level/waves/path_data.h"

ENUM(SnakeState, Appear, MoveSlow1, MoveSlow2, MoveFast1, MoveFast2);

/// Steers its body towards its target, always forwards.
class SnakeTargetRunning : public Component {
 public:
  Ref<Node> target;
  float speed = 5;          // units a second
  float rotateSpeed = 200;  // degrees a second, at a right angle to the target
  Ref<Body> rb;
  bool staticTarget = false;  // chases the ship instead

 private:
  void OnFirstFrame() override { rb = Get<Body>(); }
  void OnEnable() override;
  void OnFixedUpdate() override;
  void OnUpdate() override;  // reads the developer tool's key
};

/// A segment of the body: its animations by the snake's pace, the pearls that it drops, and its end.
class BodyRandom : public Component {
 public:
  Ref<Skeleton> _animation;
  std::string appear, moveSlow1, moveSlow2, moveFast1, moveFast2;
  Template ball;              // a pearl
  Optional<Template> effect;  // at its end
  Scope disposable;           // the pearls' chances

  void SetAnimation(SnakeState state);
  /// Every 2.2 s a pearl may drift off it, to one side or the other.
  void SpawmPearl();
  void SetEffect();
  static Vec3 GetPosition(float degrees, float dist);

 private:
  void Validate(Validator& validator) const override;
  void MayDropPearl();
  /// In the order of `SnakeState`.
  std::array<const std::string*, 5> Animations() const {
    return {&appear, &moveSlow1, &moveSlow2, &moveFast1, &moveFast2};
  }
};

/// A pearl that a segment drops.
class SnakePearl : public Component {};

/// One path of the snake's target: its waypoints and seconds.
struct SnakePath {
  std::vector<Vec3> waypoints;
  float duration = 1;
};

/// The body: it is laid out at the start, swims in, and then winds along its paths in a shuffled order.
class SnakeMovement : public Component {
 public:
  static constexpr int kFast1 = 1, kFast3 = 3, kShot = 4, kRing = 5, kSpawn = 6, kFastest = 7;
  static constexpr float kSpawnAfter = 7.6f;  // seconds into the spawning path

  std::vector<Ref<Node>> bodyParts;  // the head first
  float minDistance = 0.25f;
  float speed = 1;
  float rotationSpeed = 50;
  Template bodyPrefab, tailPrefab;
  int beginSize = 0;
  Ref<SnakeTargetRunning> missile;
  Ref<TrelBaseShot> trelBase, circleBullet;
  std::vector<SnakePath> movePath;
  std::vector<Vec3> path;
  Task disposable;
  std::string attack1, attack2, moveSlow;
  Ref<Skeleton> headAnim;
  Optional<Node> hpBar;
  Ref<BoneFollower> boneFollower;
  Ref<SnakeSpawn> snakeSpawn;
  Ref<Node> parentBullet;
  int random = 0;
  int tempValue = -1;
  std::vector<int> listValue;  // the order of the paths
  bool setRun = false;

  void AddBodyPart(int layer);
  /// The body's pace from the runner's.
  void CaculateSpeed() { speed = (missile->speed - 3) * 4 + 15; }
  /// The next path, at the end of each.
  void RandomPath();
  void Shooting(SnakeState state, float time, Ref<TrelBaseShot> baseshoot);
  void StopMove();
  void EnableEffect();
  /// Stops winding, firing, loosing snakes and dropping pearls.
  void Halt();
  static void reshuffle(std::vector<int>& texts);

 private:
  void OnFirstFrame() override;
  void OnFixedUpdate() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;
  Routine SetOff();
  Routine Shoot(SnakeState state, float time, Ref<TrelBaseShot> baseshoot);
  Routine Spell();
  void Fly(const SnakePath& along);
  void PlayHead(const std::string& animation) const;
  void SetSegments(SnakeState state) const;

  Scope spell_;
  Task stop_;
};

class BossSnake : public BaseBossFSM {
 public:
  Ref<Node> snake;
  Ref<Node> parentBullet;
  Optional<Node> bulletTrans;
  Ref<SnakeMovement> snakeMovement;

 protected:
  void OnBossDeath() override;
  void Validate(Validator& validator) const override;
};

/// Comes in along its path; it can be hurt from the end of its animation on.
class SnakeAppearState : public BaseBossState {
 public:
  std::string appearAnimation;
  ::MovePath movePath;
  bool moveComplete = false;  // it has come in

  void OnEnter() override;

  void CheckNames(const SkeletonCheck& check) const override { check.Animation(appearAnimation); }

 private:
  Routine Enter();
};

/// Idles where it is: the body swims on by itself.
class BossSnakeIdleState : public BaseBossState {
 public:
  float idleTime = 3;
  Vec2 randomIdleTime{0};
  std::string idleAnimation;
  float currentIdleTime = 0;
  Optional<SnakeTargetRunning> target;

  void OnEnter() override;
  void CheckNames(const SkeletonCheck& check) const override { check.Animation(idleAnimation); }

 private:
  Routine Idle();
};
