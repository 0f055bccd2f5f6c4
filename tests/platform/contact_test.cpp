/*
 * Places colliders on layers, steps the physics and compares the contacts heard with an exact
 * string. Probes write down each enter, stay and exit with the other node's name, and the order of
 * the text matters: pairs follow the order in which colliders were enabled, and the earlier one of
 * a pair hears first. Queries such as casts and overlaps are checked beside the contacts, since
 * they answer at once while contacts wait for the next step.
 */
#include "support/hook_probe.h"

namespace {

class ContactTest : public EngineTest {
 protected:
  // Puts a probe on a new node with the given shape. The body is a piece of JSON and may also
  // carry scale, rotation or further components; the doubled braces are literal ones for fmt. The
  // default circle has a radius of 0.5.
  Ref<HookProbe> Place(const char* name, const char* layer, Vec2 at, const char* body = R"("CircleCollider": {})") {
    Ref node = Make(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}], {},
        "HookProbe": {{"notes": ["enter", "stay", "exit"]}}}})",
                                name, layer, at.x, at.y, body));
    return node->Get<HookProbe>();
  }
  // Runs one frame and returns only what that frame added, provided the journal was empty before.
  std::string Frame() {
    Step();
    return Journal::Take();
  }
};

TEST_F(ContactTest, BothSidesHearEnterStayAndExitOnceAFrameWhileTimeRuns) {
  Ref ship = Place("P", "Player", {0, 0});
  Place("E", "Enemy", {0.9, 0});
  Place("NoPair", "Coin", {0, 0});
  EXPECT_EQ(Frame(), "P.enter:E E.enter:P");
  Time::SetScale(0);
  EXPECT_EQ(Frame(), "");
  Time::SetScale(0.1f);
  EXPECT_EQ(Frame(), "P.stay:E E.stay:P");
  // The radii now add up to 0.3 + 0.5 = 0.8, less than the distance of 0.9, so the pair parts
  // without any move.
  ship->Get<CircleCollider>()->SetRadius(0.3f);
  EXPECT_EQ(Frame(), "P.exit:E E.exit:P");
  EXPECT_EQ(Frame(), "");
}

TEST_F(ContactTest, ShapesFollowTheTransform) {
  // Each row gives a body, a point inside it and one outside. In the second, the offset is turned
  // and scaled too: the centre lands on (0, 2) with radius 1, so (0, 2.9) is in. A negative box
  // size counts as its absolute value, and the triangles' outside points tell them from their
  // bounding boxes or their unmirrored shapes.
  const std::tuple<const char*, Vec2, Vec2> kInsideAndOutside[] = {
      {R"("CircleCollider": {})", {0.3, 0.3}, {0.45, 0.45}},
      {R"("scale": 2, "rotation": 90, "CircleCollider": {"offset": [1, 0]})", {0, 2.9}, {2, 0}},
      {R"("rotation": 30, "CircleCollider": {})", {0.3, 0.3}, {0.45, 0.45}},
      {R"("scale": 2, "rotation": 30, "CircleCollider": {})", {0.6, 0.6}, {0.75, 0.75}},
      {R"("rotation": 45, "BoxCollider": {"size": [4, 0.2]})", {1, 1}, {1, -1}},
      {R"("BoxCollider": {"size": [-2, 0.4], "offset": [1, 1]})", {1.9, 1.1}, {1, 0.7}},
      {R"("PolygonCollider": {"points": [[0, 0], [0, 2], [2, 0]]})", {0.5, 0.5}, {1.5, 1.5}},
      {R"("scale": [-1, 1], "PolygonCollider": {"points": [[0, 0], [2, 0], [0, 2]]})", {-0.5, 0.5}, {0.5, 0.5}},
  };
  for (const char* dot : {R"("CircleCollider": {"radius": 0.01})", R"("BoxCollider": {"size": [0.02, 0.02]})"}) {
    for (auto [body, inside, outside] : kInsideAndOutside) {
      Ref enemy = Place("E", "Enemy", {0, 0}, body);
      for (Ref probe : {enemy, Place("In", "Player", inside, dot), Place("Out", "Player", outside, dot)})
        probe->Destroy();
      EXPECT_EQ(Frame(), "E.enter:In In.enter:E") << body << dot;
    }
  }
}

