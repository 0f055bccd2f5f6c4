/*
 * Tests beam weapons, both as single guns and as carried by enemies. A gun is built from a
 * template or inline scene, told to shoot and run past its warning; the checks then look at the
 * drawn line, the damage to a dummy ship or the state of the hurting collider. Run times sit just
 * before and just after the expected change, so a shift in timing fails the test. Laser and
 * skeleton guns get one frame to start before their first shot.
 */
#include "enemies/beams/beam_custom_shoot.h"
#include "enemies/beams/beam_skeleton_custom_shoot.h"
#include "enemies/beams/lazer_custom_shoot.h"
#include "enemies/beams/reflect_lazer_custom_shoot.h"
#include "enemy_range.h"

namespace {

class BeamGunTest : public FiringRange {
 protected:
  /// A gun at the origin that points down, as the ones that bosses carry do.
  template <class T>
  Ref<T> Gun(std::string_view path, std::string_view fields = "") {
    // Extra fields are spliced in after the rotation, so the comma is added only when there are
    // some. Callers pass bare members such as "Name": {...}, without outer braces.
    std::string more = fields.empty() ? "" : fmt::format(", {}", fields);
    return Make(fmt::format(R"({{"extends": "{}", "rotation": 180{}}})", path, more))->template Get<T>();
  }
  static float Length(Ref<LineRenderer> line) {
    // A cleared line has no front or back point to read, so fewer than two points count as length
    // 0.
    return line->points.size() < 2 ? 0 : glm::distance(line->points.front(), line->points.back());
  }
};

TEST_F(BeamGunTest, ABeamWarnsThenBurnsWhatItReachesAndStopsClean) {
  Ref ship = PlaceDummy({0, -4});
  Ref beam = Gun<BeamCustomShoot>("templates/bosses/lasers/beam");
  beam->Shoot();
  // The warning lasts about a second: 0.95 s is still inside it, and the further 0.1 s below is
  // past it.
  Run(0.95s);
  EXPECT_TRUE(beam->IsWarning());
  EXPECT_EQ(ship->damage, 0);
  EXPECT_NEAR(Length(beam->lineRenderer), beam->MaxBeamLength, 1e-3f);  // the warning shows the whole lane

  Run(0.1s);
  EXPECT_FALSE(beam->IsWarning());
  EXPECT_GT(ship->damage, 0);
  // The ship's centre is 4 away and its radius is 0.2, which leaves 3.8.
  EXPECT_NEAR(beam->BeamLength(), 3.8f, 0.01f);  // to the near edge of the ship
  float before = ship->damage;
  Step(3);
  EXPECT_FLOAT_EQ(ship->damage - before, 30);  // ten a frame

  beam->StopShoot();
  before = ship->damage;
  Step(3);
  EXPECT_EQ(ship->damage, before);
  EXPECT_TRUE(beam->lineRenderer->points.empty());
}

TEST_F(BeamGunTest, ThroughOrStoppedAShieldAlwaysDecidesTheHarm) {
  struct Case {
    bool through;
    std::string tag;
    float length;
    bool hurts;
  };
  // A piercing beam runs on to 12, past the ship at 4, and still hurts it. A ship tagged Shield
  // stops the beam at its edge, 4 - 0.2 = 3.8, and takes no damage.
  for (const Case& c : {Case{true, "", 12, true}, Case{false, "Shield", 3.8f, false}}) {
    Ref ship = PlaceDummy({0, -4}, c.tag);
    Ref beam = Gun<BeamCustomShoot>("templates/bosses/lasers/beam");
    beam->beamThrough = c.through;
    beam->Shoot();
    Run(1.1s);
    EXPECT_NEAR(beam->BeamLength(), c.length, 0.01f) << c.tag;
    EXPECT_EQ(ship->damage > 0, c.hurts) << c.tag;
    beam->GetNode()->Destroy();
    ship->GetNode()->Destroy();
    // Lets the destroyed gun and ship go before the next case puts new ones in the same places.
    Step();
  }
}

TEST_F(BeamGunTest, ATargetBeamReachesItsMarkAndStopsWhenTheMarkIsGone) {
  Ref beam = Gun<TargetBeamCustomShoot>("templates/bosses/lasers/target_beam");
  // The mark is a 3-4-5 triangle away, so the length is 5 and the direction (3, -4) / 5 = (0.6,
  // -0.8).
  beam->Shoot({3, -4, 0}, nullptr);
  Run(1.1s);
  EXPECT_NEAR(beam->BeamLength(), 5, 1e-3f);
  EXPECT_THAT(beam->GetNode()->Up(), IsNear(Vec2(0.6f, -0.8f)));
  beam->target->SetActive(false);
  Step();
  EXPECT_FALSE(beam->isShooting);

  // The reference is copied first, because the mark can't be reached through the gun once that is
  // destroyed.
  Ref mark = beam->target;
  beam->GetNode()->Destroy();
  Step();
  EXPECT_FALSE(mark);  // the marker, left at the top of the scene, goes with its gun
}

TEST_F(BeamGunTest, AReflectingBeamBouncesOffWhatItMeetsAndHurtsOnlyOnceWarned) {
  Make(R"({"layer": "Enemy", "position": [0, -3], "BoxCollider": {"size": [4, 0.2]}})");  // a mirror across its way
  Ref ship = PlaceDummy({0, 2});
  Ref beam = Gun<ReflectLazerCustomShoot>("templates/bosses/lasers/reflect_beam",
                                          R"("ReflectLazerCustomShoot": {"nReflections": 1})");
  beam->Shoot();
  Step();
  // One reflection makes two lines: the way to the mirror and the way back.
  ASSERT_EQ(beam->Lines().size(), 2u);
  // The mirror is 0.2 high around y = -3, so its face is at -2.9 and the beam ends 0.02 inside it.
  EXPECT_THAT(beam->Lines()[0]->points.back(), IsNear(Vec2(0, -2.92f)));  // a touch into the mirror
  EXPECT_GT(beam->Lines()[1]->points.back().y, 1);                        // and back up, to the ship
  // The reflected line already reaches towards the ship, but contact must do no harm until the
  // warning is over.
  Run(0.9s);
  EXPECT_EQ(ship->damage, 0);
  Run(0.2s);
  EXPECT_GT(ship->damage, 0);
}

TEST_F(BeamGunTest, AReflectingBeamThatMissesDrawsOneStretch) {
  Ref beam = Gun<ReflectLazerCustomShoot>("templates/bosses/lasers/reflect_beam");
  beam->Shoot();
  Step();
  // With nothing to meet, the line is drawn 0.12 longer than its ray, and the lines for the
  // reflections stay without points.
  EXPECT_NEAR(Length(beam->Lines()[0]), beam->maxRayLength + 0.12f, 1e-3f);
  EXPECT_TRUE(beam->Lines()[1]->points.empty());
  EXPECT_TRUE(beam->Lines()[2]->points.empty());
}

TEST_F(BeamGunTest, ALaserSwellsOnceAndShrinksToRest) {
  Ref lazer = Gun<LazerCustomShoot>("templates/bosses/lasers/lazer");
  Step();
  lazer->Shoot();
  // Long enough for the swelling to finish, so the collider has its full width.
  Run(0.6s);
  EXPECT_NEAR(lazer->_collider->Size().x, lazer->maxSize.x * lazer->colliderWidthMultiper, 1e-3f);
  lazer->Shoot();  // already firing: nothing changes
  Step();
  EXPECT_TRUE(lazer->_collider->IsEnabled());
  lazer->StopShoot();
  // The harm ends at once, while isShooting stays set until the shrinking is done.
  EXPECT_FALSE(lazer->_collider->IsEnabled());
  Run(0.6s);
  EXPECT_FALSE(lazer->isShooting);
  EXPECT_EQ(lazer->_line->points.back(), Vec2(0));
}

TEST_F(BeamGunTest, ALaserShotAgainWhileShrinkingStaysOn) {
  Ref lazer = Gun<LazerCustomShoot>("templates/bosses/lasers/lazer");
  Step();
  lazer->Shoot();
  Run(0.6s);
  lazer->StopShoot();
  // Only part of the shrinking has passed, so its ending is still pending when the gun is shot
  // again.
  Run(0.2s);
  lazer->Shoot();
  Run(0.6s);  // the shrink that was cut short must not put it to rest
  EXPECT_TRUE(lazer->isShooting);
  EXPECT_TRUE(lazer->_collider->IsEnabled());
}

TEST_F(BeamGunTest, ASkeletonBeamWarnsWindsUpAndBurnsForItsTime) {
  // Defines the attack clip with a set length, so the timings below don't depend on game art.
  Content::Define("test/beam_skeleton",
                  R"({"class": "SkeletonData", "bones": {"Root": {}}, "animations": {"blast": {"duration": 1.5}}})");
  auto make = [&] {
    return Make(
               R"({"BeamSkeletonCustomShoot": {"skeletonAnimation": "@", "animAttack": "blast", "gojAlert": "@Alert", "attackCollider2D": "@Hurt"},
                    "Skeleton": {"data": "test/beam_skeleton"},
                    "children": {"Alert": {"active": false}, "Hurt": {"layer": "EnemyBeam", "BoxCollider": {}}}})")
        ->Get<BeamSkeletonCustomShoot>();
  };
  Ref beam = make();
  Step();
  beam->Shoot();
  double start = Time::Now();
  EXPECT_TRUE(RunUntil([&] { return beam->attackCollider2D->IsEnabled(); }));
  // The collider is on from about 1.25 s to 2.25 s after the shot, one second of burning.
  EXPECT_NEAR(Time::Now() - start, 1.25, 0.05);
  EXPECT_TRUE(RunUntil([&] { return !beam->attackCollider2D->IsEnabled(); }));
  EXPECT_NEAR(Time::Now() - start, 2.25, 0.05);
  EXPECT_FALSE(beam->IsAttacking());

