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

/// Shows its children only in its season, by the local calendar: from the day `from` to the day `to` (month and day,
/// both included), which may run over the new year. Once they show, `onShow` is called.
class Season : public Component {
 public:
  int fromMonth = 12, fromDay = 20, toMonth = 1, toDay = 6;
  Event<> onShow;

  bool Holds(DateTime day) const;

 private:
  void OnEnable() override;
};

/// Crosses the screen from side to side for ever, at another height each time.
class SantaClaus : public Component {
 public:
  void Init() { Start(Fly()); }

 private:
  Routine Fly();
};
