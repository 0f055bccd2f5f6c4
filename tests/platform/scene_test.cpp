/*
 * Drives the scene tree frame by frame and checks poses, look-ups, hook order, destruction, scene
 * loads and closing. HookProbe components note their hooks in the Journal, count them in `calls`,
 * and run whatever a test puts in `on`. Journal::Take hands over the entries and empties the
 * journal, so entries left from the set-up must be taken first. Switching on or off runs hooks
 * inside the call, whereas starts, updates, destruction and loads wait for Step. The last test
 * stands outside the fixture, because it ends a whole process.
 */
#include "support/hook_probe.h"

#include <filesystem>

namespace {

class SceneTreeTest : public EngineTest {
 protected:
  /// "A" with a child "B", both started.
  void MakePair() {
    a = Make(R"({"name": "A", "HookProbe": {}, "children": {"B": {"HookProbe": {}}}})")->Get<HookProbe>();
    b = a->Find("B")->Get<HookProbe>();
    // This frame runs both start hooks; the Take after it drops the set-up's entries, so a test's
    // journal holds just what the test itself provokes.
    Step();
    Journal::Take();
  }

  Ref<HookProbe> a, b;
};

TEST_F(SceneTreeTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Ref parent = Make(R"({"position": [1, 1], "rotation": 90, "scale": 2})");
  Ref stays = Make(R"({"position": [1, 3]})"), follows = Make(R"({"position": [1, 0]})");
  // The world pose stays, so the local one is solved for: (1, 3) less the parent's (1, 1) is (0,
  // 2), turned back by 90 degrees it is (2, 0), and divided by the scale 2 it is (1, 0).
  stays->SetParent(parent);
  // Here the local (1, 0) stays and the world pose gives way: scaled to (2, 0), turned to (0, 2),
  // moved to (1, 3). Both children thus end on the same spot, but only this one takes on the
  // parent's angle.
  follows->SetParent(parent, Keep::Local);

  EXPECT_THAT(stays->Position(), IsNear(Vec2(1, 3)));
  EXPECT_THAT(stays->LocalPosition(), IsNear(Vec2(1, 0)));
  EXPECT_THAT(stays->Up(), IsNear(Vec2(0, 1)));
  EXPECT_THAT(stays->WorldScale(), IsNear(Vec2(1, 1)));
  EXPECT_THAT(follows->Position(), IsNear(Vec2(1, 3)));
  EXPECT_NEAR(follows->Angle(), 90, 1e-3);

  follows->SetSiblingIndex(0);
  EXPECT_EQ(parent->Children(), (std::vector{follows, stays}));
  // A node under its own child would close the tree into a ring, so the call must throw.
  EXPECT_THROW(parent->SetParent(stays), std::logic_error);
}

TEST_F(SceneTreeTest, ChildrenFollowMirroredTurnedAndVanishedParents) {
  Ref parent = Make(R"({"scale": [-1, 1], "children": {"Child": {"position": [2, 1]}}})");
  Ref child = parent->Child(0);
  EXPECT_THAT(child->Position(), IsNear(Vec2(-2, 1)));
  // Half a turn about Y negates x a second time, which cancels the mirroring: -2 becomes 2.
  parent->SetEuler({0, 180, 0});
  EXPECT_THAT(child->Position(), IsNear(Vec2(2, 1)));

  // A scale of zero has no inverse, so no local position could bring the child to (5, 5). The
  // child is expected to end at local zero, and the late comer with an ordinary scale of 1, once
  // the parent's scale is back.
  parent->SetLocalScale(0);
  child->SetPosition(Vec2(5, 5));
  Ref late = Node::Create("Late");
  late->SetParent(parent);
  parent->SetLocalScale(1);
  EXPECT_THAT(child->Position(), IsNear(Vec2(0)));
  EXPECT_THAT(late->WorldScale(), IsNear(Vec2(1)));
}

TEST_F(SceneTreeTest, LookUpsGoByBaseClassAndSkipInactiveNodes) {
  Ref root = Make(R"({"BoxCollider": {}, "children": {
      "Off": {"active": false, "children": {"Deep": {"tag": "Mark", "CircleCollider": {}}}}, "On": {"Button": {}}}})");
  Ref deep = root->Find("Off/Deep");
  EXPECT_TRUE(deep->IsActiveSelf() && !deep->IsActive());
  // The search includes the root itself: its BoxCollider is the one hit, and the circle under
  // "Off" counts only with Among::All.
  EXPECT_EQ(root->GetAllInChildren<Collider>().size(), 1u);
  EXPECT_EQ(root->GetAllInChildren<Collider>(Among::All).size(), 2u);
  EXPECT_EQ(root->Find("On")->GetInParents<Collider>(), root->Get<BoxCollider>());
  EXPECT_TRUE(root->GetInChildren<PointerListener>());
  EXPECT_FALSE(Scene::Find<CircleCollider>() || Scene::FindTagged("Mark") || Scene::FindNamed("Deep"));

  // Nothing on "Deep" itself changes here; it was hidden from the scene-wide search only by its
  // inactive parent.
  root->Find("Off")->SetActive(true);
  EXPECT_EQ(Scene::FindTagged("Mark"), deep);
}

