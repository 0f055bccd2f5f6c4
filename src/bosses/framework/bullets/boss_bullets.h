// Boss bullets with a look of their own. They fly and hit as any gun's bullet does.
#pragma once

#include "enemies/bullets/base_bullet_custom.h"

/// A ring that spins and pulses between 0.7 and full size. Without `killWhenOut`, what fired it ends it.
/// Set `isEnabled` and it fades out, and then comes back to its own colour.
class BossCircleBullet : public BaseBulletCustom {
 public:
  float FadeOutTime = 1;   // the share of the way to clear that it fades a second
  bool DebugLoop = false;  // pulses from its smallest at once, as if just spawned
  Ref<SpriteRenderer> meshRenderer;
  Ref<Node> CircleMeshTran;
  Ref<CircleCollider> circleCol;
  bool isEnabled = false;  // fading

  /// Back to its smallest, as fired.
  void OnSpawned();
  void DoScaleObject();
  void FadeColor() { meshRenderer->color = color; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: the circle's shot fades out
  void OnDisable() override { circleCol->SetEnabled(false); }
  void OnEnable() override;

  Color defaultColor{1}, color{1};
};

/// A bullet whose picture spins, once every `rotationSpeed` seconds.
class Boss6Bullet : public BaseBulletCustom {
 public:
  Ref<Node> bulletTrans;
  float rotationSpeed = 1;  // seconds a turn

 private:
  void Validate(Validator& validator) const override;
  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
};
