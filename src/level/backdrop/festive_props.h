// Seasonal decorations.
#pragma once

#include "platform/engine.h"

/// A skeleton that idles three times, plays its "action", goes off and rests. A skeleton in real time rests in real
/// time too, so that it goes on while the game stands still behind a screen.
class FireWork : public Component {
 public:
  Ref<Skeleton> skeletonAnimation;
  int countIdle = 0;  // the playings that have ended since the last was started

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnEnable() override { Start(Perform()); }
  void OnDisable() override;
  Routine Perform();
  Routine Play(std::string animation, int times);

  bool resting_ = false;
};

/// An animator that rests after each playing. Its clip "idle" ends in the event "OnComplete".
class FireWorkController : public Component {
 public:
  Ref<SpriteRenderer> renderer;
  Ref<Animator> anim;

  void OnComplete() { Start(Rest()); }

 private:
  void OnEnable() override { Show(true); }
  Routine Rest();
  void Show(bool shown);
};

/// Crosses the screen from side to side for ever, at another height each time.
class SantaClaus : public Component {
 public:
  void Init() { Start(Fly()); }

 private:
  Routine Fly();
};
