/*
 * Runs the tweens from one list. `StepAll` advances them by the frame's time; `State::MoveTo`
 * turns a tween's time into a loop and a progress, eases that, hands it to the `Motion` and calls
 * the callbacks. A sequence is a tween whose `Timeline` motion calls `MoveTo` on its parts. A
 * second list, by target slot, finds the tweens of one object. A killed tween leaves that list at
 * once but the main one only at the end of `StepAll`, so callbacks may kill during the walk.
 */
#include "platform/tween/tween.h"

#include "platform/core.h"

namespace {
// Time is a sum of frame lengths and may miss a start or an end by a rounding error. Without this
// slack that would cost another frame.
constexpr double kTolerance = 1e-5;
void Unlist(Tween::State& state);
}  // namespace

// Owned by `tweens` and, once it is nested, by the part of its sequence.
struct Tween::State : Object {
  Ref<Object> target;
  std::unique_ptr<Motion> motion;
  double duration = 0, delay = 0;
  Ease ease = Ease::OutQuad;
  Curve curve;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  bool relative = false, speedBased = false, real = false, keepAlive = false;
  Action onStart, onUpdate, onStep, onComplete, onKill;

  double time = 0;  // since it was made, the delay included
  int loop = 0;
  bool announced = false;  // `onStart` has been called
  bool finishing = false;  // a kill is completing it
  bool begun = false, paused = false, complete = false, killed = false;
  bool nested = false;  // a sequence moves it
  // Beside the others of its target, while it may still be found by it.
  State *earlier = nullptr, *later = nullptr;
  bool listed = false;

  bool Alive() const { return !killed && target; }
  double End() const { return loops < 0 ? INFINITY : delay + duration * loops; }

  void Show(double t) {
    // Turned round before easing, so the way back replays the same curve in reverse: 0.25 into
    // loop 1 looks like 0.75 into loop 0.
    if (loopKind == Loop::Yoyo && loop % 2 == 1) t = 1 - t;
    float eased = curve.keys.empty() ? Eased(ease, static_cast<float>(t)) : curve.Evaluate(static_cast<float>(t));
    motion->Apply(loopKind == Loop::Incremental ? loop + eased : eased);
  }

  void Begin() {
    // Marked before the call, so `onStart` may itself complete the tween: the inner `Begin` skips
    // the callback and reads the start value, and this one then stops.
    if (!std::exchange(announced, true)) onStart();
    if (!Alive() || std::exchange(begun, true)) return;
    float distance = motion->Begin(relative);
    // Until here `duration` held a speed: 6 units at 3 a second last 2 s. A speed of 0 makes the
    // tween end at once.
    if (speedBased) duration = duration > 0 ? distance / duration : 0;
  }

  /// Every callback may kill or restart it, so that is looked at after each.
  void MoveTo(double to) {
    time = to;
    // A callback that rewinds or moves the tween leaves another `time`; this call is then out of
    // date and must write nothing more.
    auto interrupted = [&] { return !Alive() || time != to; };
    if (!Alive() || to < delay - kTolerance) return;
    Begin();

    // Worked out after `Begin`, which may have changed the duration.
    bool ends = to >= End() - kTolerance;
    // With delay 0.5 and duration 2, time 5.5 gives 2.5 turns: loop 2, halfway through.
    double turns = duration > 0 ? std::max(0.0, to - delay) / duration : 1;
    int lastLoop = ends ? loops - 1 : duration > 0 ? static_cast<int>(turns) : loop;
    // A long frame can cross several loops. Each is shown at its end and reported before the next;
    // the final one is left to the code below.
    while (loop < lastLoop && !interrupted()) {
      Show(1);
      onStep();
      if (interrupted()) return;
      ++loop;
      if (loopKind != Loop::Yoyo) motion->Rewind();
    }
    if (interrupted()) return;
    loop = lastLoop;
    // A part moved back before its end, as in a yoyo sequence, counts as unfinished again. One
    // that stays past its end returns here, so it neither writes nor calls back twice.
    complete &= ends;
    if (complete) return;
    Show(ends ? 1 : turns - loop);
    if (!interrupted()) onUpdate();
    if (!ends || interrupted()) return;

    complete = true;
    onStep();
    onComplete();
    // A restart from a callback has cleared `complete`, and the tween lives on. A nested one is
    // kept because its sequence may play it again.
    if (complete && !keepAlive && !nested) Kill();
  }

