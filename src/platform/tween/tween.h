// A tween moves a value over time. It starts by itself, reads its start value when it begins (after any delay), goes
// on while its target is inactive and ends quietly with it. Of several on one value, the newest writes last.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/recycler.h"
#include "platform/content/values.h"
#include "platform/time/routine.h"
#include "platform/tween/ease.h"
#include "platform/tween/spline.h"

ENUM(Loop, Restart, Yoyo, Incremental);

/// What a tween does to its target.
struct Motion : Recycled {
  virtual ~Motion() = default;
  /// Reads the start value. Gives the distance to go, for a speed-based tween.
  virtual float Begin(bool relative) = 0;
  /// `t` is eased, so it may overshoot; an incremental loop adds its count to it.
  virtual void Apply(float t) = 0;
  /// Before a restart or the next loop.
  virtual void Rewind() {}

  Callback<int> onWaypoint;
};

/// A handle. It may be empty or outlive its tween; everything on it then does nothing.
class Tween {
 public:
  Tween() = default;
  Tween(Ref<Object> target, float seconds, std::unique_ptr<Motion> motion);

  /// Out-quad unless set.
  Tween SetEase(Ease ease) const;
  Tween SetEase(Curve curve) const;
  Tween Delay(float seconds) const;
  /// `kForever` never completes.
  Tween Loops(int count, Loop kind = Loop::Restart) const;
  /// The end value is added to the start value.
  Tween Relative() const;
  /// The duration given is a speed, in units a second.
  Tween SpeedBased() const;
  /// It ignores the time scale.
  Tween RealTime(bool real = true) const;
  /// It is not killed on completing, so it can be restarted.
  Tween KeepAlive() const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  /// At the end of each loop.
  Tween OnStep(Action action) const;
  /// On a path; waypoint 0 is where it began.
  Tween OnWaypoint(Callback<int> action) const;
  Tween OnComplete(Action action) const;
  Tween OnKill(Action action) const;

  // For a `Sequence`. An added tween belongs to it from then on.
  Tween Append(Tween part) const;
  /// Beside the part appended last.
  Tween Join(Tween part) const;
  Tween Insert(float seconds, Tween part) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  bool IsAlive() const;
  bool IsPlaying() const;
  Tween Pause() const;
  Tween Play() const;
  /// Back to the start value, paused.
  void Rewind() const;
  void Restart() const;
  void Kill(bool complete = false) const;

  /// Waits until it has completed or been killed.
  Routine Finished() const;
  /// The frame loop calls it.
  static void StepAll();

  struct State;

 private:
  template <class Visit>
  friend void ForEachTweenOf(Ref<Object> target, Visit visit);
  template <class Change>
  Tween With(Change change) const;

  Ref<State> state_;
};

/// An empty timeline, linear unless set.
Tween Sequence(Ref<Object> target);

// By target. Pose tweens belong to the node, the others to their component: `KillTweens(GetNode())`.
std::vector<Tween> TweensOf(Ref<Object> target);
void KillTweens(Ref<Object> target, bool complete = false);
void PauseTweens(Ref<Object> target);
void PlayTweens(Ref<Object> target);

/// Tweens a float, Vec2, Vec3 or Color that `target` gives access to.
template <class T>
Tween TweenValue(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float seconds);

/// The same for a field of `target`.
template <class T>
Tween TweenField(Ref<Object> target, T& field, std::type_identity_t<T> to, float seconds) {
  return TweenValue<T>(target, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}
