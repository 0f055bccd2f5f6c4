// Companions of enemy bullets that change how they look and how long they last, and the web ball that bursts.
#pragma once

#include "level/bullets/base_bullet.h"

class SpiderWebBullet;

/// Flies a while, shrinks and bursts into a web.
class BulletExplosionSpiderWeb : public BaseBullet {
 public:
  float fixedDelayExplosionTime = 2;      // seconds
  float randomDelayExplosionTime = 0.5f;  // at most this much more
  Ref<SpiderWebBullet> trelCircleShot;

  void OnEnable() override;

 private:
  Routine Shrink();
  void Burst();

  float delay_ = 0;
  Vec3 orginScale{0.6f, 0.6f, 1};
};

/// A flickering patch that hurts what it touches once, and fades away by itself.
class BlueDestroy : public Component {
 public:
  LayerMask bulletEffectLayers;
  Ref<SpriteRenderer> spriteRenderer;

 private:
  void OnEnable() override;
  /// Its fade would otherwise end it in its next life.
  void OnDisable() override;
  void OnTriggerEnter(Ref<Collider> other) override;
};

/// Unrolls downwards from its origin, faster for a faster bullet.
class BulletClipping : public Component {
 public:
  float bulletSpeed = 1;
  Ref<SpriteRenderer> spriteRenderer;
  Ref<BoxCollider> boxCollider2D;
  float sliceTimeOnDefaultSpeed = 3;  // seconds to unroll at the default speed
  float defaultBulletSpeed = 1;
  float currentSlice = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Slice();

  Vec2 boxSizeYTweenValue{0};  // the height at the start and when whole
  Tween sliceTween;
};

/// Swells from small to full size when it is shown.
class SpiderVolumeScale : public Component {
 public:
  float scale = 0.25f;
  float tagetScale = 0.6f;
  float timeToScale = 1;  // seconds

 private:
  void OnFirstFrame() override { orgin = Vec3(scale); }
  void OnEnable() override;
  void OnDisable() override { SetLocalScale(orgin); }

  Vec3 orgin{0};
};

/// Grows slowly from nothing.
class BulletScale : public Component {
 private:
  void OnEnable() override { TweenScale(0.5f, 5); }
  void OnDisable() override;
};

/// Turns once round in eight seconds, and is gone.
class TweetBulletRotation : public Component {
 private:
  void OnEnable() override;
};

/// Bullets of this kind take the white look and the black one in turn.
class BatGhostBullet : public Component {
 public:
  Ref<Node> white, black;
  bool switches = false;

 private:
  void OnEnable() override;
};
