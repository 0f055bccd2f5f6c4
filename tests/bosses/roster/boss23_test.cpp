/*
 * Tests boss 23's drifting, its fence of twenty beams, its flash beams and its mines. The set-up
 * finds the fence through the gun list of attack 0 and the flash among the boss's children, then
 * holds the boss in a 60 s idle so that it starts nothing by itself. Some tests fire a gun
 * directly and others go through the attack, which adds a take-off of 1.33 s before the flash.
 * Fence and flash can outlast the attack that fired them, so the tests also follow them after it
 * ends.
 */
#include "bosses/roster/boss23/boss23.h"
#include "bosses/roster/roster_arena.h"
#include "core/patterns/simple_pool.h"

namespace {

class Boss23Test : public RosterArena {
 protected:
  void SetUp() override {
    PlayUnharmed();
    Call(23);
    // A cast to a reference throws if attack 0 has another type, so a changed attack list fails
    // here and not later through a null.
    fence = dynamic_cast<Boss23TrelShootMutilAnimation&>(*boss->listActionAttackState.at(0).Pointer())
                .listCustomAttackConfigA.at(0)
                .customShoot.As<Boss23Lazer>();
    flash = boss->GetInChildren<Boss23LazerShooting>(Among::All);
    boss->BossMoveIdle({}, 60);  // it attacks only when told
  }
  // A rung opens by growing in height, and it counts as open from half its scale, before it has
  // fully grown.
  bool Open(int beam) const { return fence->spriteRenderer.at(beam)->LocalScale().y > 0.5f; }
  bool Burning() const {
    return std::ranges::any_of(flash->lineRenderers, [](Ref<LineRenderer> beam) {
      return beam->IsActive() && beam->Get<BoxCollider>()->IsEnabled();
    });
  }

