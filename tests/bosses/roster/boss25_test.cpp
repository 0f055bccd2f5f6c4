/*
 * Covers boss 25's entrance and its breath attack. The entrance test spawns and starts the boss by
 * hand, because it has to read the engines' resting place before `Init` moves them and then watch
 * the glide from its first step. The breath tests call the boss in ready and fire the skill
 * directly, setting its hit points or cutting its opening delay short.
 */
#include "bosses/roster/boss25/boss25.h"
#include "bosses/roster/roster_arena.h"
#include "enemies/guns/custom_shoot_bullet.h"

namespace {

class Boss25Test : public RosterArena {
 protected:
  Ref<Boss25Skill2> Breath() const { return boss->GetInChildren<Boss25Skill2>(Among::All); }
};

TEST_F(Boss25Test, GlidesInDarkThenLightsUpLowersItsFlamesAndOnlyThenCanBeHurt) {
  PlayUnharmed();
  call = Make(R"({"active": false, "WaveEvent": {}})")->Get<WaveEvent>();
  boss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss25")->Get<BaseBossFSM>();
  auto& appear = dynamic_cast<Boss25AppearState&>(*boss->appearState.Pointer());
  // `Init` lifts the flames to a height of 4, so their resting height must be taken before it for
  // the later comparison.
  float rest = appear.fireEngineLeft->LocalPosition().y;
  boss->Init(call, false, 0, false);
  Step();
  EXPECT_EQ(boss->skeletonAnimation->color, (Color{0, 0, 0, 1}));
  EXPECT_FALSE(appear.fireEngineLeft->IsActive());
  EXPECT_FALSE(appear.fireEngineRight->IsActive());
  EXPECT_NEAR(appear.fireEngineLeft->LocalPosition().y, 4, 1e-4f);
  // The glide is sampled 0.1 s before and 0.1 s after `moveTime`. The flames show on arrival,
  // while being lowered and lit takes up to another 1.1 s.
  Run(std::chrono::duration<float>(appear.movePath.moveTime - 0.1f));
  EXPECT_FALSE(boss->canTakeDamage);
  EXPECT_FALSE(appear.moveComplete);
  Run(0.2s);
  EXPECT_TRUE(appear.moveComplete);
  EXPECT_TRUE(appear.fireEngineRight->IsActive());
  Run(1.1s);
  EXPECT_NEAR(appear.fireEngineLeft->LocalPosition().y, rest, 1e-3f);
  EXPECT_EQ(boss->skeletonAnimation->color, kWhite);
  ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }, 2s));
  EXPECT_TRUE(IsIn(boss->idleState));
  ASSERT_TRUE(RunUntil([&] { return IsAttacking(boss->startAttackStateIndex); }, 3s));
}

TEST_F(Boss25Test, TheWeakerItIsTheMoreBulletsEachVolleyHas) {
  PlayUnharmed();
  Call(25);
  Ref breath = Breath();
  // Both limits belong to the stronger volley: exactly one half gives 2 bullets and exactly one
  // third gives 3, while 0.51 and 0.34 still give the lower number.
  for (auto [share, bullets] : {std::pair{1.f, 1}, {0.51f, 1}, {0.5f, 2}, {0.34f, 2}, {1 / 3.f, 3}, {0.1f, 3}}) {
    // Set directly and not through damage, so that nothing else reacts to the loss.
    boss->currentHP = boss->HP * share;
    breath->Shoot();
    for (Ref gun : breath->customShootBullets) EXPECT_EQ(gun->bulletNumber, bullets) << share;
    breath->StopShoot();
  }
}

// A stop in the first half second used to be undone by the start that was still to come.
TEST_F(Boss25Test, StoppedInItsFirstHalfSecondItFiresNothing) {
  PlayUnharmed();
  Call(25);
  boss->BossMoveIdle({}, 60);
  Ref breath = Breath();
  breath->Shoot();
  Run(0.2s);
  breath->StopShoot();
  // Long enough for the start that was due at 0.5 s to show itself if the stop had not cancelled
  // it.
  Run(2s);
  EXPECT_FALSE(breath->canShoot);
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
  breath->Shoot();
  Run(0.4s);
  EXPECT_EQ(CountOn("EnemyBullet"), 0) << "half a second before the first volley";
  // Now 0.6 s plus one `fireRate` after the shot, so the first volley is due even if it waits a
  // full interval after the delay.
  Run(std::chrono::duration<float>(0.2f + breath->fireRate));
  EXPECT_GT(CountOn("EnemyBullet"), 0);
}

TEST_F(Boss25Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(25, {0.4s, 2s, 4s}); }

}  // namespace