  void Rewind() {
    time = loop = 0;
    complete = false;
    // Before it has begun there is no start value to go back to.
    if (!begun || !Alive()) return;
    motion->Rewind();
    motion->Apply(0);
  }

  void Kill() {
    if (std::exchange(killed, true)) return;
    Unlist(*this);
    onKill();
  }
};

namespace {

using State = Tween::State;

std::vector<std::shared_ptr<State>> tweens;  // oldest first

/// The tweens of one target that may still be found by it, oldest first. A hit may end and remake a tween many times
/// a frame: finding a target's own must not look at every other, nor at those ended since the last frame.
struct Listed {
  State *first = nullptr, *last = nullptr;
};
std::vector<Listed> byTarget;  // by the target's slot

void List(State& state) {
  uint32_t slot = state.target.Slot();
  if (slot >= byTarget.size()) byTarget.resize(slot + 1);
  Listed& list = byTarget[slot];
  state.earlier = list.last;
  (list.last ? list.last->later : list.first) = &state;
  list.last = &state;
  state.listed = true;
}

void Unlist(State& state) {
  // Several paths can unlist the same tween: a kill, `Insert` and the sweep in `StepAll`. Only the
  // first has an effect.
  if (!std::exchange(state.listed, false)) return;
  Listed& list = byTarget[state.target.Slot()];
  (state.earlier ? state.earlier->later : list.first) = state.later;
  (state.later ? state.later->earlier : list.last) = state.earlier;
  state.earlier = state.later = nullptr;
}

struct Timeline : Motion {
  struct Part {
    double start;
    std::shared_ptr<State> tween;
  };
  std::vector<Part> parts;  // by start
  State* owner = nullptr;
  // `lastStart` is where `Join` puts a part; `shown` is the moment applied last, by which `Apply`
  // notices that time runs backwards.
  double lastStart = 0, shown = 0;

  float Begin(bool) override { return 0; }

  void Apply(float t) override {
    if (t <= 0 && owner->time == 0) return;  // rewound: nothing may begin yet
    double now = t * owner->duration, ownerTime = owner->time;
    if (now < std::exchange(shown, now)) RewindFrom(now);
    for (size_t i = 0; i < parts.size() && parts[i].start <= now + kTolerance; ++i) {
      // A part's callback may have killed, rewound or moved the sequence, which makes `now` out of
      // date.
      if (!owner->Alive() || owner->time != ownerTime) return;
      parts[i].tween->MoveTo(std::max(0.0, now - parts[i].start));
    }
  }

  void Rewind() override { RewindFrom(shown = -1); }

  void RewindFrom(double time) {
    // Goes from the latest start to the earliest, so where parts share a value, the start value of
    // the earliest is written last and stands.
    for (auto part = parts.rbegin(); part != parts.rend() && part->start > time; ++part) part->tween->Rewind();
  }
};

// Throws `std::bad_cast` when the tween is not a sequence.
Timeline& TimelineOf(State& state) { return dynamic_cast<Timeline&>(*state.motion); }

struct NoMotion : Motion {
  float Begin(bool) override { return 0; }
  void Apply(float) override {}
};

float Distance(Color a, Color b) { return glm::distance(glm::vec4(a.r, a.g, a.b, a.a), glm::vec4(b.r, b.g, b.b, b.a)); }
template <class T>
float Distance(T a, T b) {
  return glm::distance(a, b);
}

template <class T>
struct ValueMotion : Motion {
  std::function<T()> get;
  std::function<void(T)> set;
  T from{}, to{};

  float Begin(bool relative) override {
    from = get();
    if (relative) to = from + to;
    return Distance(from, to);
  }
  void Apply(float t) override { set(t == 1 ? to : LerpUnclamped(from, to, t)); }
};

}  // namespace

