/*
 * Runs coroutines over time, with one State for each task. A wait notes its handle in the State
 * that `current` points to; Resume finds it there and files the State under its phase or among the
 * held, or deletes it when the routine is done. Wake, called for each phase, takes out the due
 * states and resumes them. Nested routines hand control to each other directly, so a task stores
 * only the innermost handle. Stopping only sets a flag, and the State is deleted when it is next
 * woken or swept.
 */
#include "platform/time/routine.h"

#include "platform/base/prefetch.h"
#include "platform/scene/component.h"
#include "platform/time/time.h"

struct Task::State : Object, Recycled {
  State(Ref<Object> owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

  Ref<Object> owner;
  Routine routine;
  const Component* host = nullptr;  // the owner, when deactivation ends the routine
  // The host's epoch at the start; once the host's has moved on, the task may not.
  uint32_t hostEpoch = 0;
  bool stopped = false;
  // Kept apart from `parent`, which reads as none after the parent's end: a child without a parent
  // must end, a root task must not.
  bool isChild = false;
  bool held = false;  // awaits Held, in the list of held tasks
  Ref<State> parent;  // none once the parent's routine has ended

  std::coroutine_handle<> waiter;  // the innermost of the nested routines
  Wait::Kind waitKind = Wait::Kind::Scaled;
  int64_t waitFrame = 0;
  double due = 0;
};

namespace {

constexpr double kTolerance = 1e-5;  // so that 0.1f, a hair above a tenth, is still six frames

Task::State* current = nullptr;

/// One list for each phase of the frame, in the order in which the waits began. The lists own the states.
std::vector<Task::State*>& Waiting(Wait::Kind kind) {
  static auto* lists = new std::vector<Task::State*>[3];
  // Scaled and Real share the first list; IsDue picks the clock for each.
  return lists[kind == Wait::Kind::EndOfFrame ? 1 : kind == Wait::Kind::FixedStep ? 2 : 0];
}

/// The tasks that await `Held`, which the list owns.
std::vector<Task::State*>& HeldTasks() {
  static auto* list = new std::vector<Task::State*>;
  return *list;
}

bool IsDue(const Task::State& state) {
  if (state.waitKind != Wait::Kind::Scaled && state.waitKind != Wait::Kind::Real) return true;
  // The frame test keeps a wait of 0 from being due in the frame that began it.
  return state.waitFrame < Time::Frame() && Time::Precise(state.waitKind == Wait::Kind::Real) + kTolerance >= state.due;
}

Routine Tick(Wait firstDelay, Wait period, Action action, int times) {
  // `calls` stays at 0 for kForever and so never reaches -1; with 3 times it runs through 0, 1 and
  // 2.
  for (int calls = 0; calls != times; calls += times != kForever) {
    co_await std::exchange(firstDelay, period);
    action();
  }
}

}  // namespace

// Needs a running task, as `current` is null outside one.
void Wait::await_suspend(std::coroutine_handle<> waiter) const {
  current->waiter = waiter;
  current->waitKind = kind;
  current->waitFrame = Time::Frame();
  current->due = Time::Precise(kind == Kind::Real) + seconds;
}

void Held::await_suspend(std::coroutine_handle<> waiter) const {
  current->waiter = waiter;
  current->held = true;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) const noexcept {
  const promise_type& promise = finished.promise();
  // A failure goes to the caller even in a stopped task, to be rethrown there. Otherwise a stopped
  // task's callers stay suspended, no waiter is left, and Resume deletes the State along with
  // their frames.
  bool returns = promise.caller && (promise.failure || Task::MayGoOn(*current));
  return returns ? promise.caller : std::noop_coroutine();
}

void Routine::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

Routine CountDown(float& seconds, float to, std::function<void()> step) {
  for (;;) {
    co_await NextFrame();
    // What is left is not clamped and may end below `to`.
    if ((seconds -= Time::Delta()) <= to) co_return;
    if (step) step();
  }
}

Task::Task(Ref<Object> owner, const Component* host, Routine routine, Ref<State> parent) {
  auto* state = new State(owner, std::move(routine));
  state->host = host;
  state->hostEpoch = host ? host->routineEpoch_ : 0;
  state->isChild = bool(parent);
  state->parent = parent;
  state->waiter = state->routine.handle_;
  // Set before Resume, which may delete the State if the routine ends without waiting; the handle
  // then reads as none.
  state_ = state;
  Resume(state);
}

// Climbs through the parents, so whatever ends one task ends all tasks below it.
bool Task::MayGoOn(const State& state) {
  return !state.stopped && state.owner && (!state.host || state.host->routineEpoch_ == state.hostEpoch) &&
         (!state.isChild || (state.parent && MayGoOn(*state.parent)));
}

void Task::Resume(State* state) {
  if (MayGoOn(*state)) {
    // Put back afterwards, because a routine may start or continue another task while it runs.
    State* outer = std::exchange(current, state);
    // Cleared before resuming, so that a handle found afterwards means a new wait.
    std::exchange(state->waiter, nullptr).resume();
    current = outer;
    if (state->waiter) return (state->held ? HeldTasks() : Waiting(state->waitKind)).push_back(state);
    // The outermost routine has finished; this rethrows its failure, if any, inside Guarded.
    Guarded(state->owner, [&] { state->routine.await_resume(); });
  }
  delete state;
}

bool Task::IsRunning() const { return state_ && MayGoOn(*state_); }

void Task::Stop() {
  // Only a mark, as the State may be running right now or stand in a list.
  if (state_) state_->stopped = true;
}

Routine Task::Finished() const {
  return Until([task = *this] { return !task.IsRunning(); });
}

Task Task::Start(Routine routine) const {
  return IsRunning() ? Task(state_->owner, state_->host, std::move(routine), state_) : Task();
}

Task Task::After(Wait delay, Action action) const { return Every(delay, delay, std::move(action), 1); }

Task Task::Every(Wait period, Action action, int times) const {
  return Every(period, period, std::move(action), times);
}

Task Task::Every(Wait firstDelay, Wait period, Action action, int times) const {
  if (!IsRunning()) return {};
  // Read before `action` is moved from, since the order in which arguments are evaluated is not
  // fixed.
  Ref<Object> owner = action.Owner();
  // Without a host the timer ignores deactivation itself, but still ends with this task.
  return Task(owner, nullptr, Tick(firstDelay, period, std::move(action), times), state_);
}

void Task::Continue() const {
  if (!state_ || !state_->held) return;
  // Taken out first, because Resume either files the State again or deletes it.
  std::erase(HeldTasks(), state_.Pointer());
  state_->held = false;
  Resume(state_.Pointer());
}

Ref<Object> Task::Token() const { return state_; }

Task Task::Current() {
  Task task;
  if (current) task.state_ = current;
  return task;
}

void Task::Wake(Wait::Kind phase) {
  // Shared by all calls, so Wake must not be called from a routine that it resumes.
  static auto& due = *new std::vector<State*>;  // never freed, like the lists
  // Each state and the component that hosts it lie anywhere: ask for them ahead, the host once its state has come.
  std::vector<State*>& waiting = Waiting(phase);
  size_t kept = 0;
  for (size_t i = 0; i < waiting.size(); ++i) {
    if (i + Prefetch::kAhead < waiting.size()) Prefetch::Lines(waiting[i + Prefetch::kAhead], sizeof(State));
    if (i + Prefetch::kAhead / 2 < waiting.size()) Prefetch::Lines(waiting[i + Prefetch::kAhead / 2]->host, 64);
    State* state = waiting[i];
    // States that may not go on count as due too, and Resume deletes them. Those that stay close
    // up in their old order.
    if (MayGoOn(*state) && !IsDue(*state)) {
      waiting[kept++] = state;
    } else {
      due.push_back(state);
    }
  }
  waiting.resize(kept);
  if (phase == Wait::Kind::Scaled) {  // those held by a task that has ended go with it
    std::erase_if(HeldTasks(), [](State* state) { return MayGoOn(*state) ? false : (delete state, true); });
  }
  // Runs after the list is settled, as routines add to it when they wait again. Resume checks each
  // state anew, since an earlier one may have stopped it.
  for (State* state : due) Resume(state);
  due.clear();
}

void Task::StopAll() {
  // Each list is detached before its states are deleted, so that tasks started by a destructor
  // cannot disturb the loop.
  for (Wait::Kind kind : {Wait::Kind::Scaled, Wait::Kind::EndOfFrame, Wait::Kind::FixedStep}) {
    for (State* state : std::exchange(Waiting(kind), {})) delete state;
  }
  for (State* state : std::exchange(HeldTasks(), {})) delete state;
}

Task Component::Start(Routine routine) { return IsActive() ? Task(this, this, std::move(routine)) : Task(); }

namespace {
Routine Forever() {
  // Never due; it only keeps a task alive for its children to hang on.
  for (;;) co_await Seconds(INFINITY);
}
}  // namespace

Task Component::StartScope() { return Start(Forever()); }

Scope& Scope::Become(Task run) {
  static_cast<Task&>(*this) = run;
  return *this;
}

Scope& Scope::Begin(Component* host) {
  End();
  return Become(host->StartScope());
}

Scope& Scope::BeginFor(Ref<Object> owner) {
  End();
  return Become(RunFor(owner, Forever()));
}

Scope& Scope::Begin(const Scope& outer) {
  End();
  // If `outer` is not running, Start returns no task and this run does not begin.
  return Become(outer.Start(Forever()));
}

void Scope::End() {
  Stop();
  // The children are already stopped here. The list is taken out first, so that a release may call
  // Hold or End without changing what is being walked.
  auto held = std::exchange(held_, {});
  for (auto release = held.rbegin(); release != held.rend(); ++release) (*release)();
}

void Scope::Hold(std::function<void()> release) { held_.push_back(std::move(release)); }

Task RunFor(Ref<Object> owner, Routine routine) { return Task(owner, nullptr, std::move(routine)); }

Task After(Wait delay, Action action) { return Every(delay, std::move(action), 1); }

Task Every(Wait period, Action action, int times) { return Every(period, period, std::move(action), times); }

Task Every(Wait firstDelay, Wait period, Action action, int times) {
  return RunFor(action.Owner(), Tick(firstDelay, period, action, times));
}
