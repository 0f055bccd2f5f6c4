/*
 * Checks tweens by letting set times pass and comparing values with ones worked out by hand. A
 * tween changes a field, pose or colour on behalf of a target, by which it can be found, paused or
 * killed, and it ends when that target is gone. Noted ties its callbacks to the Journal, so their
 * order is checked along with the values. Slide is linear, which makes a value in mid-course easy
 * to predict; tweens with no ease set follow OutQuad.
 */
#include "support/hook_probe.h"

namespace {

class TweenTest : public EngineTest {
 protected:
  // The tween writes to the fixture's `value` while the node is its target, so it can be found
  // through the node and ends with it.
  Tween Slide(float to, float seconds) { return TweenField(node, value, to, seconds).SetEase(Ease::Linear); }
  static Tween Noted(Tween tween) {
    return tween.OnStart(Journal::Noting("start"))
        .OnStep(Journal::Noting("step"))
        .OnComplete(Journal::Noting("complete"))
        .OnKill(Journal::Noting("kill"));
  }

  Ref<Node> node = Node::Create("Mover");
  float value = 0;
};

TEST(EaseTest, EachFamilyHasItsShapeAndMeetsBothEnds) {
  for (Ease ease : ValuesOf<Ease>()) {
    // Left out because it jumps rather than passing smoothly between its ends.
    if (ease == Ease::Step) continue;
    // Taken just inside the ends, where an ease that treats exactly 0 and 1 apart would still show
    // a jump.
    EXPECT_NEAR(Eased(ease, 1e-4f), 0, 0.02) << NameOf(ease);
    EXPECT_NEAR(Eased(ease, 1 - 1e-4f), 1, 0.02) << NameOf(ease);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::InCubic, 0.5f), 0.125f);
  // The second half mirrors the first: 1 - 2 * 0.25 * 0.25 = 0.875.
  EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_FLOAT_EQ(Eased(Ease::OutBounce, 0.2f), 0.3025f);
  // This family overshoots its goal before settling on it.
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
  Noted(node->TweenMove({6, 0, 0}, 1).Delay(0.5f));
  Run(0.25s);
  // Moved during the delay, so a start read too early would be 0 instead of 2.
  node->SetPosition(Vec2(2, 0));
  EXPECT_EQ(Journal::Take(), "");
  Run(0.75s);
  // One second in, the tween is halfway; OutQuad gives 0.75 there, and 2 + 0.75 * 4 = 5.
  EXPECT_THAT(node->Position(), IsNear(Vec2(5, 0)));
  Run(0.5s);
  EXPECT_EQ(node->Position().x, 6);
  EXPECT_EQ(Journal::Take(), "start step complete kill");
}

TEST_F(TweenTest, LoopsRestartSwingBackOrAddUp) {
  // At 1.25 s the second round is a quarter through: Restart is at 1 again, Yoyo comes back from 4
  // to 3, and Incremental goes on from 4 to 5.
  for (auto [kind, midway, end] : {std::tuple(Loop::Restart, 1, 4), {Loop::Yoyo, 3, 0}, {Loop::Incremental, 5, 8}}) {
    SCOPED_TRACE(NameOf(kind));
    value = 0;
    Noted(Slide(4, 1).Loops(2, kind));
    Run(1.25s);
    EXPECT_NEAR(value, midway, 1e-3);
    Run(0.75s);
    EXPECT_EQ(value, end);
    EXPECT_EQ(Journal::Take(), "start step step complete kill");
  }
}

TEST_F(TweenTest, NoDurationStillCompletesAndAnEndlessOneNeverDoes) {
  Noted(Slide(3, 0));
  Step();
  EXPECT_EQ(value, 3);
  EXPECT_EQ(Journal::Take(), "start step complete kill");
  Tween endless = Slide(1, 0).Loops(kForever).OnComplete(Journal::Noting("complete"));
  Run(1s);
  EXPECT_TRUE(endless.IsPlaying());
  // Asked to complete, an endless tween has no end to go to, so it stops without calling
  // OnComplete.
  endless.Kill(true);
  EXPECT_EQ(Journal::Take(), "");
}

