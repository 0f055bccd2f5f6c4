#pragma once

#include "enemies/bullets/base_bullet_custom.h"

/// The green frame: four corners joined by a glowing line that spins, lunges corner by corner at the ship, and hurts
/// what its edges cross. A boss's attack drives it; `GreenLineAttack` drives one that a level calls.
class FollowGreenLine : public BaseBulletCustom {
 public:
  static constexpr int kLunges = 4;

  LayerMask layerMask;  // what its edges hurt
  std::vector<Ref<Sprite>> BeamFrames;
  bool AnimateUV = false;
  float UVTime = 1;  // how far the glow slides, in copies of its picture a loop
  Ref<LineRenderer> lineRenderer;
  Ref<Node> fatherTrans;          // what turns; the corners are its children
  float rotSpeed = 0.4f;          // seconds a quarter turn
  std::vector<Ref<Node>> direct;  // the four corners, each with its star as first child
  std::vector<Ref<Node>> robot;   // the edges' end points
  bool canInit = true;
  bool isTakeDamage = true;

  bool isShoot = false;  // the line follows the lunging corner
  int timesValue = 0;    // lunges in this attack

  using BaseBulletCustom::Shoot;
  /// One turn and lunge, and on to the next until the fourth.
  void Shoot();
  /// Ends the lunges where they are.
  void StopShoot();
  /// True halts the idle spin; false starts it and widens the line.
  void StopRotation(bool stop);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: the line follows its corners, and its texture scrolls
  void Validate(Validator& validator) const override;
  void Initialise();
  void Spin();
  void Widen();
  Ref<Node> LowestCorner() const;
  Routine Lunge(Ref<Node> corner);
  void FollowCorners();
  void HurtAlongEdges();

  float initialBeamOffset = 0;
  Vec3 rotation{0};  // the frame's turn, a quarter more at each lunge
  Vec3 envalue{0};   // where the spin heads
  float animateUVTime = 0;
  float _currentSize = 0;
  Ref<Node> player;
  Tween tween;  // the spin
  Task lunges_;
  std::vector<Vec3> homes_;  // of the corners
};

/// Sets a called frame lunging, the way a boss's attack would: after a first wait and then at every period.
class GreenLineAttack : public Component {
 public:
  Ref<FollowGreenLine> frame;
  float firstDelay = 6, period = 7;  // seconds

 private:
  void OnEnable() override { Start(Attack()); }
  Routine Attack();
};
