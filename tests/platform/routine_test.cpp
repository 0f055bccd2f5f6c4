/*
 * Checks how routines, timers, scopes and signals behave over frames. Each test starts work on a
 * probe component, advances frames with Step or Run, and compares the notes left in the Journal
 * with the expected order. Take hands back the notes joined by spaces and empties the journal, so
 * each check sees just what happened since the last one. The expected counts rest on 60 frames to
 * a second: 0.1 seconds is six frames.
 */
#include "support/hook_probe.h"

namespace {

// GoogleTest builds a new fixture for each test, so a test may disable, deactivate or destroy the
// host without affecting the next.
class RoutineTest : public EngineTest {
 protected:
  Ref<HookProbe> host = Make(R"({"HookProbe": {"notes": []}})")->Get<HookProbe>();
};

// Parameters are taken by value because a coroutine copies them into its frame; a reference to a
// temporary string would dangle once the first wait suspends it.
Routine NoteAfter(Wait wait, std::string line) {
  co_await wait;
  Journal::Note(line);
}

Routine Nest(Routine inner) {
  Journal::Note("before");
  co_await inner;
  Journal::Note("after");
}

// The deed runs one frame after the start, from inside the routine itself. "done" shows that the
// body ran on after the deed, "survived" that the routine also got through a later wait.
Routine DoMidway(std::function<void()> deed) {
  co_await NextFrame();
  deed();
  Journal::Note("done");
  co_await NoteAfter(NextFrame(), "survived");
}

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndNests) {
  Task task = host->Start(Nest(NoteAfter(Seconds(0.1f), "inner")));
  RunFor(host, Nest(task.Finished()));
  // One "before" comes from each Nest, as both run up to their first wait inside the call that
  // starts them.
  EXPECT_EQ(Journal::Take(), "before before");
  Step(5);
  EXPECT_EQ(Journal::Take(), "");
  Step();
  EXPECT_EQ(Journal::Take(), "inner after after");

  // A condition that already holds causes no suspension, so both notes are there without a Step.
  host->Start(Nest(Until([] { return true; })));
  EXPECT_EQ(Journal::Take(), "before after");
}

TEST_F(RoutineTest, ATimedWaitTakesWholeFramesAndCarriesNothingOver) {
  // A wait rounds up to whole frames and takes at least one, even for zero or minus infinity. 0.02
  // seconds is 1.2 frames, so each tick takes 2 and ten take 20; carrying the remainder over would
  // give about 12.
  for (auto [seconds, frames] : {std::pair(-INFINITY, 1), {0, 1}, {0.02f, 2}, {0.1f, 6}, {1, 60}}) {
    int64_t start = Time::Frame();
    Task task = Every(Seconds(seconds), Journal::Noting("tick"), 10);
    ASSERT_TRUE(RunUntil([&] { return !task.IsRunning(); }, 20s));
    EXPECT_EQ(Time::Frame() - start, 10 * frames) << seconds;
  }
}

TEST_F(RoutineTest, AWaitBegunInAnUpdateDoesNotEndInTheSameFrame) {
  host->on["start"] = [&] {
    host->Start(NoteAfter(Seconds(0), "next"));
    host->Start(NoteAfter(EndOfFrame(), "end"));
  };
  Step();
  EXPECT_EQ(Journal::Take(), "end");
  Step();
  EXPECT_EQ(Journal::Take(), "next");
}

TEST_F(RoutineTest, WaitsDueTogetherWakeInTheOrderBegun) {
  host->Start(NoteAfter(Seconds(0.1f), "a"));
  // 0.09 seconds is 5.4 frames, rounded up to six, so this falls due in the same frame as "a".
  // "c", begun after five frames with a one-frame wait, joins them there.
  After(RealSeconds(0.09f), Journal::Noting("b"));
  Step(5);
  host->Start(NoteAfter(Seconds(0), "c"));
  Step();
  EXPECT_EQ(Journal::Take(), "a b c");
}

TEST_F(RoutineTest, OnlyRealWaitsAndFramesPassAtTimeScaleZero) {
  Time::SetScale(0);
  host->Start(NoteAfter(Seconds(0.1f), "scaled"));
  host->Start(NoteAfter(NextFixedStep(), "fixed"));
  host->Start(NoteAfter(RealSeconds(0.1f), "real"));
  host->Start(NoteAfter(NextFrame(), "frame"));
  Run(1s);
  EXPECT_EQ(Journal::Take(), "frame real");
  Time::SetScale(1);
  Run(0.1s);
  // Both waits were kept while time stood still. The fixed step comes first, and the scaled wait
  // still needs its full six frames.
  EXPECT_EQ(Journal::Take(), "fixed scaled");
}