TEST_F(SceneTreeTest, HooksRunInsideTheCallAndStartOnceBeforeTheFirstUpdate) {
  Ref root = Make(R"({"name": "A", "active": false, "HookProbe": {}, "children": {"B": {"HookProbe": {}}}})");
  // An inactive tree gets no hooks at all, not even create, however many frames pass.
  Step();
  EXPECT_EQ(Journal::Take(), "");
  root->SetActive(true);
  // The repeated call must add no entries, since nothing changes.
  root->SetActive(true);
  EXPECT_EQ(Journal::Take(), "A.create A.enable B.create B.enable");

  // Only A is told to note its updates, so B's absence from the later entries says nothing about
  // whether B was updated.
  root->Get<HookProbe>()->notes.insert(root->Get<HookProbe>()->notes.end(), {"update", "late"});
  Step();
  EXPECT_EQ(Journal::Take(), "A.start B.start A.update A.late");
  root->SetActive(false);
  EXPECT_EQ(Journal::Take(), "A.disable B.disable");
  // A frame spent inactive leaves no update, and the return brings enable but no second start.
  Step();
  root->SetActive(true);
  Step();
  EXPECT_EQ(Journal::Take(), "A.enable B.enable A.update A.late");
}

TEST_F(SceneTreeTest, ComponentsAreAddedSwitchedAndRemovedAlone) {
  Ref node = Node::Create("A");
  Ref probe = node->Add<HookProbe>();
  // Switched off before its first frame, the probe keeps its start pending; the start comes in the
  // first frame that finds it enabled.
  probe->SetEnabled(false);
  Step();
  EXPECT_EQ(Journal::Take(), "A.create A.enable A.disable");
  probe->SetEnabled(true);
  // Removal waits for the frame, and the pending start still runs ahead of disable and destroy.
  probe->Remove();
  Step();
  EXPECT_EQ(Journal::Take(), "A.enable A.start A.disable A.destroy");
  EXPECT_TRUE(node && !probe && !node->Get<HookProbe>());
}

TEST_F(SceneTreeTest, UpdatesRunOnceEachInTheOrderFirstEnabledAsComponentsLeaveAndComeBack) {
  std::vector<Ref<HookProbe>> probes;
  for (int i = 0; i < 8; ++i) {
    probes.push_back(Node::Create(std::to_string(i))->Add<HookProbe>());
    probes.back()->notes = {"update"};
  }
  auto frame = [this] {
    // Drops what was noted between frames, so that the result lists the updates of this one frame
    // only.
    Journal::Take();
    Step();
    return Journal::Take();
  };
  EXPECT_EQ(frame(), "0.update 1.update 2.update 3.update 4.update 5.update 6.update 7.update");
  probes[2]->SetEnabled(false);
  EXPECT_EQ(frame(), "0.update 1.update 3.update 4.update 5.update 6.update 7.update");
  // The place of 2 has not been closed up yet, so it returns between 1 and 3 rather than at the
  // end.
  probes[2]->SetEnabled(true);
  probes[5]->SetEnabled(false);
  EXPECT_EQ(frame(), "0.update 1.update 2.update 3.update 4.update 6.update 7.update");
  // Enough have left by now for the list to be closed up, which must not lose track of those that stay; one that
  // comes back after that goes to the end.
  probes[0]->SetEnabled(false);
  // Switching off the node takes its component out of the updates just as disabling the component
  // does.
  probes[6]->GetNode()->SetActive(false);
  EXPECT_EQ(frame(), "1.update 2.update 3.update 4.update 7.update");
  probes[7]->SetEnabled(false);
  probes[0]->SetEnabled(true);
  EXPECT_EQ(frame(), "1.update 2.update 3.update 4.update 0.update");

  // One brought back during a pass waits for the next, even with its place still ahead.
  probes[1]->on["update"] = [&] { probes[7]->SetEnabled(true); };
  EXPECT_EQ(frame(), "1.update 2.update 3.update 4.update 0.update");
  probes[1]->on.clear();
  // Probe 7 left after the list was closed up, so its place ahead of 0 was still there to return
  // to.
  EXPECT_EQ(frame(), "1.update 2.update 3.update 4.update 7.update 0.update");
}