TEST_F(TweenTest, GoesOnWhileInactiveAndEndsQuietlyWithItsTarget) {
  Tween tween = Noted(Slide(1, 1));
  node->SetActive(false);
  Run(0.5s);
  EXPECT_NEAR(value, 0.5, 1e-3);
  node->Destroy();
  Run(1s);
  // The tween has ended with its node, so this must neither move the value to 1 nor call anything.
  tween.Kill(true);
  EXPECT_LT(value, 0.6);
  EXPECT_EQ(Journal::Take(), "start");
}

TEST_F(TweenTest, TheNewestWritesLastAndOnlyRealTimeOnesRunAtScaleZero) {
  Slide(1, 1);
  Slide(-1, 0.5f).Delay(0.25f);
  Run(0.75s);
  // At 0.75 s the older tween would write 0.75 and the newer one is just reaching -1. The later
  // write wins, so the newer must come second in each frame.
  EXPECT_EQ(value, -1);
  Time::SetScale(0);
  node->TweenScale(2, 0.5f).RealTime();
  // At scale zero the older tween has a quarter of its way left; were it to go on, it would
  // overwrite the -1.
  Run(0.5s);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(node->LocalScale().x, 2);
}

TEST_F(TweenTest, ANodeAndItsComponentAreDifferentTargets) {
  Ref sprite = node->Add<SpriteRenderer>();
  // Called on the component, but it moves the node and so belongs to the node. Pausing the
  // sprite's tweens leaves it running, and killing the node's tweens completes it.
  Noted(sprite->TweenMove({4, 0, 0}, 1));
  sprite->TweenAlpha(0, 1).OnComplete(Journal::Noting("faded"));
  PauseTweens(sprite);
  Run(0.5s);
  EXPECT_EQ(sprite->color.a, 1);
  KillTweens(node, /*complete=*/true);
  EXPECT_EQ(node->Position().x, 4);
  PlayTweens(sprite);
  Run(0.5s);
  KillTweens(sprite);
  Run(1s);
  // The fade ran for half its second after the pause: OutQuad gives 0.75, so a quarter of the
  // alpha is left. Killed without completing, it never notes "faded".
  EXPECT_NEAR(sprite->color.a, 0.25, 1e-3);
  EXPECT_EQ(Journal::Take(), "start step complete kill");
}

TEST_F(TweenTest, ATargetFindsItsOwnInOrderAndNoneOfOneGoneFromItsPlace) {
  Ref<Node> other = Node::Create("Other");
  for (int i = 0; i < 3; ++i) {
    TweenField(node, value, 1, 1).OnKill(Journal::Noting("kill" + std::to_string(i)));
    // Made in turn with the node's own, so that neither target's tweens lie side by side.
    TweenField(other, value, 1, 1);
  }
  TweensOf(node)[1].Kill();  // ended within a frame: it is not found again
  EXPECT_EQ(TweensOf(node).size(), 2u);
  KillTweens(node);
  EXPECT_EQ(Journal::Take(), "kill1 kill0 kill2");
  EXPECT_EQ(TweensOf(other).size(), 3u);

  // A newcomer takes the number of an object that has gone, before the next frame has ended that one's tweens.
  uint32_t slot = Ref<Object>(other).Slot();
  other->Destroy();
  Step();
  Ref<Node> newcomer;
  // The number of a freed object is not sure to be given out at once, so several nodes are made
  // until one has it.
  for (int tries = 0; tries < 20 && !(newcomer && newcomer.Slot() == slot); ++tries) newcomer = Node::Create("New");
  ASSERT_EQ(newcomer.Slot(), slot);
  // The old tweens still carry the same number, so the number alone must not decide whose they
  // are.
  EXPECT_TRUE(TweensOf(newcomer).empty());
  Tween own = TweenField(newcomer, value, 2, 1);
  // These frames end the tweens of the object that is gone, which must not take the newcomer's own
  // with them.
  Step(2);
  ASSERT_EQ(TweensOf(newcomer).size(), 1u);
  KillTweens(newcomer);
  EXPECT_FALSE(own.IsAlive());
}

