/*
 * Checks skeleton tracks and the parameter-driven animator by stepping frames and comparing poses
 * and journal text. The skeleton's listeners write each event by its bare name and each completion
 * as a slash and the entry's name, so one string shows both what was raised and in which order.
 * Journal::Take also empties the journal, so each check covers only what came since the last one.
 * Thirty frames make 0.5 s, the length of the fire clip.
 */
#include "support/hook_probe.h"

namespace {

/// The arm hangs a unit under the body, and the hand a unit under the arm.
constexpr char kPuppet[] = R"({"class": "SkeletonData",
  "bones": {"Body": {}, "Arm": {"parent": "Body", "position": [0, -128]}, "Hand": {"parent": "Arm", "position": [0, -128]},
            "Wing": {"parent": "Body", "position": [128, 0], "mirrored": true}},
  "animations": {
    "walk": {"keys": {"Body": {"position": [[0, [0, 0]], [1, [128, 0], "Linear"]]}, "Arm": {"rotation": [[0, 0]]}}},
    "point": {"duration": 0.5, "keys": {"Arm": {"rotation": [[0, 90]]}, "Wing": {"position": [[0, [128, 0]]]}}},
    "fire": {"events": [[0, "aim"], [0.2, "shoot"], [0.5, "rest"]]}}})";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() {
    Content::Define("test/puppet", kPuppet);
    // A default mix of 0 makes one animation replace another at once, so poses can be compared
    // exactly; tests that need a fade ask for it.
    skeleton = Make(R"({"Skeleton": {"data": "test/puppet", "defaultMix": 0}})")->Get<Skeleton>();
    skeleton->onEvent.Add({skeleton, [](Ref<TrackEntry>, std::string event) { Journal::Note(event); }});
    skeleton->onComplete.Add({skeleton, [](Ref<TrackEntry> entry) { Journal::Note("/" + entry->name); }});
  }
  Vec2 At(const char* bone) { return skeleton->BoneToWorld(bone).origin; }

  Ref<Skeleton> skeleton;
};

TEST_F(SkeletonTest, AOneShotRaisesItsEventsThenCompletesOnceAndStaysCurrent) {
  Ref entry = skeleton->SetAnimation(0, "fire", false);
  entry->onComplete = Journal::Noting("own");
  // Even the event at time 0 waits for the first step and is not raised inside SetAnimation.
  EXPECT_EQ(Journal::Take(), "");
  Step(29);
  EXPECT_EQ(Journal::Take(), "aim shoot");
  Step();
  // The entry's own callback comes before the skeleton's listeners.
  EXPECT_EQ(Journal::Take(), "rest own /fire");
  Run(2s);
  EXPECT_EQ(Journal::Take(), "");
  EXPECT_EQ(skeleton->Current(0), entry);
}

TEST_F(SkeletonTest, ALoopSkipsNoEventAtAnySpeed) {
  std::string expected = "aim";
  for (int loop = 0; loop < 6; ++loop) expected += " shoot rest /fire aim";
  // Each pair covers 3 s of clip time, or six loops: 180 / 60 * 1, 20 / 60 * 9 and 2 / 60 * 90. In
  // the last, a single frame spans three whole loops. The final aim opens the seventh.
  for (auto [speed, frames] : {std::pair(1, 180), {9, 20}, {90, 2}}) {
    skeleton->SetAnimation(0, "fire", true)->speed = speed;
    Step(frames);
    EXPECT_EQ(Journal::Take(), expected) << speed;
  }
}

TEST_F(SkeletonTest, SettingRestartsDropsTheQueueAndSilencesTheReplacedEntry) {
  skeleton->defaultMix = 0.5f;
  skeleton->SetAnimation(0, "fire", false)->onComplete = Journal::Noting("replaced");
  skeleton->AddAnimation(0, "walk", false);
  Run(0.4s);
  // The replaced entry is still fading out when its rest falls due 0.1 s later, yet neither that
  // event nor its completion may be heard. The missing /walk shows that the queue went too.
  skeleton->SetAnimation(0, "fire", false);
  Run(3s);
  EXPECT_EQ(Journal::Take(), "aim shoot aim shoot rest /fire");
}

TEST_F(SkeletonTest, AQueuedDelayCountsFromTheStartOfTheEntryBeforeAndZeroMeansItsEnd) {
  skeleton->SetAnimation(0, "walk", true);
  Run(0.1s);
  skeleton->AddAnimation(0, "point", false, 0.25f);
  skeleton->AddAnimation(0, "walk", false);
  skeleton->AddEmptyAnimation(0, 0.1f, 1.5f);
  // Point is due 0.25 s (15 frames) after walk began, and 6 have run, which leaves 9. With no
  // delay given, walk follows when point ends, 30 frames on. The empty entry waits 1.5 s from
  // walk's start, 90 frames, although walk itself completes after 60.
  for (auto [frames, name] : {std::pair(9, "point"), {30, "walk"}, {90, ""}}) {
    Step(frames - 1);
    EXPECT_NE(skeleton->Current(0)->name, name);
    Step();
    EXPECT_EQ(skeleton->Current(0)->name, name);
  }
  Run(1s);
  EXPECT_EQ(Journal::Take(), "/point /walk /");
}