TEST_F(ContactTest, ShapesLayersAndParentsChangedInPlayCountFromTheNextFrame) {
  using Change = std::function<void(Ref<Node>)>;
  // Each change brings the shape from x 3 to the player at the origin. A box 6.5 wide, for one,
  // reaches 3 - 3.25 = -0.25.
  const std::tuple<const char*, const char*, Change> kChanges[] = {
      {"offset", R"("CircleCollider": {})", [](Ref<Node> far) { far->Get<Collider>()->SetOffset({-3, 0}); }},
      {"size", R"("BoxCollider": {})", [](Ref<Node> far) { far->Get<BoxCollider>()->SetSize({6.5, 1}); }},
      {"points", R"("PolygonCollider": {"points": [[0, 0], [0, 1], [1, 0]]})",
       [](Ref<Node> far) { far->Get<PolygonCollider>()->SetPoints({{0, 0}, {-3, 1}, {-3, -1}}); }},
      {"layer", R"("CircleCollider": {})",
       [](Ref<Node> far) {
         far->SetLayer(Layer("Coin"));
         // Moved while on a layer that makes no pair with the player; the new place must still
         // count once the old layer is back.
         far->SetPosition(Vec2(0, 0));
         far->SetLayer(Layer("Enemy"));
       }},
      {"parent", R"("CircleCollider": {})",
       [](Ref<Node> far) {
         Ref holder = Node::Create("Holder");
         far->SetParent(holder);
         holder->SetPosition(Vec2(-3, 0));
       }},
  };
  for (auto [what, body, change] : kChanges) {
    Ref ship = Place("P", "Player", {0, 0}), far = Place("E", "Enemy", {3, 0}, body);
    EXPECT_EQ(Frame(), "") << what;
    change(far->GetNode());
    // The query sees the change before any step has run.
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 0.1f, Layer("Enemy")).size(), 1u) << what;
    EXPECT_EQ(Frame(), "P.enter:E E.enter:P") << what;
    for (Ref probe : {ship, far}) probe->GetNode()->Destroy();
    // Lets the destroyed pair leave, and throws away whatever it says, before the next change is
    // tried.
    Frame();
  }
}

TEST_F(ContactTest, AListenerAddedToATouchingNodeHearsTheRestOfThePair) {
  Ref ship = Make(R"({"name": "P", "layer": "Player", "CircleCollider": {}})");
  Place("E", "Enemy", {0.5, 0});
  EXPECT_EQ(Frame(), "E.enter:P");
  ship->Add<HookProbe>()->notes = {"stay", "exit"};
  // Drops anything noted while the probe was being added.
  Journal::Take();
  EXPECT_EQ(Frame(), "P.stay:E E.stay:P");
  ship->SetPosition(Vec2(5, 0));
  EXPECT_EQ(Frame(), "P.exit:E E.exit:P");
}

TEST_F(ContactTest, ATurnedCircleGrowsWithAScaledParent) {
  Ref parent = Make(R"({"scale": 2, "children": {"E": {"layer": "Enemy", "rotation": 30, "CircleCollider": {},
      "HookProbe": {"notes": ["enter"]}}}})");
  // The parent's scale makes the radius 1: (0.6, 0.6) is 0.85 from the centre and (0.75, 0.75) is
  // 1.06.
  Place("In", "Player", {0.6, 0.6}, R"("CircleCollider": {"radius": 0.01})");
  Place("Out", "Player", {0.75, 0.75}, R"("CircleCollider": {"radius": 0.01})");
  EXPECT_EQ(Frame(), "E.enter:In In.enter:E");
  parent->SetLocalScale(1);
  // Holds only if the child is still turned and no longer scaled.
  EXPECT_FALSE(parent->Child(0)->IsUpright() || !parent->Child(0)->IsUnscaled());
}