Tween::Tween(Ref<Object> target, float seconds, std::unique_ptr<Motion> motion) {
  State& state = *tweens.emplace_back(std::allocate_shared<State>(Recycling<State>()));
  state.target = target;
  state.duration = std::max(0.f, seconds);
  state.motion = std::move(motion);
  state_ = &state;
  // Comes after the target is set, since the list is chosen by its slot.
  List(state);
}

template <class Change>
Tween Tween::With(Change change) const {
  if (IsAlive()) change(*state_);
  return *this;
}

// clang-format off
Tween Tween::SetEase(Ease ease) const { return With([&](State& s) { s.ease = ease; }); }
Tween Tween::SetEase(Curve curve) const { return With([&](State& s) { s.curve = curve; }); }
Tween Tween::Delay(float seconds) const { return With([&](State& s) { s.delay = std::max(0.f, seconds); }); }
// A count of 0 is taken as 1; a negative one is endless.
Tween Tween::Loops(int count, Loop kind) const { return With([&](State& s) { s.loops = count ? count : 1, s.loopKind = kind; }); }
Tween Tween::Relative() const { return With([](State& s) { s.relative = true; }); }
Tween Tween::SpeedBased() const { return With([](State& s) { s.speedBased = true; }); }
Tween Tween::RealTime(bool real) const { return With([&](State& s) { s.real = real; }); }
Tween Tween::KeepAlive() const { return With([](State& s) { s.keepAlive = true; }); }
Tween Tween::OnStart(Action action) const { return With([&](State& s) { s.onStart = action; }); }
Tween Tween::OnUpdate(Action action) const { return With([&](State& s) { s.onUpdate = action; }); }
Tween Tween::OnStep(Action action) const { return With([&](State& s) { s.onStep = action; }); }
Tween Tween::OnWaypoint(Callback<int> action) const { return With([&](State& s) { s.motion->onWaypoint = action; }); }
Tween Tween::OnComplete(Action action) const { return With([&](State& s) { s.onComplete = action; }); }
Tween Tween::OnKill(Action action) const { return With([&](State& s) { s.onKill = action; }); }
Tween Tween::Pause() const { return With([](State& s) { s.paused = true; }); }
Tween Tween::Play() const { return With([](State& s) { s.paused = false; }); }
Tween Tween::Join(Tween part) const { return With([&](State& s) { Insert(TimelineOf(s).lastStart, part); }); }
Tween Tween::AppendInterval(float seconds) const { return With([&](State& s) { s.duration += seconds; }); }
// clang-format on

Tween Tween::Append(Tween part) const {
  // The old duration becomes the start, before `Insert` extends it: after parts of 1 s and 2 s the
  // second starts at 1 and the sequence lasts 3.
  return With([&](State& s) { Insert(TimelineOf(s).lastStart = s.duration, part); });
}

Tween Tween::AppendCallback(Action action) const {
  // An empty tween of no length, whose completion runs the action when the sequence gets there.
  return With([&](State& s) { Append(Tween(s.target, 0, std::make_unique<NoMotion>()).OnComplete(action)); });
}

Tween Tween::Insert(float seconds, Tween part) const {
  if (!IsAlive() || !part.IsAlive()) return *this;
  auto owned =
      std::find_if(tweens.rbegin(), tweens.rend(), [&](const auto& tween) { return part.state_ == tween.get(); });
  // An endless part would make the sequence's duration infinite, and the duration of a speed-based
  // one is unknown until it begins.
  if (owned == tweens.rend() || (*owned)->loops < 0 || (*owned)->speedBased) {
    throw std::logic_error("a sequence takes no tween that is endless, speed-based or in another sequence");
  }
  (*owned)->nested = true;
  Unlist(**owned);
  auto& parts = TimelineOf(*state_).parts;
  // Among equal starts the new part goes last, so parts move in the order they were added.
  parts.insert(std::ranges::upper_bound(parts, seconds, {}, &Timeline::Part::start), {seconds, *owned});
  // Taken once, so delay and loops must be set before the part is added. Two loops of 1 s with
  // delay 0.5, inserted at 1, end at 3.5.
  state_->duration = std::max(state_->duration, seconds + (*owned)->End());
  return *this;
}