TEST_F(RoutineTest, EndsWhenStoppedOrDeactivatedEvenByItself) {
  Task task;
  // Destroy has to stay last, since the loop uses the same host for each ending. Switching the
  // node off and on again shows that reactivation doesn't revive a routine.
  const std::function<void()> kEndings[] = {
      [&] { task.Stop(); },
      [&] { host->StopRoutines(); },
      [&] { host->SetActive(false), host->SetActive(true); },
      [&] { host->Destroy(); },
  };
  for (const auto& ending : kEndings) {
    task = host->Start(Nest(DoMidway(ending)));
    Step(3);
    // An ending called from within doesn't cut the body off in mid-statement: "done" is still
    // noted, and the routine goes no further than its next wait. Neither "survived" nor the outer
    // "after" appears.
    EXPECT_EQ(Journal::Take(), "before done");
    EXPECT_FALSE(task.IsRunning());
  }
}

TEST_F(RoutineTest, OutlivesADisabledComponentButNeverBeginsOnAnInactiveNode) {
  host->Start(DoMidway([&] { host->SetEnabled(false); }));
  Step(2);
  EXPECT_EQ(Journal::Take(), "done survived");
  host->SetActive(false);
  host->Start(Nest(NoteAfter(NextFrame(), "inner")));
  Step();
  // Not even "before" is noted, so on an inactive node the body isn't entered at all.
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(RoutineTest, AFailureInANestedRoutineEndsTheWholeAndIsLogged) {
  host->Start(Nest(DoMidway([] { throw std::runtime_error("jammed"); })));
  Step(3);
  // The exception leaves DoMidway before "done" and also ends the Nest awaiting it, so "after" is
  // missing too.
  EXPECT_EQ(Journal::Take(), "before");
  ExpectError("jammed");
}

TEST_F(RoutineTest, TimersGoOnWhileInactiveAndEndWhenStoppedOrTheirOwnerGoes) {
  int ticks = 0, untilThree = 0;
  Every(Seconds(1), Seconds(0.1f), {host, [&] { ++ticks; }});
  // The callback captures the task by reference and first runs on a later frame, when the
  // assignment is complete. It can therefore stop its own timer on the third tick.
  Task counting = Every(NextFrame(), {host, [&] {
                                        if (++untilThree == 3) counting.Stop();
                                      }});
  After(Seconds(0.5f), Journal::Noting("cancelled")).Stop();
  host->SetActive(false);
  Run(1.5s);
  host->Destroy();
  Run(1s);
  // The first tick comes at 1.0 seconds and then one each 0.1 up to 1.5, which makes six, all
  // while the node is inactive. The next would fall after the host is destroyed.
  EXPECT_EQ(ticks, 6);
  EXPECT_EQ(untilThree, 3);
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(RoutineTest, ChildrenEndWithTheirParentHoweverItEnds) {
  Task scope;
  const std::function<void()> kEndings[] = {
      [&] { scope.Stop(); },
      [&] { host->StopRoutines(); },
      [&] { host->SetActive(false), host->SetActive(true); },
  };
  for (const auto& ending : kEndings) {
    scope = host->StartScope();
    Task child = scope.Start(NoteAfter(Seconds(0.1f), "child"));
    Task grandchild = child.Start(NoteAfter(Seconds(0.1f), "grandchild"));
    Task timer = scope.Every(NextFrame(), Journal::Noting("tick"));
    Step();
    EXPECT_EQ(Journal::Take(), "tick");
    ending();
    // Long enough for the 0.1 second waits to have run out, so an empty journal proves they were
    // ended and not just pending.
    Run(0.5s);
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(child.IsRunning() || grandchild.IsRunning() || timer.IsRunning());
  }
  // A routine that returns takes its children with it, and an ended task starts none.
  Task parent = host->Start(NoteAfter(NextFrame(), "parent"));
  // The parent returns after one frame, long before this wait of half a second is over.
  parent.Start(NoteAfter(Seconds(0.5f), "orphan"));
  Run(1s);
  EXPECT_EQ(Journal::Take(), "parent");
  EXPECT_FALSE(parent.Start(NoteAfter(NextFrame(), "late")).IsRunning());
  EXPECT_FALSE(scope.After(NextFrame(), Journal::Noting("late")).IsRunning());
}

TEST_F(RoutineTest, AScopeEndsWhatWasStartedInItAndLetsGoOfWhatItHoldsHoweverItEnds) {
  Scope scope, inner;
  auto begin = [&] {
    scope.Begin(host.Pointer());
    scope.Start(NoteAfter(Seconds(0.1f), "routine"));
    scope.Every(NextFrame(), Journal::Noting("tick"));
    inner.Begin(scope).Start(NoteAfter(Seconds(0.1f), "inner"));
    scope.Hold([] { Journal::Note("first"); });
    scope.Hold([] { Journal::Note("second"); });
    Step();
    EXPECT_EQ(Journal::Take(), "tick");
  };
  // Ended, or begun anew: its work stops, and what it holds is let go of, latest first, once.
  const std::function<void()> kEndings[] = {[&] { scope.End(); }, [&] { scope.Begin(host.Pointer()); }};
  for (const auto& ending : kEndings) {
    begin();
    ending();
    EXPECT_EQ(Journal::Take(), "second first");
    Run(0.5s);
    // After the second ending the scope is running again, so it has to be ended before the check
    // below. The empty journal also shows that the holds aren't released a second time.
    scope.End();
    EXPECT_EQ(Journal::Take(), "");
    EXPECT_FALSE(scope.IsRunning() || inner.IsRunning());
  }
  // Its host's node going off ends the work, and the hold waits for the end.
  begin();
  host->SetActive(false), host->SetActive(true);
  Run(0.5s);
  EXPECT_EQ(Journal::Take(), "");
  scope.End();
  EXPECT_EQ(Journal::Take(), "second first");
  EXPECT_FALSE(scope.After(NextFrame(), Journal::Noting("late")).IsRunning());

  // One begun for an owner goes on while the owner is off, as a timer does, until the owner goes.
  Scope timers;
  timers.BeginFor(host).Every(Seconds(0.1f), Journal::Noting("tick"));
  host->SetActive(false);
  Run(0.25s);
  // Ticks fall on frames 6 and 12 of the 15 that were run; the third, on frame 18, is forestalled
  // by Destroy.
  EXPECT_EQ(Journal::Take(), "tick tick");
  host->Destroy();
  Run(0.5s);
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(RoutineTest, ARoutineStartsChildrenOfItsOwnThatDoNotOutliveIt) {
  // The pointer is passed as a parameter so that it lives in the coroutine frame. A capture would
  // stay in the lambda object, which would then have to outlive the routine.
  auto parent = [](Task* child) -> Routine {
    *child = Task::Current().Start(NoteAfter(Seconds(1), "child"));
    co_await Seconds(0.5f);
    Journal::Note("parent");
  };
  Task child;
  host->Start(parent(&child));
  EXPECT_TRUE(child.IsRunning());
  Run(2s);
  EXPECT_EQ(Journal::Take(), "parent");
  // Outside a routine there is no current task, and what comes back counts as not running.
  EXPECT_FALSE(Task::Current().IsRunning());
}

TEST_F(RoutineTest, AHeldTaskGoesOnInsideTheCallThatContinuesItAndOnlyThere) {
  auto held = [](Task* self) -> Routine {
    *self = Task::Current();
    co_await Held();
    Journal::Note("continued");
    co_await NextFrame();
    Journal::Note("next frame");
  };
  Task task;
  host->Start(held(&task));
  Run(1s);
  EXPECT_EQ(Journal::Take(), "");
  task.Continue();
  EXPECT_EQ(Journal::Take(), "continued");
  task.Continue();  // it waits for a frame now, not for this
  EXPECT_EQ(Journal::Take(), "");
  Step();
  EXPECT_EQ(Journal::Take(), "next frame");

  host->Start(held(&task));
  task.Stop();
  Step();
  task.Continue();
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(RoutineTest, NextGoesOnInsideTheSignalsCallThatItAcceptsAndCountDownMayBeCutShort) {
  Signal<int> signal;
  auto waiter = [](Signal<int>* signal) -> Routine {
    co_await Next(*signal, [](int value) { return value == 2; });
    Journal::Note("two");
  };
  host->Start(waiter(&signal));
  // A value the predicate refuses leaves the routine waiting and its listener in place.
  signal(1);
  EXPECT_EQ(Journal::Take(), "");
  signal(2);
  EXPECT_EQ(Journal::Take(), "two");
  EXPECT_FALSE(signal.Any());  // it took its listener away

  float left = 10;
  auto counting = [](float* left) -> Routine {
    co_await CountDown(*left);
    Journal::Note("down");
  };
  host->Start(counting(&left));
  Step(3);
  // Time is taken off the caller's own variable on each frame, so it can be read, or shortened as
  // below, while the wait is on. It must outlive the routine.
  EXPECT_NEAR(left, 10 - 3 * Time::Delta(), 1e-4);
  left = 0.001f;
  Step();
  EXPECT_EQ(Journal::Take(), "down");

  // With a step: from the next frame, on each frame that leaves time, and not on the one that ends it.
  left = 2.5f * Time::Delta();
  auto stepping = [](float* left) -> Routine {
    co_await CountDown(*left, 0, [] { Journal::Note("step"); });
    Journal::Note("down");
  };
  host->Start(stepping(&left));
  EXPECT_EQ(Journal::Take(), "");
  Step(2);
  EXPECT_EQ(Journal::Take(), "step step");
  Step();
  EXPECT_EQ(Journal::Take(), "down");
}

TEST_F(RoutineTest, ASignalDropsDeadOwnersAndTakesChangesFromTheNextCall) {
  Signal<std::string> signal;
  host->notes = {"ping"};
  host->SetName("Host");
  // This listener runs first and removes the one added after it. The removal counts from the next
  // call, so Ping still hears "first" but not "second". An equal pair of owner and method, built
  // afresh, is enough to find the listener.
  signal.Add({host, [&] { signal.Remove({host, &HookProbe::Ping}); }});
  signal.Add({host, &HookProbe::Ping});
  signal("first");
  signal("second");
  // Added again so that a listener is in place when its owner is destroyed; "third" must then
  // reach nobody.
  signal.Add({host, &HookProbe::Ping});
  host->Destroy();
  Step();
  signal("third");
  EXPECT_EQ(Journal::Take(), "Host.ping:first");
}

}  // namespace
