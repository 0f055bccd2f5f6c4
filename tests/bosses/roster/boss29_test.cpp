#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/roster/boss29/boss29_objects.h"
#include "bosses/roster/boss29/boss29_script.h"
#include "bosses/roster/boss29/boss29_skills.h"
#include "bosses/roster/roster_arena.h"
#include "enemies/patterns/shots/lock_on_shots.h"

namespace {

class Boss29Test : public RosterArena {
 protected:
  Ref<Boss29Script> Hierarch() const { return boss.As<Boss29Script>(); }
  // Its split ends only once its clones are shot down.
  void ShootDown() override {
    for (Ref clone : Scene::FindAll<Enemy29_2>()) {
      if (clone->IsActive() && clone->canTakeDamage) clone->TakeDamage(clone->HP * 10, false);
    }
  }
  /// Its attacks from now on are in its fiercest mode.
  void Enrage() { Hierarch()->atkCount = Hierarch()->difficultBoss.at(2); }
};

TEST_F(Boss29Test, ItsModeRisesAtTheSecondAndThirdThresholds) {
  PlayUnharmed();
  Call(29);
  Ref hierarch = Hierarch();
  hierarch->difficultBoss = {2, 4, 7};
  for (auto [count, mode] : std::vector<std::pair<int, int>>{{0, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {20, 3}}) {
    hierarch->atkCount = count;
    EXPECT_EQ(hierarch->GetMode(), mode) << count << " attacks";
  }
  hierarch->atkCount = 3;
  hierarch->BossMoveIdle(nullptr, 100);
  hierarch->CallActionAttack();
  EXPECT_EQ(hierarch->atkCount, 4) << "the attack being chosen counts";
}

// The arm strikes its number of times, and the skill ends once it is back on the shoulder.
TEST_F(Boss29Test, TheArmStrikesAndComesBackToItsShoulder) {
  PlayUnharmed();
  Call(29);
  auto& arm = StateAt<Boss29_Skill3>(3);
  Ref hand = arm.objHand;
  hand->atkCount = 2;
  boss->CallActionAttack(3);
  ASSERT_TRUE(RunUntil([&] { return hand->Parent() != arm.tfShoot; }, 3s)) << "it went out";
  EXPECT_TRUE(RunUntil([&] { return !hand->isShootDone && hand->targetMovement->Position().y < 1; }, 4s))
      << "at the ship";
  ASSERT_TRUE(RunUntil([&] { return !IsAttacking(3); }, 20s));
  EXPECT_TRUE(hand->isShootDone);
  EXPECT_EQ(hand->Parent(), arm.tfShoot);
  EXPECT_EQ(hand->LocalPosition(), Vec3(0));
}

// In its fiercest mode skill 1 pours three streams, even when a side has only one lane to give the third.
TEST_F(Boss29Test, AThirdStreamNeverHangsOnASideWithOneLane) {
  PlayUnharmed();
  Call(29);
  auto& streams = StateAt<Boss29_Skill1>(1);
  streams.pathLeft.resize(1);
  streams.pathRight.resize(1);
  Enrage();
  boss->CallActionAttack(1);
  Run(1.6s + std::chrono::duration<float>(streams.timeBetweenShot * 3));
  int flying = 0;
  for (Ref bullet : Scene::FindAll<Bullet29_1>()) flying += bullet->IsActive();
  EXPECT_GE(flying, 9) << "three a volley";
}

// A clone shot down and taken again from the pool fires again.
TEST_F(Boss29Test, ClonesOfALaterSplitFireAgain) {
  PlayUnharmed();
  Call(29);
  for (int split = 0; split < 2; ++split) {
    SCOPED_TRACE(fmt::format("split {}", split));
    boss->CallActionAttack(2);
    std::vector<Ref<Enemy29_2>> clones;
    ASSERT_TRUE(RunUntil(
        [&] {
          clones.clear();
          for (Ref clone : Scene::FindAll<Enemy29_2>()) {
            if (clone->IsActive()) clones.push_back(clone);
          }
          return clones.size() == 2;
        },
        5s));
    EXPECT_EQ(clones[0]->HP, 300);
    Run(2.2s);
    for (Ref clone : clones) {
      EXPECT_TRUE(clone->customAttackConfigB.customShoot->isShooting);
      clone->TakeDamage(clone->HP * 10, false);
    }
    Step();
    for (Ref clone : clones) EXPECT_FALSE(clone->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !IsAttacking(2); }, 10s)) << "the field is clear";
  }
}

// Skill 4 left early lets the boss be hurt again; skill 5 stopped early starts neither gun.
TEST_F(Boss29Test, SkillsLeftEarlyLeaveNeitherAShieldNorAGunBehind) {
  PlayUnharmed();
  Call(29);
  boss->CallActionAttack(4);
  Run(2.5s);
  EXPECT_FALSE(boss->canTakeDamage);
  boss->CallActionAttack(1);
  EXPECT_TRUE(boss->canTakeDamage);
  for (Ref emitter : StateAt<Boss29_Skill4>(4).lstTerlShoot) EXPECT_FALSE(emitter->IsActive());

  auto& guns = StateAt<Boss29_Skill5>(5);
  boss->CallActionAttack(5);
  Run(0.6s);
  boss->CallActionAttack(1);
  Run(1.5s);
  for (const auto& gun : guns.customAttackA) EXPECT_FALSE(gun.customShoot->isShooting);
}

// Its five fissures open at 66.7, 50, 33.3 and 16.7 % of its hit points, one a hit, and the first only as it falls.
TEST_F(Boss29Test, ItsFissuresOpenOverTheWholeOfItsHitPoints) {
  PlayUnharmed();
  Call(29);
  Ref hierarch = Hierarch();
  ASSERT_TRUE(RunUntil([&] { return hierarch->canTakeDamage; }, 10s));
  hierarch->BossMoveIdle(nullptr, 100);
  const std::vector<Ref<Node>>& cracks = hierarch->bossCrack29->cracks;
  auto open = [&] { return std::ranges::count_if(cracks, [](Ref<Node> piece) { return piece->IsActiveSelf(); }); };
  EXPECT_EQ(open(), 0);
  for (auto [left, opened] :
       std::vector<std::pair<float, int>>{{0.7f, 0}, {0.6f, 1}, {0.45f, 2}, {0.1f, 3}, {0.05f, 4}}) {
    hierarch->TakeDamage(hierarch->currentHP - left * hierarch->HP, false);
    EXPECT_EQ(open(), opened) << left * 100 << " % left";
  }
  EXPECT_FALSE(cracks.front()->IsActiveSelf());
}

TEST_F(Boss29Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(29, {0.5s, 2.5s, 5s}); }

}  // namespace