TEST_F(ContactTest, ScaleZeroTouchesNothing) {
  Place("P", "Player", {0, 0});
  Place("Circle", "Enemy", {0, 0}, R"("scale": 0, "CircleCollider": {})");
  // One flattened axis is enough to take the box out of contacts and queries, even with its centre
  // on the player.
  Place("Box", "Enemy", {0, 0}, R"("scale": [1, 0], "rotation": 30, "BoxCollider": {})");
  EXPECT_EQ(Frame(), "");
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, Layer("Enemy")), testing::IsEmpty());
}

TEST_F(ContactTest, AReEnabledColliderEntersAfresh) {
  Ref ship = Place("P", "Player", {0, 0});
  Place("E", "Enemy", {0, 0});
  Frame();
  ship->Get<Collider>()->SetEnabled(false);
  ship->Get<Collider>()->SetEnabled(true);
  // A fresh enter with no exit before it. The ship now counts as enabled after the enemy, so the
  // enemy hears first.
  EXPECT_EQ(Frame(), "E.enter:P P.enter:E");
}

TEST_F(ContactTest, ABulletSpentEarlierInThePassHitsNothingMoreEvenIfReused) {
  Place("E1", "Enemy", {0, 0});
  Place("E2", "Enemy", {0, 0});
  Ref bullet = Place("B", "PlayerBullet", {0, 0});
  // Switching the bullet off and on again within its first hit must end its part in this pass, or
  // E2, which it also overlapped, would be hit as well. From its new place it touches nothing in
  // the next frame.
  bullet->on["enter"] = [&] {
    bullet->SetActive(false);
    bullet->SetPosition(Vec2(0, -4));
    bullet->SetActive(true);
  };
  EXPECT_EQ(Frame(), "E1.enter:B B.enter:E1");
  EXPECT_EQ(Frame(), "");
}

TEST_F(ContactTest, ACrowdGivesExactlyTheOverlappingPairsInTheOrderEnabled) {
  std::vector<Ref<HookProbe>> crowd;
  for (int i = 0; i < 150; ++i) {
    crowd.push_back(
        Place(std::to_string(i).c_str(), i % 3 ? "PlayerBullet" : "Enemy", Random::InsideUnitCircle() * 5.f));
  }
  // Works out the expected contacts by testing every pair: different layers, and centres no
  // further apart than the two radii, 0.5 + 0.5. Index order is the order of enabling, so the text
  // must match to the letter.
  for (int a = 0; a < 150; ++a) {
    for (int b = a + 1; b < 150; ++b) {
      if (crowd[a]->GetLayer() == crowd[b]->GetLayer()) continue;
      if (glm::distance(crowd[a]->Position(), crowd[b]->Position()) > 1) continue;
      Journal::Note(fmt::format("{0}.enter:{1} {1}.enter:{0}", a, b));
    }
  }
  std::string expected = Journal::Take();
  // Without a single overlap the comparison below would prove nothing.
  ASSERT_NE(expected, "");
  EXPECT_EQ(Frame(), expected);
}