TEST_F(SkeletonTest, AListenerMayReplaceTheEntryOrDestroyTheSkeleton) {
  skeleton->onEvent.Add({skeleton, [&](Ref<TrackEntry>, std::string event) {
                           if (event != "rest") return;
                           // Replacing fire from within its last event also drops its completion,
                           // so no /fire is expected. The skeleton's listener still notes /point,
                           // although the entry's own callback has asked for the destruction
                           // before it.
                           skeleton->SetAnimation(0, "point", false)->onComplete = {
                               skeleton, [&] { skeleton->Reset(), skeleton->Destroy(); }};
                         }});
  skeleton->SetAnimation(0, "fire", false);
  Run(2s);
  EXPECT_EQ(Journal::Take(), "aim shoot rest /point");
  EXPECT_FALSE(skeleton);
}

TEST_F(SkeletonTest, AnEntrysTimeAndLoopCanBeWrittenAndScaledTimeHoldsIt) {
  Ref entry = skeleton->SetAnimation(0, "fire", true);
  // Starts the entry beyond aim and shoot, which are passed over and not raised late.
  entry->time = 0.3;
  Time::SetScale(0);
  Run(1s);
  EXPECT_EQ(Journal::Take(), "");
  Time::SetScale(1);
  Run(0.3s);
  EXPECT_EQ(Journal::Take(), "rest /fire aim");
  // The entry has now run to 0.6 s, past its length of 0.5 s. Without the loop it rests at its
  // end, so the second pass's shoot never comes.
  entry->loop = false;
  Run(2s);
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeysAndFadesOut) {
  // Track 1 is set first to show that the track number decides what overrides, not the order of
  // the calls.
  skeleton->SetAnimation(1, "point", false);
  skeleton->SetAnimation(0, "walk", false);
  Run(0.5s);
  // Walk has moved the body to x 0.5, and the arm turned by 90 degrees puts the hand one unit to
  // its right. The wing's key adds to its rest position, 1 + 1 = 2, so the mirrored side is at 0.5
  // - 2 = -1.5.
  EXPECT_THAT(At("Hand"), IsNear(Vec2(1.5, -1)));
  EXPECT_THAT(At("WingLeft"), IsNear(Vec2(-1.5, 0)));
  skeleton->SetEmptyAnimation(1, 1);
  Run(0.5s);
  // Halfway through the one-second fade the arm has turned back from 90 to 45 degrees, while walk
  // has reached x 1.
  EXPECT_THAT(At("Hand"), IsNear(Vec2(1, -1) + Rotated({0, -1}, 45)));
  Run(0.6s);
  EXPECT_THAT(At("Hand"), IsNear(Vec2(1, -2)));
}

TEST_F(SkeletonTest, AFollowerSitsOnABoneThatLooksAtATarget) {
  Ref follower = Node::Create("Muzzle")->Add<BoneFollower>();
  follower->skeleton = skeleton;
  follower->bone = "Hand";
  skeleton->SetLocalScale({-2, 2, 1});
  skeleton->LookAt("Arm", Make(R"({"position": [5, -2]})"));
  Step();
  // At scale 2 the arm sits at (0, -2) and the hand two units from it towards the target. The flip
  // in x must not turn the arm the other way.
  EXPECT_THAT(follower->Position(), IsNear(Vec2(2, -2)));
  EXPECT_THAT(follower->Up(), IsNear(Vec2(-1, 0)));
  EXPECT_THROW(skeleton->LookAt("Tail", follower), std::invalid_argument);
  EXPECT_THROW(skeleton->SetAnimation(0, "dance", false), std::invalid_argument);
}

class AnimatorTest : public EngineTest {
 protected:
  // Open has no follower and so holds its last pose, while hit leads back to idle. The tween has
  // no duration and does not play by itself, so a scale of 2 shows that the Restart event reached
  // it.
  Ref<Animator> animator = Make(R"({"children": {"Lid": {}}, "Animator": {
      "first": "idle", "next": {"idle": "idle", "hit": "idle"},
      "clips": {"idle": {"duration": 1},
                "open": {"keys": {"Lid": {"position": [[0, [0, 0]], [1, [0, 2], "Linear"]], "active": [[0, true], [1, false]]}}},
                "hit": {"duration": 0.5, "events": [[0.25, "Restart"]]}},
      "rules": [{"parameter": "Open", "equals": 1, "play": "open"}, {"parameter": "Hit", "play": "hit"}]},
      "TweenPlayer": {"scale": 2, "duration": 0, "autoPlay": false}})")
                               ->Get<Animator>();
};

TEST_F(AnimatorTest, AParameterChoosesAClipWhichHoldsItsEndUntilTheNextActivation) {
  Ref lid = animator->Find("Lid");
  animator->speed = 2;
  animator->SetBool("Open", true);
  Run(0.25s);
  EXPECT_THAT(lid->Position(), IsNear(Vec2(0, 1)));
  // Setting the same value again must not restart the clip: begun anew, the lid would only be at
  // 1.2 after the next 0.3 s.
  animator->SetBool("Open", true);
  Run(0.3s);
  EXPECT_THAT(lid->Position(), IsNear(Vec2(0, 2)));
  EXPECT_FALSE(lid->IsActive());

  animator->SetActive(false);
  animator->SetActive(true);
  EXPECT_EQ(animator->Playing(), "idle");
}

TEST_F(AnimatorTest, ATriggeredClipCallsItsOperationAndHandsOver) {
  animator->SetTrigger("Hit");
  Run(0.2s);
  EXPECT_EQ(animator->LocalScale().x, 1);
  Run(0.1s);
  EXPECT_EQ(animator->LocalScale().x, 2);
  EXPECT_EQ(animator->Playing(), "hit");
  Run(0.2s);
  EXPECT_EQ(animator->Playing(), "idle");
}

}  // namespace
