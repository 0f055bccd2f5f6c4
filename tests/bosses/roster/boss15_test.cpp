/*
 * Follows Boss15 through its entrance and its two attacks and checks where it, its beams and its
 * lasers are at given moments. Many of the waits are worked out from the configured alert time,
 * move time and turning speed, so they keep up when those values are tuned. Sweeps and Glances
 * look into attacks 0 and 1 of `boss`, which must have been spawned or called before they are
 * used.
 */
#include "bosses/roster/boss15/boss15_states.h"
#include "bosses/roster/roster_arena.h"

namespace {

class Boss15Test : public RosterArena {
 protected:
  Ref<Boss15AttackStateA> Sweeps() const { return Attack<Boss15AttackStateA>(0); }
  Ref<Boss15AttackStateC> Glances() const { return Attack<Boss15AttackStateC>(1); }
  template <class State>
  Ref<State> Attack(int index) const {
    // `at` throws for an index beyond the list, and the cast gives null if another class of attack
    // stands there.
    return dynamic_cast<State*>(boss->listActionAttackState.at(index).Pointer());
  }
};

TEST_F(Boss15Test, FencesTheViewInAndOnlyThenFliesInToBeHurt) {
  PlayUnharmed();
  call = Make(R"({"active": false, "WaveEvent": {}})")->Get<WaveEvent>();
  boss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss15")->Get<BaseBossFSM>();
  boss->Init(call, false, 0, false);
  Step();
  Ref borders = Camera::Main()->Find("Borders");
  EXPECT_TRUE(borders->IsUnder(Camera::Main()));
  float edge = Camera::View().Size().x / 2;  // the view shakes as it comes
  EXPECT_NEAR(borders->Find("Left")->Position().x, -edge, 0.1f);
  EXPECT_NEAR(borders->Find("Right")->Position().x, edge, 0.1f);
  // The borders come on about 3 s after the start: still off at 2.9 s, on at 3.1 s.
  Run(2.9s);
  EXPECT_FALSE(borders->IsActive());
  Run(0.2s);
  EXPECT_TRUE(borders->IsActive());
  EXPECT_EQ(boss->Position().y, 8.2f) << "it waits 5 s before it flies";
  // About 7.6 s in, the boss is on its way and still cannot be hurt; it has to open within the
  // next 1.5 s.
  Run(4.5s);
  EXPECT_FALSE(boss->canTakeDamage);
  ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }, 1.5s));
  EXPECT_NEAR(boss->Position().y, 2.5f, 0.05f);
  EXPECT_TRUE(IsIn(boss->idleState));
  ASSERT_TRUE(RunUntil([&] { return IsAttacking(boss->startAttackStateIndex); }));
}

// The beams hold still through their warning and the pause that offsetMoveRange.x sets, then slide to and fro by y.
TEST_F(Boss15Test, TheBeamsSlideAfterTheirPauseAndTheDelayedGunsJoinInOnce) {
  PlayUnharmed();
  Call(15);
  Random::Seed(1);  // so that what the level drew before does not choose the attack after this one
  const auto& beam = Sweeps()->listBeamGun.at(0);
  // A copy taken before the attack, as the place from which the slide is measured and to which the
  // beam must return.
  Vec3 origin = beam.tfGun2->LocalPosition();
  boss->CallActionAttack(0);
  Ref fangGun = Sweeps()->listCustomAttackConfigB.at(0).customShoot;
  EXPECT_FALSE(fangGun->isShooting);
  EXPECT_TRUE(beam.gun->isShooting);
  // Alert and pause together. With a moveTime of 1.4 s, the last term would be 0.6 s.
  float pause = beam.gun->alertTime + 0.5f + beam.moveTime * 0.3f / 0.7f;
  Run(std::chrono::duration<float>(pause - 0.1f));
  EXPECT_EQ(beam.tfGun2->LocalPosition(), origin);
  EXPECT_EQ(beam.tfGun1->LocalPosition().x, origin.x);
  // The wait above stopped 0.1 s early, so this one ends 0.1 s short of a full slide, which the
  // tolerance of 0.05 allows for.
  Run(std::chrono::duration<float>(beam.moveTime));
  EXPECT_NEAR(beam.tfGun2->LocalPosition().x, origin.x + beam.offsetMoveRange.y, 0.05f);
  EXPECT_NEAR(beam.tfGun1->LocalPosition().x, beam.tfGun2->LocalPosition().x, 1e-4f) << "its parts slide together";
  EXPECT_TRUE(fangGun->isShooting) << "its delay was 2.5 s";

  ASSERT_TRUE(RunUntil([&] { return !IsAttacking(0); }));
  EXPECT_FALSE(beam.gun->isShooting);
  EXPECT_FALSE(fangGun->isShooting);
  boss->BossMoveIdle({}, 100);  // and no attack after, which might slide the beams again
  Run(std::chrono::duration<float>(beam.moveTime * 2));
  EXPECT_NEAR(beam.tfGun2->LocalPosition().x, origin.x, 1e-3f) << "it went back";
}

TEST_F(Boss15Test, GlidesToTheMiddleThenSweepsItsLasersAndTurnsThemBack) {
  PlayUnharmed();
  Call(15);
  // Stops the boss's own movement, which would otherwise pull it away from the place set next.
  KillTweens(boss->GetNode());
  boss->SetPosition(Vec3(Camera::View().Size().x / 4, 2.5f, 0));  // half way to the edge: 1.75 s to the middle
  const auto& laser = Glances()->listReflectBeamGun.at(0);
  Vec3 rest = laser.tfGun->LocalEuler();
  boss->CallActionAttack(1);
  // 1.7 s is just short of the 1.75 s glide, and the 0.1 s below takes it past the end.
  Run(1.7s);
  EXPECT_GT(boss->Position().x, 0);
  EXPECT_FALSE(laser.gun->isShooting);
  Run(0.1s);
  EXPECT_NEAR(boss->Position().x, 0, 1e-3f);
  // The lasers first turn by 70 at rotationSpeedReady; at 35 a second that would take 2 s. They
  // fire once they have arrived.
  Run(std::chrono::duration<float>(70 / laser.rotationSpeedReady + 0.1f));
  EXPECT_TRUE(laser.gun->isShooting);
  EXPECT_NEAR(laser.tfGun->LocalEuler().z, laser.readyShootAngle.z, 0.5f);

  // Left early, the lasers stop and turn back.
  ASSERT_GT(Glances()->attackTime, 1.75f + 70 / laser.rotationSpeedReady + 1);
  boss->CallActionAttack(0);
  EXPECT_FALSE(laser.gun->isShooting);
  Run(3s);
  EXPECT_NEAR(laser.tfGun->LocalEuler().z, rest.z, 0.5f);
}

TEST_F(Boss15Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(15, {0.3s, 2.2s, 4s}); }

}  // namespace
