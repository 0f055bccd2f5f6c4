// Seasonal decorations.
#pragma once

#include "platform/engine.h"

/// A skeleton that idles three times, goes off and rests.
class FireWork : public Component {
 public:
  Ref<Skeleton> skeletonAnimation;

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override { Start(Perform()); }
  Routine Perform();
  Routine Play(std::string animation, int times);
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
