#pragma once

#include "platform/engine.h"

/// Cuts its node's sprite, and the box that hangs below its origin, to a fraction of their size. Beams grow with it.
class SpriteCutter : public Component {
 public:
  void UpdateSprite(Vec2 scale);
  Tween DoCutter(Vec2 start, Vec2 end, float duration);

 private:
  std::optional<Vec2> wholeBox_;
  Vec2 scale_{1};
};

/// A beam's frame step of sliding its picture: `cycle` runs from 0 to 1 in a second and starts again, and the picture
/// slides `copies` lengths of itself in that time, from `offset`.
void ScrollPicture(LineRenderer& renderer, float& cycle, float copies, float offset);

/// Slides the picture of its node's line along it.
class ScrollLine : public Component {
 public:
  float scrollSpeed = 0.25f;

 private:
  void OnUpdate() override { Get<LineRenderer>()->line.offset = Time::Now() * scrollSpeed; }
};

/// A backdrop, kept in front of the camera, whose picture the level map slides.
class QuadMove : public Component {
 public:
  void UpdateEvent(Vec2 moveVector);

 private:
  void OnCreate() override { SetPosition(Vec2(Camera::View().Center().x, Position().y)); }
};

/// Shows sprites in turn, for ever.
class AnimationSimple : public Component {
 public:
  Optional<SpriteRenderer> sr2Anim;  // the one on its node unless given
  std::vector<Ref<Sprite>> sprites;
  float aniSpeed = 1;  // seconds a sprite

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override { Start(Cycle()); }
  Routine Cycle();

  size_t aniIndex_ = 0;
};

/// Its children, all sprites, drift apart half a second after it is shown.
class ExplosionFake : public Component {
 public:
  Ease EaseType = Ease::OutQuad;
  bool autoKill = false;  // whether they fade
  float autoKillTime = 5;

  void Dead();

 private:
  void OnEnable() override;
};

/// A new size, and perhaps a flip, at each showing.
class RandomScaleFlip : public Component {
 public:
  bool randomScale = false, randomFlipX = false;
  Vec2 randomScaleRange{1};

 private:
  void OnEnable() override;
};

/// Shows one of several shapes at each showing.
class RandomPendrow : public Component {
 public:
  std::vector<Ref<Node>> pendrowObj;

 private:
  void OnEnable() override;
};
