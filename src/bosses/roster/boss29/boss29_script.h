// Boss 29: boss 28's way of choosing, with a mode that its skills read, and an arm that strikes at the ship.
#pragma once

#include "bosses/roster/boss28/boss28.h"

class Body;
class Boss29CrackManager;
class TrelNwayShot;
class TrelNwayLockOnShot;

/// The mode rises from 1 to 3 with the number of attacks chosen, at the second and third of `difficultBoss`.
class Boss29Script : public Boss28 {
 public:
  Ref<Skeleton> skeletonAnimationHand;
  Optional<Boss29CrackManager> bossCrack29;  // fissures over the whole of its hit points
  Tween hurtTweener2;
  int atkCount = 0;  // attacks chosen, the one being chosen among them

  int GetMode() const;
  void CallActionAttack() override;
  using Boss28::CallActionAttack;
  void Validate(Validator& validator) const override;
  /// Its fissures open as its hit points fall.
  void TakeDamage(float dame, bool directDam) override;

 protected:
  void OnFirstFrame() override;
  /// Its hand is hidden with it.
  void OnBossDeath() override;
  /// Its hand flashes with it.
  void HurtEffect2() override;
};

/// The arm: a chain of segments behind its hand, which strikes out along curves at the ship, long strikes and short in
/// turn, and pulls back after each.
class Boss29_3HandMovement : public Component {
 public:
  Ref<Boss29Script> boss29;
  std::vector<Ref<Node>> bodyParts;  // content gives the first, which leads
  float speed = 5;
  Template bodyPrefab;
  int beginSize = 0;  // segments
  Ref<Node> targetMovement;
  Ref<Skeleton> handAnim;
  Ref<TrelNwayShot> trelShotHigh1;      // the fan after a long strike
  Ref<TrelNwayLockOnShot> trelShotLow;  // the aimed burst after a short one
  float minDistance = 0.5f;
  bool isShootDone = false, isWaitShoot = false;
  float timeAtkLong = 1, timeAtkShort = 0.75f;  // seconds of flight
  int atkCount = 5;                             // strikes an attack
  float centerAngleShotHigh = 0;                // degrees that the fan turns between two volleys
  Optional<AudioClip> audioHand, audioLongShoot, audioShortShoot;
  bool isRight = false;

  /// Shows the arm and strikes; `isShootDone` once all are over.
  void BeginAttack();
  void Validate(Validator& validator) const override;

 protected:
  void OnCreate() override;

 private:
  Routine Strikes();
  void Strike(bool isLong);
  Tween Fly(Vec3 bend, Vec3 end, float seconds);
  Routine AfterLong();
  Routine AfterShort();
  Routine Return();
  /// Each segment chases the one before it; `halfway` on the way back.
  void Follow(bool halfway);
  void ShowSegments(int from, bool shown);

  Ref<Node> curBodyPart, prebBodyPart;
  float dis = 0;
  Vec3 newPos{0};
};

/// Steers a body towards a point at a steady speed, turning as it goes, so that it circles about the point.
class Boss29_3HandTargetMovement : public Component {
 public:
  Ref<Body> rb;
  float speed = 9;  // units a second
  float rotateSpeed = 100;
  bool SetRun = false;
  Vec3 targetPos{0};

 protected:
  void OnFixedUpdate() override;
};