TEST_F(TweenTest, ItsOwnCallbackMayCompleteIt) {
  for (auto callback : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnStep, &Tween::OnComplete}) {
    value = 1;
    // Relative to 1, each round ends at 4, so completing at any moment must give 4.
    Tween tween = Slide(3, 0.1f).Relative().Loops(3).OnKill(Journal::Noting("kill"));
    (tween.*callback)({node, [&] { tween.Kill(true); }});
    Run(0.5s);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(Journal::Take(), "kill");
  }
}

TEST_F(TweenTest, MovesRelativelyBySpeedAndOnOneAxis) {
  node->SetPosition(Vec2(1, 1));
  // The 10 is a speed here: (3, 4) is 5 long, so the move takes half a second and ends at (1, 1) +
  // (3, 4).
  Noted(node->TweenMove({3, 4, 0}, 10).Relative().SpeedBased());
  Run(0.5s);
  EXPECT_THAT(node->Position(), IsNear(Vec2(4, 5)));
  EXPECT_EQ(Journal::Take(), "start step complete kill");

  node->TweenAxis(Pose::Position, Axis::X, 0, 0.5f);
  Step();
  // Only x is being tweened, so this shift in y must last: 5 + 2 = 7.
  node->Move(Vec2(0, 2));
  Run(0.5s);
  EXPECT_THAT(node->Position(), IsNear(Vec2(0, 7)));
}

TEST_F(TweenTest, TurnsBeyondAFullCircleOrTheShorterWay) {
  node->TweenPose(Pose::Euler, {0, 0, 720}, 2).SetEase(Ease::Linear);
  Run(1.25s);
  // 720 degrees in 2 s make 450 after 1.25 s, which is a full turn and 90.
  EXPECT_NEAR(node->Angle(), 90, 0.01);
  KillTweens(node);
  // From 90 to 330 the shorter way is 120 degrees backwards, so halfway is 30; the longer way
  // would pass 210.
  node->TweenTurn({0, 0, 330}, 1).SetEase(Ease::Linear);
  Run(0.5s);
  EXPECT_NEAR(node->Angle(), 30, 0.01);
}

TEST_F(TweenTest, JumpsPunchesAndShakesStrayAndComeBack) {
  const Vec3 kHome(1, 2, 0);
  node->SetPosition(kHome);
  const std::function<Tween()> kDetours[] = {[&] { return node->TweenJump(kHome, 1, 2, 1); },
                                             [&] { return node->TweenPunch(Pose::Position, {1, 0, 0}, 1); },
                                             [&] { return node->TweenShake(Pose::Position, {1, 1, 0}, 1); }};
  for (const auto& begin : kDetours) {
    // The farthest distance is needed as well as the end, since a tween that never moved would
    // also finish at home.
    float farthest = 0;
    begin().OnUpdate({node, [&] { farthest = std::max(farthest, glm::distance(node->Position(), kHome)); }});
    Run(1s);
    EXPECT_NEAR(farthest, 1, 0.01);
    EXPECT_EQ(node->Position(), kHome);
  }
}

TEST_F(TweenTest, APathStartsWhereTheNodeIsKeepsItsSpeedAndFacesAhead) {
  // The way is 1 + 3 = 4 long and takes 4 s, so the node covers one unit a second whatever the
  // length of each leg. At 2 s it is one unit up the second leg.
  node->TweenPath({{1, 0, 0}, {1, 3, 0}}, 4, {.type = PathType::Linear, .facing = 0})
      .SetEase(Ease::Linear)
      .OnWaypoint({node, [](int index) { Journal::Note(std::to_string(index)); }});
  Run(0.5s);
  EXPECT_THAT(node->Position(), IsNear(Vec2(0.5, 0)));
  EXPECT_THAT(node->Up(), IsNear(Vec2(1, 0)));
  Run(1.5s);
  EXPECT_THAT(node->Position(), IsNear(Vec2(1, 1)));
  Run(2s);
  EXPECT_THAT(node->Up(), IsNear(Vec2(0, 1)));
  // The place where the node began counts as waypoint 0, so two given points make three calls.
  EXPECT_EQ(Journal::Take(), "0 1 2");
}