  Ref cut = make();
  Step();
  cut->Shoot();
  Run(0.5s);
  EXPECT_TRUE(cut->gojAlert->IsActiveSelf());
  cut->StopShoot();
  EXPECT_FALSE(cut->gojAlert->IsActiveSelf());
  // Three seconds reach well past the 1.25 s at which the cancelled strike would have begun.
  EXPECT_FALSE(RunUntil([&] { return cut->attackCollider2D->IsEnabled(); }, 3s));
}

// A beam carrier told to fire marks its lanes for a second and then burns them for a second; shot down meanwhile, it
// leaves nothing burning, and it comes back from its pool at rest.
TEST_F(EnemyTest, TheBeamCarriersWarnBurnAndLeaveNothingWhenShotDown) {
  for (std::string kind : {"foundry_searchlight", "shard_fork"}) {
    SCOPED_TRACE(kind);
    Ref enemy = Launch(kind, {0, 3});
    Step();
    // Lanes count every beam collider found on the layer, warnings included; burning counts only
    // the guns whose attack collider is enabled. The two differ during the warning.
    auto lanes = [] { return std::ssize(Physics::OverlapCircle({0, 0}, 100, Layer("EnemyBeam"))); };
    auto burning = [&] {
      int on = 0;
      for (Ref gun : enemy->GetAllInChildren<BeamSkeletonCustomShoot>()) on += gun->attackCollider2D->IsEnabled();
      return on;
    };
    // The gun count comes from the enemy itself, so one test serves kinds with different numbers
    // of guns.
    int guns = std::ssize(enemy->GetAllInChildren<BeamSkeletonCustomShoot>());
    enemy->Shoot(nullptr);
    Run(0.5s);
    EXPECT_EQ(lanes(), guns);  // the warnings, which harm nothing
    EXPECT_EQ(burning(), 0);
    // Now 1.5 s after the order to fire, which is inside the second of burning.
    Run(1s);
    EXPECT_EQ(burning(), guns);
    enemy->TakeDamage(1000, false);
    Step();
    EXPECT_EQ(lanes(), 0);
    ASSERT_EQ(Launch(kind, {0, 3}), enemy);
    Step();
    EXPECT_EQ(burning(), 0);
    // Destroyed instead of pooled, so its colliders can't be counted for the next kind.
    enemy->GetNode()->Destroy();
    Step();
  }
}

}  // namespace
