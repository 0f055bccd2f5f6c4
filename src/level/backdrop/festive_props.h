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