TEST_F(TweenTest, AClosedCurveBulgesAndComesHomeAtAnEvenSpeed) {
  Tween tween =
      node->TweenPath({{1, 0, 0}, {1, 4, 0}, {0, 4, 0}}, 3, {.closed = true}).SetEase(Ease::Linear).SpeedBased();
  float rightmost = 0;
  // The condition steps first and then asks whether the tween lives, so the last frame, which may
  // cover less than a full stretch, is not measured. A speed of 3 makes 0.05 a frame.
  for (Vec3 before = node->Position(); Step(), tween.IsAlive(); before = node->Position()) {
    ASSERT_NEAR(glm::distance(before, node->Position()), 0.05, 0.003);
    rightmost = std::max(rightmost, before.x);
  }
  // No point lies beyond x = 1, so passing 1.05 shows that the way is curved and not made of
  // straight legs.
  EXPECT_GT(rightmost, 1.05);
  EXPECT_THAT(node->Position(), IsNear(Vec2(0)));
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurnAndRewinds) {
  Tween sequence = Sequence(node).Append(Slide(2, 1)).AppendCallback(Journal::Noting("between")).AppendInterval(1);
  // The slides run from 0 to 1 s and from 2 to 3 s, with the inserted scaling from 0.5 to 1 s.
  // KeepAlive holds the finished sequence, so that it can be rewound and played again.
  sequence.Append(Slide(6, 1)).Insert(0.5f, node->TweenScale(3, 0.5f)).OnComplete(Journal::Noting("end")).KeepAlive();
  for (int run = 0; run < 2; ++run) {
    Run(0.25s);
    // In the second run this also shows that rewinding undid the scaling.
    EXPECT_EQ(node->LocalScale().x, 1);
    Run(1.25s);
    EXPECT_EQ(std::pair(value, node->LocalScale().x), std::pair(2.f, 3.f));
    EXPECT_EQ(Journal::Take(), "between");
    Run(1s);
    EXPECT_NEAR(value, 4, 1e-3);
    Run(0.5s);
    EXPECT_EQ(Journal::Take(), "end");
    sequence.Rewind();
    // The rewound sequence stays where it is through this frame, and goes on only after Play.
    Step();
    EXPECT_EQ(value, 0);
    sequence.Play();
  }
}

TEST_F(TweenTest, ALoopingSequenceCallsBackEveryTimeUntilACallbackKillsIt) {
  int calls = 0;
  Sequence(node)
      .AppendInterval(0.1f)
      .AppendCallback({node,
                       [&] {
                         if (++calls == 3) KillTweens(node);
                       }})
      .AppendCallback(Journal::Noting("after"))
      .Loops(kForever);
  Run(1s);
  EXPECT_EQ(calls, 3);
  // The third call kills the sequence from inside, so the callback after it is reached in the
  // first two rounds only.
  EXPECT_EQ(Journal::Take(), "after after");
}

TEST_F(TweenTest, PlayersInATemplateStartByThemselvesAndRestart) {
  // The delimiter j is needed because the text itself holds a bracket followed by a quote, which
  // would end a plain raw string.
  Ref flier = Make(R"j({"name": "Flier", "position": [1, 0], "HookProbe": {"notes": ["ping"]},
      "PathPlayer": {"points": [[0, 2]], "relative": true, "ease": "Linear", "onComplete": "Ping(there)"},
      "TweenPlayer": {"scale": 2, "autoPlay": false}})j");
  Run(2s);
  EXPECT_THAT(flier->Position(), IsNear(Vec2(1, 2)));
  EXPECT_EQ(flier->LocalScale().x, 1);
  // Reaches both players, so the one that was not to start by itself now runs too and scales the
  // node to 2.
  flier->Send("Restart");
  // The node is back at its starting place within the call, before any frame has run.
  EXPECT_THAT(flier->Position(), IsNear(Vec2(1, 0)));
  Run(1s);
  EXPECT_THAT(flier->Position(), IsNear(Vec2(1, 2)));
  EXPECT_EQ(flier->LocalScale().x, 2);
  EXPECT_EQ(Journal::Take(), "Flier.ping:there Flier.ping:there");
}

}  // namespace