bool Tween::IsAlive() const { return state_ && state_->Alive(); }
bool Tween::IsPlaying() const { return IsAlive() && !state_->paused && !state_->complete; }

void Tween::Rewind() const {
  Pause().With([](State& s) { s.Rewind(); });
}

void Tween::Restart() const {
  Rewind();
  Play();
}

void Tween::Kill(bool complete) const {
  With([&](State& s) {
    if (complete && s.loops >= 0) {
      if (std::exchange(s.finishing, true)) return;  // asked again by a callback on the way
      // Begins first because `End` depends on the distance when the tween is speed-based.
      s.Begin();
      s.MoveTo(s.End());
    }
    // Still needed after completing: `MoveTo` leaves nested and kept-alive tweens alive. For one
    // already killed it does nothing.
    s.Kill();
  });
}

Routine Tween::Finished() const {
  return Until([tween = *this] { return !tween.IsAlive() || tween.state_->complete; });
}

void Tween::StepAll() {
  // Those made by callbacks begin in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the state, not to the list's element: a callback that makes a tween may move the
    // elements, but not the states.
    State& state = *tweens[i];
    double delta = state.real ? Time::kFrame : Time::Delta();
    if (state.paused || state.complete || state.nested || !state.Alive() || delta <= 0) continue;
    try {
      state.MoveTo(state.time + delta);
    } catch (const std::exception& failure) {
      LogFailure(state.target, failure);
      // An exception from a motion or callback ends this tween alone; the others still get their
      // step.
      state.Kill();
    }
  }
  std::erase_if(tweens, [](const auto& state) {
    if (state->Alive() && !state->nested) return false;
    Unlist(*state);  // its target has gone
    return true;
  });
}

Tween Sequence(Ref<Object> target) {
  Tween sequence = Tween(target, 0, std::make_unique<Timeline>()).SetEase(Ease::Linear);
  // The timeline needs its owner's time and duration. The new tween is the last in the list, and
  // it owns the motion that points back to it.
  TimelineOf(*tweens.back()).owner = tweens.back().get();
  return sequence;
}

/// Over those of `target` as they are now, whatever the calls make or end.
template <class Visit>
void ForEachTweenOf(Ref<Object> target, Visit visit) {
  static auto& found = *new std::vector<Tween>;  // a stack, shared with the calls that callbacks make
  size_t first = found.size();
  if (!target || target.Slot() >= byTarget.size()) return;
  for (State* state = byTarget[target.Slot()].first; state; state = state->later) {
    if (state->target == target && state->Alive()) found.emplace_back().state_ = state;
  }
  // Visits a copy, as kills unlink states from the list. It goes by index because an inner call
  // may grow the stack; that call cuts it back to its own start.
  for (size_t i = first; i < found.size(); ++i) visit(found[i]);
  found.resize(first);
}

std::vector<Tween> TweensOf(Ref<Object> target) {
  std::vector<Tween> found;
  ForEachTweenOf(target, [&](Tween tween) { found.push_back(tween); });
  return found;
}

void KillTweens(Ref<Object> target, bool complete) {
  ForEachTweenOf(target, [&](Tween tween) { tween.Kill(complete); });
}

void PauseTweens(Ref<Object> target) {
  ForEachTweenOf(target, [](Tween tween) { tween.Pause(); });
}

void PlayTweens(Ref<Object> target) {
  ForEachTweenOf(target, [](Tween tween) { tween.Play(); });
}

template <class T>
Tween TweenValue(Ref<Object> target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
  auto motion = std::make_unique<ValueMotion<T>>();
  motion->get = std::move(get);
  motion->set = std::move(set);
  motion->to = to;
  return Tween(target, seconds, std::move(motion));
}

// The template's body is visible only here, so each type used elsewhere needs its line; without
// one the program does not link.
template Tween TweenValue(Ref<Object>, std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenValue(Ref<Object>, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween TweenValue(Ref<Object>, std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween TweenValue(Ref<Object>, std::function<Color()>, std::function<void(Color)>, Color, float);
