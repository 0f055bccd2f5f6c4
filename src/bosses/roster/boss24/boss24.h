// Boss 24, the Clockwork Hydra: mechanical hands that fly out and fire beams across the field, fans of bullets, a row
// of bombs that each fire a beam, and guide lines that close on the ship before an aimed shot.
#pragma once

#include "enemies/guns/boss_custom_shoot.h"

class BaseBossController;
class CustomShootBullet;
class TrelBaseShot;

/// Swings its object to a random angle.
class Skill4HandRotate : public Component {
 public:
  Vec3 vectorRotate{0};  // only z changes

  void Rotate();
};

/// The hands fly out to both sides, swing to random angles and fire their beams in four bursts. Its arrays are
/// parallel: entry i of each belongs to hand i; hands 0 to 2 go left and the rest right.
class Boss24HandSkill : public BossCustomShoot {
 public:
  static constexpr int kLeftHands = 3;
  static constexpr int kSteps = 7;  // on, off, on, off, on, off, on

  Ref<Node> hand;
  std::vector<Ref<Node>> hands, effect;
  std::vector<Ref<LineRenderer>> lineRenderers;
  std::vector<Ref<BoxCollider>> boxCollider2s;
  std::vector<Ref<Node>> alerts;
  std::vector<Ref<Skill4HandRotate>> skill4HandRotates;
  float xLeft = -2, xRight = 2;
  std::vector<Vec2> rangeRandomPosY;
  float handMoveSpeed = 0.5f;  // seconds of each move
  Optional<AudioClip> audioShoot;
  std::vector<Vec3> orginPos, orginRotate;
  float _currentSize = 0;
  int count = 0;  // burst steps begun

  void Shoot() override;
  void StopShoot() override;

  void OnFirstFrame() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  Routine FlyOut();
  Routine Withdraw();
  Tween Widen(float to);
  void Arm(bool harmful) const;
};

/// Two volleys of its fan guns, a second apart.
class Boss24Skill1 : public BossCustomShoot {
 public:
  std::vector<Ref<CustomShootBullet>> customShootBullets;
  Optional<AudioClip> audioStartShoot;

  void Shoot() override;

 private:
  Routine Volleys();
};

/// One bomb of the row: it fires a beam at one of its two targets, and comes home.
class Skill5BomView : public Component {
 public:
  Ref<Node> targetView, targetSecond;
  Ref<LineRenderer> lineRenderer;  // its node carries the beam's box
  Ref<Skeleton> _viewAnim;
  std::string first, second, third;
  Ribbon alertBeam, baseMaterial;  // the warning's look and the beam's
  Optional<AudioClip> audioLaze;
  Ref<BoxCollider> boxCollider2D;
  float _currentSize = 0;

  /// Aims, warns and fires.
  void Setup();

  void OnCreate() override;
  void OnEnable() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Fire(Vec3 target);
  Routine Play(const std::string& animation);
};

/// Throws a row of bombs that land at falling heights, and then each fires its beam.
class Boss24Skill5 : public BossCustomShoot {
 public:
  std::vector<Ref<Skill5BomView>> skill5BomViews;
  Ref<Node> bom;  // the bombs' holder, which stays where they land
  Ref<Skeleton> bossAnimation;
  std::string skill1, skill2;  // on track 1
  float moveSpeed = 6;         // units a second
  Optional<AudioClip> audioShoot;
  int count = -1;  // the last bomb thrown
  float y = 2.5f;  // where the next one lands; kept from one attack to the next

  void Shoot() override;
  void StopShoot() override;

  void OnCreate() override;
  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  Routine Throw();
};

/// Two guide lines close on the ship and an aimed bullet follows, seven times, while patterns fire behind.
class Boss24Skill6 : public BossCustomShoot {
 public:
  static constexpr float kPatternSeconds = 11 * 1.1f;  // what its attack must last for all its patterns

  Ref<Node> leftLine, rightLine;
  Vec3 leftScreenAngel{-3, 5, 0}, rightScreenAngel{3, 5, 0};  // what the lines face as they appear
  Ref<CustomShootBullet> bossCustomShoot;
  std::vector<Ref<TrelBaseShot>> trelShoots;
  Ref<Skeleton> BossAnimation;
  std::string trelAttackAnim;  // looped on track 2
  std::string attackAnim;      // on track 1 at each aimed bullet
  Optional<Node> playerPos;

  void Shoot() override;
  void StopShoot() override;

  void OnDisable() override;
  void Validate(Validator& validator) const override;

 private:
  void LaserTick();
  void Fire(Vec3 direction);
  void PatternTick();
  void HideLines() const;

  Scope firing_;                  // from `Shoot` to `StopShoot`: both sequences and the pending hide
  Task laserDispose, disposable;  // the laser's sequence and the patterns'
};