TEST_F(SceneTreeTest, DestructionWaitsTakesTheChildrenAndEmptiesHandles) {
  MakePair();
  // Half a second is 30 frames at 60 a second, so after 29 both must still be there.
  a->Destroy(0.5f);
  Step(29);
  EXPECT_TRUE(a && b);
  // Asking again, and asking for B on its own too, must not run any hook twice.
  a->Destroy();
  b->Destroy();
  // The handle to A still holds while B's hook runs, although A's own destroy hook has already
  // been called.
  b->on["destroy"] = [&] { EXPECT_TRUE(a); };
  EXPECT_EQ(Journal::Take(), "");
  Step();
  EXPECT_EQ(Journal::Take(), "A.disable B.disable A.destroy B.destroy");

  // The new pair may take over the old objects' storage, so a handle has to tell one occupant from
  // the next.
  Ref old = a;
  MakePair();
  EXPECT_FALSE(old) << "a new object must not revive an old handle";
  EXPECT_ANY_THROW(old->Name());
}

TEST_F(SceneTreeTest, AChildTakenOutByADestroyHookLivesOn) {
  MakePair();
  // B leaves its parent in the middle of the destruction, after the disable hooks, and must come
  // out running and without a destroy call.
  a->on["destroy"] = [&] { b->SetParent(nullptr); };
  a->Destroy();
  Step();
  ASSERT_TRUE(b && !a);
  EXPECT_TRUE(b->IsRunning());
  EXPECT_EQ(b->calls["destroy"], 0);
}

TEST_F(SceneTreeTest, AnyHookMaySpawnSwitchOffAndDestroy) {
  for (const char* hook : {"enable", "start", "fixed", "update", "late", "disable", "destroy"}) {
    SCOPED_TRACE(hook);
    // Made inactive, so that the handler is in place before the first hook runs.
    Ref root = Make(R"({"active": false, "HookProbe": {}, "children": {"B": {"HookProbe": {}}}})");
    Ref<HookProbe> spawned;
    // Should the handler run twice, the first "Spawned" would lose its only handle and be left in
    // the scene, where the check for empty roots finds it. "Doomed" hangs under the root and must
    // go with it.
    root->Get<HookProbe>()->on[hook] = [&] {
      spawned = Node::Create("Spawned")->Add<HookProbe>();
      Node::Create("Doomed", root)->Add<HookProbe>();
      root->SetActive(false);
      root->Destroy();
    };
    root->SetActive(true);
    Step(2);
    // The disable and destroy cases come to their hook only now, as nothing before this ends the
    // root.
    if (root) root->Destroy();
    Step(2);
    ASSERT_TRUE(spawned && !root);
    EXPECT_EQ(spawned->calls["start"], 1);
    spawned->Destroy();
    Step();
    EXPECT_THAT(Scene::Roots(), testing::IsEmpty());
  }
}

TEST_F(SceneTreeTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  MakePair();
  // Calling through an empty handle throws, which serves as the failing hook.
  a->on["update"] = [] { Ref<Node>()->Destroy(); };
  Step();
  ExpectError("A/HookProbe");
  // One update came from the frame in MakePair and one from this frame, so A's failure did not
  // keep B from its turn.
  EXPECT_EQ(b->calls["update"], 2);
}

