// The snake's small snakes, loosed in waves while it rests, and its bomb, which bursts twice.
#pragma once

#include "platform/engine.h"

/// Looses a wave of small snakes, which blink, wait, and drop off the bottom of the field.
class SnakeSpawn : public Component {
 public:
  Template snake;  // with the animations "1" and "anim"
  Ref<Node> parentBullet;
  Optional<Node> bossTrans;
  float random = 0, randomY = 0;
  Vec3 vector{0};
  Color white = kWhite;
  Task blink, disposable;
  Tween hurtTweener;

  void SpawnSnake();
  /// Sends one down, and back to its pool.
  static void move(Ref<Node> obj);

 private:
  void OnUpdate() override;  // reads the developer tool's key
  void OnDisable() override;
  void Validate(Validator& validator) const override;
  Routine Blink(Ref<Skeleton> skeleton);
  static Routine Drop(Ref<Node> obj, float wait);
};

/// A bomb that bursts into its sub-bombs, whose own sub-bombs burst out in turn.
class SnakeBoom : public Component {
 public:
  NESTED_ENUM(Size, Main, Child, SupperChild);

  std::vector<Ref<Node>> child;  // its sub-bombs
  int degrees = 70;
  Ref<Skeleton> skeletonAnimation;
  std::string idle, attack;
  Size size = Size::Main;
  Task disposable, disposeShoot;
  Task IEdeactive;
  int random = 0;

  void Shoot();
  void DoAttack();
  static Vec3 GetPosition(float degrees, float dist);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;
  Routine Fuse();
  Routine Life();
  Routine Burst();
  Routine DoRunning();
  Ref<SnakeBoom> Sub(size_t index) const { return child[index]->Get<SnakeBoom>(); }
};
