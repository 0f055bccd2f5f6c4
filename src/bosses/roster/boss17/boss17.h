// Boss 17, the Quad Warden: four robots strung on a green laser ride on its hull. It sends them to the corners of the
// field, then round the ship, shakes the frame about and calls it home, firing its plain gun all the while.
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "enemies/actors/follow_green_line.h"
#include "enemies/guns/custom_shoot_bullet.h"

/// Picks as the framework does until it has picked its formation (attack 2); from then on only its plain gun
/// (attack 0), until the formation is home again.
class Boss17Attack : public BaseBossFSM {
 public:
  static constexpr int kPlainGun = 0, kFormation = 2;

  Ref<Node> miniFollow;  // the formation
  int countAction = 0;
  int nextFixedAction = 0;
  bool canRandom = true;

  void CallActionAttack() override;
  using BaseBossFSM::CallActionAttack;
  /// A random pick, and every second call the next of the list walking backwards.
  int GetRandomBullet();

 protected:
  void OnBossDeath() override;
  void Validate(Validator& validator) const override;
};

/// The formation, fired as a gun: to the corners, round the ship, a shake, and home.
class MiniRobotFollow : public CustomShootBullet {
 public:
  static constexpr int kRobots = 4, kShakes = 24;

  std::vector<Ref<Node>> robot;  // in the order 0 to 3
  Ref<LineRenderer> lineRenderer;
  Ref<FollowGreenLine> followGreen;
  std::vector<Vec3> originPos;  // the robots' homes; the first four count
  Ref<Node> parent;             // its place on the boss
  Ref<Boss17Attack> bossAttack;
  Ref<BaseBossController> bossController;
  bool isFollow = false;  // the line is drawn from the robots
  float minValue = -1, maxValue = 1;
  float _currentSize = 0;
  int count = 0;     // shakes in this attack
  Scope disposable;  // the formation
  std::vector<Vec3> movingList;

  void Shoot() override;
  void StopShoot() override;

 private:
  void OnEnable() override;
  void OnUpdate() override;  // follows the frame: the line to the robot, and the developer tool's key
  void Validate(Validator& validator) const override;
  Routine Formation();
  Routine CornerRun();
  Routine Encircle();
  void Shake();
  Routine Return();
  void DrawLine();
};