TEST_F(ContactTest, QueriesGoByMaskAndSeeMovesAtOnce) {
  Layer enemies("Enemy");
  Ref far = Place("Far", "Enemy", {9, 9}, R"("BoxCollider": {})"), near = Place("Near", "Enemy", {0, 2});
  Place("Coin", "Coin", {0, 1});
  far->SetPosition(Vec2(0, 4));

  // The direction has length 7, yet distances come out in world units. Hits are sorted by
  // distance, so Near comes first although Far was placed before it; the coin is left out by the
  // mask.
  std::vector hits = Physics::CastRayAll({0, 0}, {0, 7}, INFINITY, enemies);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, near->Get<Collider>());
  EXPECT_NEAR(hits[0].distance, 1.5, 1e-3);
  EXPECT_THAT(hits[1].point, IsNear(Vec2(0, 3.5)));
  EXPECT_THAT(hits[1].normal, IsNear(Vec2(0, -1)));
  EXPECT_EQ(Physics::CastLine({0, 0}, {0, 3}, LayerMask::All()).collider->Name(), "Coin");
  EXPECT_THAT(Physics::OverlapCircle({1, 4}, 0.6f, enemies), testing::ElementsAre(far->Get<Collider>()));

  // Near begins at 1.5, just past 1.4. Zero, negative and NaN lengths hit nothing, and a negative
  // one does not turn the ray round.
  for (float length : {1.4f, 0.f, -5.f, NAN}) EXPECT_FALSE(Physics::CastRay({0, 0}, {0, 1}, length, enemies));
  EXPECT_FALSE(Physics::CastRay({0, 0}, {0, -1}, -5, enemies));
  // A line without length finds nothing, even inside a collider.
  EXPECT_FALSE(Physics::CastLine({0, 2}, {0, 2}, enemies));
}

TEST_F(ContactTest, AColliderThatComesBackIsTheNewestForQueriesAndContacts) {
  Ref first = Place("A", "Enemy", {0, 0}), second = Place("B", "Enemy", {0, 0});
  first->Get<Collider>()->SetEnabled(false);
  first->Get<Collider>()->SetEnabled(true);
  EXPECT_THAT(Physics::OverlapCircle({0, 0}, 1, Layer("Enemy")),
              testing::ElementsAre(second->Get<Collider>(), first->Get<Collider>()));
  Place("P", "Player", {0, 0});
  EXPECT_EQ(Frame(), "B.enter:P P.enter:B A.enter:P P.enter:A");
}

TEST_F(ContactTest, ClosingUpTheListAfterManyLeaveKeepsTheOthersInTheOrderEnabled) {
  std::vector<Ref<HookProbe>> crowd;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) crowd.push_back(Place(name, "Enemy", {0, 0}));
  for (int i : {1, 2, 3}) crowd[i]->Get<Collider>()->SetEnabled(false);
  Frame();  // half of the list is gaps by now, so it is closed up
  // C comes back after the list was closed up, so it belongs behind F and not in its old place.
  crowd[2]->Get<Collider>()->SetEnabled(true);
  std::vector<std::string> near;
  for (Ref collider : Physics::OverlapCircle({0, 0}, 1, Layer("Enemy"))) near.push_back(collider->Name());
  EXPECT_THAT(near, testing::ElementsAre("A", "E", "F", "C"));
  Place("P", "Player", {0, 0});
  EXPECT_EQ(Frame(), "A.enter:P P.enter:A E.enter:P P.enter:E F.enter:P P.enter:F C.enter:P P.enter:C");
}

TEST_F(ContactTest, ABodyFliesFallsAndSpinsThroughWhatItTouches) {
  Ref wall = Place("P", "Player", {1, 0}, R"("BoxCollider": {"size": [0.2, 20]})");
  Ref body =
      Place("E", "Enemy", {0, 0}, R"("CircleCollider": {}, "Body": {"gravityScale": 1, "mass": 2})")->Get<Body>();
  // The body reaches x 2 in one second, a speed of 2: a force of 200 on a mass of 2, acting for
  // 0.02 s.
  body->AddForce({200, 0});
  body->AddTorque(50 * kPi);
  Run(1s);
  EXPECT_NEAR(body->Position().x, 2, 1e-3);
  // The wide tolerance allows for the fall being added up in steps.
  EXPECT_NEAR(body->Position().y, -9.81 / 2, 0.1);
  EXPECT_NEAR(body->Angle(), 90, 0.01);
  // The wall neither stops the body nor hears it enter twice.
  EXPECT_EQ(wall->calls["enter"], 1);
}

}  // namespace
