// What happens over time: routines, and timers built on them.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/base/recycler.h"

#include "platform/base/callback.h"

class Component;

/// Something to `co_await`, or the period of a timer.
struct Wait {
  enum class Kind : uint8_t { Scaled, Real, EndOfFrame, FixedStep };
  Kind kind = Kind::Scaled;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}
};

/// A timed wait takes at least one frame, and carries nothing over to the next wait.
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Real, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// After this frame's late updates.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }

/// Waits, in no phase of the frame, until another calls `Continue` on the task that awaits it: for a routine that
/// waits on a signal, and goes on inside the signal's call.
struct Held {
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiter) const;
  void await_resume() const {}
};

/// A coroutine that does nothing until it is started or awaited by another.
/// It takes its arguments by value, and is never a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
    void await_resume() const noexcept {}
  };
  struct promise_type {
    std::coroutine_handle<> caller;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
    static void* operator new(size_t bytes) { return Recycler::Take(bytes); }
    static void operator delete(void* frame, size_t bytes) noexcept { Recycler::Give(frame, bytes); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const;

 private:
  friend class Task;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Tests at once, and then every frame.
Routine Until(std::function<bool()> condition);

/// Counts a field down by the frame's time, from the next frame until it is `to` or below. A field of the routine's own
/// object, so that the object may read what is left, or cut it short.
/// `step`, if any, is done on each frame that leaves more than `to`.
Routine CountDown(float& seconds, float to = 0, std::function<void()> step = {});

inline constexpr int kForever = -1;  // times, for a timer

/// The handle of a started routine or timer. Dropping it stops nothing.
/// A task may have children, which end with it however it ends: what a phase of something starts under the phase's
/// task needs no stopping of its own.
class Task {
 public:
  Task() = default;

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait. Its children stop with it.
  void Stop();
  /// To wait for it from another routine.
  Routine Finished() const;

  /// A child with the same owner, which ends with this one; none if this one has ended.
  Task Start(Routine routine) const;
  /// Timers that end with this task as well as with their action's owner.
  Task After(Wait delay, Action action) const;
  Task Every(Wait period, Action action, int times = kForever) const;
  Task Every(Wait firstDelay, Wait period, Action action, int times = kForever) const;
  /// The task whose routine runs now, none outside a routine; for a routine to start children of its own.
  static Task Current();
  /// Goes on at once with a task that awaits `Held`; nothing otherwise.
  void Continue() const;
  /// Reads as none once the task has ended: the owner of callbacks that only its routine uses.
  Ref<Object> Token() const;

  /// Wakes what is due. The frame loop calls it.
  static void Wake(Wait::Kind phase);
  static void StopAll();

  struct State;

 private:
  friend class Component;
  friend Task RunFor(Ref<Object> owner, Routine routine);
  Task(Ref<Object> owner, const Component* host, Routine routine, Ref<State> parent = {});
  friend struct Held;
  static bool MayGoOn(const State& state);
  static void Resume(State* state);
  friend struct Routine::ReturnToCaller;

  Ref<State> state_;
};

/// One run of something that starts work over time and switches things on in other objects: a boss's state while it
/// is current, a gun's firing from `Shoot` to `StopShoot`. Its routines and timers are children of one task; what it
/// switched on elsewhere is held with what switches it off again. `End` stops the children and lets go of what it
/// holds, latest first; beginning it again ends the run before. Its routines also end when its host's node is
/// deactivated, but only `End` lets go. A copy begins with no run of its own.
class Scope : private Task {
 public:
  Scope() = default;
  Scope(const Scope&) : Task() {}
  Scope& operator=(const Scope&) = delete;
  ~Scope() { Stop(); }  // what it holds may be gone already

  /// Ends the run before, and begins one whose routines run on `host`, as its own do.
  Scope& Begin(Component* host);
  /// Ends the run before, and begins one that goes on while `owner` is inactive, as its timers do.
  Scope& BeginFor(Ref<Object> owner);
  /// Ends the run before, and begins one inside the current run of `outer`, whose end stops its routines too.
  Scope& Begin(const Scope& outer);
  void End();
  /// `release` is called as the run ends.
  void Hold(std::function<void()> release);

  /// While the run goes on, whether or not anything in it still works.
  using Task::IsRunning;
  /// Children of the run, as of a task.
  using Task::After;
  using Task::Every;
  using Task::Start;
  /// Reads as none once the run has ended.
  using Task::Token;

 private:
  Scope& Become(Task run);

  std::vector<std::function<void()>> held_;
};

/// Runs a routine for as long as its owner exists, active or not.
Task RunFor(Ref<Object> owner, Routine routine);

// Timers. They end with the action's owner, and go on while it is inactive.

Task After(Wait delay, Action action);
/// The first call comes after one period. `Every(NextFrame(), ...)` is once a frame.
Task Every(Wait period, Action action, int times = kForever);
Task Every(Wait firstDelay, Wait period, Action action, int times = kForever);

/// Waits until `signal` is next called with arguments that `accepts` (any, when it is empty), and goes on inside that
/// call. The signal must outlive the wait, as a signal of the routine's own object does.
template <class... Args>
Routine Next(Signal<Args...>& signal, std::type_identity_t<std::function<bool(Args...)>> accepts = {}) {
  Task task = Task::Current();
  Callback<Args...> listener(task.Token(), [task, accepts](Args... args) {
    if (!accepts || accepts(args...)) task.Continue();
  });
  signal.Add(listener);
  co_await Held();
  signal.Remove(listener);
}
