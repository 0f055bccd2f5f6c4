#pragma once

#include "player/wingmen/bullets/base_bullet_not_trel.h"

class FallenWave;

/// A knight. It chases one enemy after another for a time, then keeps its heading.
class FallenBullet : public BaseBulletNotTrel {
 public:
  /// `wave` hands out its targets.
  void InitCustom(Ref<FallenWave> wave, float speedBullet, float timeFollowTarget);

 private:
  void MoveHandle() override;

  Ref<FallenWave> controller;
  Ref<SceneObject> target;
  float followLeft = 0;  // seconds; cut to 0 once it has no target or has reached one
  Task following_;
};