TEST_F(SceneTreeTest, ALoadStartsWhatIsPendingThenDestroysThenBuilds) {
  Content::Define("scenes/Next", R"({"children": {"New": {"HookProbe": {}}}})");
  // Its notes include destroy, so a kept node that was destroyed after all would show in the
  // journal.
  Make(R"({"name": "Kept", "HookProbe": {"notes": ["loaded", "destroy"]}})")->KeepAcrossScenes();
  Make(R"({"name": "Old", "HookProbe": {}})");
  Journal::Take();
  // The load is only asked for here; the empty journal after it shows that nothing happens before
  // the frame.
  Scene::Load("Next");
  EXPECT_EQ(Journal::Take(), "");
  Step();
  EXPECT_EQ(Journal::Take(), "Old.start Old.disable Old.destroy New.create New.enable Kept.loaded New.start");

  Scene::Load("Nowhere");
  Step();
  ExpectError("no scene \"Nowhere\"");
  // The failed load is found out before anything is destroyed, so the scene that was running
  // stays.
  EXPECT_EQ(Scene::Name(), "Next");
  EXPECT_TRUE(Scene::FindNamed("New"));
}

// Where no scene came before it, a missing one leaves nothing to run on: the frame fails, naming the file.
TEST_F(SceneTreeTest, AFirstSceneThatIsMissingEndsTheRunNamingItsFile) {
  Scene::Load("Nowhere");
  try {
    Step();
    ADD_FAILURE() << "the frame went on";
  } catch (const std::runtime_error& failure) {
    EXPECT_THAT(failure.what(), testing::EndsWith("scenes/Nowhere.json"));
  }
}

TEST_F(SceneTreeTest, ClosingPausesThenDestroysAndSavesWhatTheHooksWrite) {
  Ref probe = Make(R"({"name": "A", "HookProbe": {"notes": ["pause", "resume", "destroy"]}})")->Get<HookProbe>();
  probe->KeepAcrossScenes();
  probe->on["destroy"] = [] { Store::SetInt("Farewell", 1); };
  // The second pause changes nothing and notes nothing. Close then pauses the resumed game once
  // more before it destroys.
  for (bool paused : {true, true, false}) Engine::SetPaused(paused);
  Engine::Close();
  EXPECT_EQ(Journal::Take(), "A.pause A.resume A.pause A.destroy");
  // Close has shut the store, so the value is read back from disk; it can be there only if the
  // hooks ran before the store was closed.
  Store::Open(Engine::Options().dataFolder);
  EXPECT_EQ(Store::GetInt("Farewell"), 1);
}

TEST_F(SceneTreeTest, FixedStepsFollowTheTimeScaleAndUpdatesDoNot) {
  Ref probe = Node::Create("A")->Add<HookProbe>();
  // Fixed steps come 50 to a second of scaled time, so a scale of 0.5 gives 25 of them, while the
  // 60 updates belong to real time.
  for (auto [scale, fixedSteps] : {std::pair(1.f, 50), {0.5f, 25}, {0.f, 0}, {2.f, 100}}) {
    Time::SetScale(scale);
    probe->calls.clear();
    Run(1s);
    EXPECT_EQ(probe->calls["fixed"], fixedSteps) << scale;
    EXPECT_EQ(probe->calls["update"], 60) << scale;
  }
}

}  // namespace

// A game or tool may close the engine from a static's destructor, made before the engine first settled anything.
TEST(EngineCloseTest, IsSafeFromAnExitHandler) {
  auto closeAtExit = [] {
    // Must be set before Open, so that SDL needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Statics are destroyed in the reverse order of their making. Anything static that the engine
    // first makes after this object is therefore gone already when its destructor calls Close.
    static struct OpenEngine {
      std::string folder = std::filesystem::temp_directory_path() / "drevalon-test-XXXXXX";
      // mkdtemp writes the real name over the X's in place, so `folder` is what the destructor has
      // to remove.
      OpenEngine() { Engine::Open({.dataFolder = mkdtemp(folder.data())}); }
      ~OpenEngine() {
        Engine::Close();
        std::filesystem::remove_all(folder);
        fmt::print(stderr, "closed\n");
      }
    } engine;
    Ref node = Node::Create("N");
    node->Add<CircleCollider>();
    node->SetActive(false);  // which walks the tree, as closing does
    node->SetActive(true);
    // exit runs the destructors of statics, which _exit would skip; the word on stderr shows that
    // Close and the clean-up both returned.
    std::exit(0);
  };
  EXPECT_EXIT(closeAtExit(), testing::ExitedWithCode(0), "closed");
}