  Ref<Boss23Lazer> fence;
  Ref<Boss23LazerShooting> flash;
};

TEST_F(Boss23Test, DriftsBetweenItsTwoBandsAtAnyHeightFromOneLegToTheNext) {
  const auto& idle = dynamic_cast<const Boss23IdleState&>(*boss->idleState.Pointer());
  for (int leg = 0; leg < 6; ++leg) {
    bool left = leg % 2 == 0;
    // Copied, because the idle state overwrites `randomMove` when it picks the next leg. That
    // change is also the signal that this leg is over.
    Vec3 to = idle.randomMove;
    SCOPED_TRACE(leg);
    // Even legs head for the band from `endValue` to `endValue` + 2, odd legs for the one from
    // `startValie` - 2 to `startValie`.
    EXPECT_GE(to.x, left ? idle.endValue : idle.startValie - 2);
    EXPECT_LE(to.x, left ? idle.endValue + 2 : idle.startValie);
    EXPECT_GE(to.y, 0.55f);
    EXPECT_LE(to.y, 4);
    ASSERT_TRUE(RunUntil([&] { return idle.randomMove != to; }, 10s));
    EXPECT_NEAR(glm::distance(boss->Position(), to), 0, 0.05f) << "a leg ends where it was headed";
  }
}

// One beam gets a wide angle, its sign from its index; the others lean a little, the even ones the other way.
TEST_F(Boss23Test, TheFenceGivesOneRungAWideSlantAndOpensThemTopToBottomWithTheFirstLast) {
  // Stopping has to empty the list of angles. If it did not, twenty draws would leave 400 of them,
  // and rung i would no longer match entry i.
  for (int draw = 0; draw < 20; ++draw) {
    fence->Shoot();
    fence->StopShoot();
    ASSERT_EQ(fence->randomList.size(), 0u);
  }
  fence->Shoot();
  ASSERT_EQ(fence->randomList.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    float angle = fence->randomList[i];
    bool odd = i % 2 == 1;
    if (i == fence->random) {
      EXPECT_GE(std::abs(angle), 13) << i;
      EXPECT_LE(std::abs(angle), 19) << i;
    } else {
      EXPECT_LE(std::abs(angle), 2) << i;
    }
    // Zero is allowed on both sides, as a small lean may come out as none.
    EXPECT_TRUE(odd ? angle >= 0 : angle <= 0) << i;
    EXPECT_TRUE(fence->alearts[i]->IsActive());
  }
  // Rung 1 starts its warning one `timeAppear` after the shot and opens 1.7 s later. The samples
  // fall 0.05 s before that and 0.1 s after it, when rung 2 must still be shut.
  Run(std::chrono::duration<float>(fence->timeAppear + 1.7f - 0.05f));
  EXPECT_TRUE(fence->alearts[1]->IsActive()) << "each rung warns for 1.7 s";
  Run(0.15s);
  EXPECT_GT(fence->spriteRenderer[1]->LocalScale().y, 0.1f);
  EXPECT_LT(fence->spriteRenderer[2]->LocalScale().y, 0.01f);
  EXPECT_FALSE(fence->alearts[1]->IsActive());
  Run(std::chrono::duration<float>(fence->time));
  // `time` cancels out over these two waits, which makes 19 `timeAppear` + 1.8 s since the shot.
  // Rung 19 has then been opening for 0.1 s, and rung 0 follows one `timeAppear` later.
  Run(std::chrono::duration<float>(fence->timeAppear * 18 - fence->time));
  EXPECT_TRUE(Open(19));
  EXPECT_FALSE(Open(0)) << "the first rung opens last";
  Run(std::chrono::duration<float>(fence->timeAppear));
  EXPECT_TRUE(Open(0));
  fence->StopShoot();
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(Open(i)) << i;
}

// A state left in the first 1.33 s of its take-off must not start its guns afterwards.
TEST_F(Boss23Test, AnAttackLeftBeforeItsGunsStartLeavesThemSilent) {
  boss->CallActionAttack(1);
  Run(1s);
  boss->CallActionAttack(3);
  Run(3s);
  EXPECT_FALSE(flash->isShooting);
  for (Ref beam : flash->lineRenderers) EXPECT_FALSE(beam->IsActive());
}

TEST_F(Boss23Test, FlashBeamsBurnTheirWholeCourseEvenWhenTheAttackEndsEarly) {
  boss->CallActionAttack(1);
  // The flash fires at 1.33 s and its beams turn harmful between 1.3 and 1.5 s after that, hence
  // the samples on either side.
  Run(1.33s + 1.3s);
  EXPECT_FALSE(Burning());
  Run(0.2s);
  EXPECT_TRUE(Burning());
  boss->CallActionAttack(3);
  // This is 1.3 + 0.2 + 4.5 = 6 s after the flash fired, and the next wait makes it 7.5 s, past
  // the end at 7.3 s.
  Run(4.5s);
  EXPECT_TRUE(Burning()) << "harmful until 7.3 s after it fired";
  Run(1.5s);
  EXPECT_FALSE(Burning());
  for (Ref beam : flash->lineRenderers) EXPECT_FALSE(beam->IsActive());
}

TEST_F(Boss23Test, TheFenceThatLeftItsBossGoesWithIt) {
  boss->CallActionAttack(0);
  Run(5s);
  // Once it is no longer below the boss in the scene, destroying the boss does not remove it by
  // itself, so it has to be cleared and destroyed separately.
  EXPECT_FALSE(fence->IsUnder(boss));
  EXPECT_TRUE(Open(1));
  boss->TakeDamage(boss->HP * 10, false);
  Step();
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(Open(i)) << i;
  Run(2.5s);
  boss->Destroy();
  Step();
  Step();
  EXPECT_FALSE(fence) << "it is gone with its boss";
}

TEST_F(Boss23Test, AMineArmsBlinksPalesAndBurstsIntoItsRing) {
  Ref mine =
      SimplePool::Spawn(Template::Load("templates/bosses/boss23/mine"), Vec3(0, -1, 0))->Get<Boss23MineExplosion>();
  // Stopped so that the mine stays where it was put while its fuse runs.
  mine->Get<Body>()->velocity = Vec2(0);
  // The arming time is read from the animation, so the waits below still hold if its length
  // changes.
  float arming = mine->skeletonAnimation->data->animations.Find(mine->FirstAnim)->duration;
  Run(std::chrono::duration<float>(2.5f + arming + 1.9f));
  EXPECT_TRUE(mine->_collider->IsEnabled());
  // One object on the layer before the burst is the baseline, so a higher count afterwards must
  // come from the ring.
  EXPECT_EQ(CountOn("EnemyBullet"), 1);
  Run(0.35s);
  EXPECT_FALSE(mine->_collider->IsEnabled()) << "it pales harmless before it bursts";
  EXPECT_GT(CountOn("EnemyBullet"), 1) << "its ring is out";
  Run(1.8s);
  EXPECT_FALSE(mine->IsActive()) << "pooled 2 s after it began to pale";
}

TEST_F(Boss23Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(23, {0.5s, 2s, 5s}); }

}  // namespace
