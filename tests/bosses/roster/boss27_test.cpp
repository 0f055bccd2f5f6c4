#include "bosses/roster/boss27/boss27_attacks.h"
#include "bosses/roster/boss27/boss27_skill_objects.h"
#include "bosses/roster/roster_arena.h"
#include "enemies/base_enemy.h"

namespace {

class Boss27Test : public RosterArena {
 protected:
  Ref<Boss27SkillObjects> Lancers() const { return Scene::FindAll<Boss27SkillObjects>().at(0); }
  int LancersInView() const {
    int seen = 0;
    for (Ref lancer : Lancers()->listSkillObject) seen += std::abs(lancer->Position().x) < 3.4f;
    return seen;
  }
};

// The lancers wait out of sight on the side that they face; brought out only once the admiral stands at its point and
// a second has passed, they go back whatever the state that follows.
TEST_F(Boss27Test, TheLancersComeOutOnlyOnceItStandsAtItsPointAndHideAfterwards) {
  PlayUnharmed();
  Call(27);
  for (Ref lancer : Lancers()->listSkillObject) {
    EXPECT_EQ(lancer->Position().x, lancer->Rotation().z > 0 ? 5 : -5);
  }
  auto& strikes = StateAt<Boss27AttackState1>(0);
  KillTweens(boss->GetNode());
  boss->SetPosition(Vec3(strikes.attackPos + Vec2(0, 3), 0));  // 1.5 s away
  boss->CallActionAttack(0);
  Run(1.4s);
  EXPECT_EQ(LancersInView(), 0);
  EXPECT_FALSE(strikes.listCustomAttackConfigA.at(0).customShoot->isShooting);
  Run(1.2s);  // arrived; the lancers slide in for a second
  EXPECT_GT(LancersInView(), 0);
  Run(1s);
  EXPECT_EQ(LancersInView(), 10);
  EXPECT_TRUE(strikes.listCustomAttackConfigA.at(0).customShoot->isShooting);
  EXPECT_NEAR(glm::distance(Vec2(Lancers()->listSkillObject[3]->Position()), strikes.listSkillObjectPos[3]), 0, 1e-3f);

  boss->CallActionAttack(2);  // the wheel: they hide, then ride its bones
  EXPECT_FALSE(strikes.listCustomAttackConfigA.at(0).customShoot->isShooting);
  Run(0.95s);
  EXPECT_EQ(LancersInView(), 0);
  auto& wheel = StateAt<Boss27AttackState4>(2);
  ASSERT_TRUE(RunUntil([&] { return wheel.isReadyAttack; }, 5s));
  Step();
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(glm::distance(Lancers()->listSkillObject[i]->Position(), wheel.listBoneFollow[i]->Position()), 0,
                0.02f);
  }
}

// Escorts are made once: those shot down in one stream come back in the next open to damage, and each flies once.
TEST_F(Boss27Test, EscortsOfALaterStreamCanBeShotDownAgain) {
  PlayUnharmed();
  Call(27);
  auto& escorts = StateAt<Boss27AttackState6>(3);
  ASSERT_EQ(std::ssize(escorts._listEnemy), escorts.numberEnemy);
  for (Ref escort : escorts._listEnemy) EXPECT_FALSE(escort->IsActive()) << "they wait in the pool";
  for (int stream = 0; stream < 2; ++stream) {
    SCOPED_TRACE(fmt::format("stream {}", stream));
    boss->CallActionAttack(3);
    Ref first = escorts._listEnemy.at(0);
    ASSERT_TRUE(RunUntil([&] { return first->IsActive(); }, 5s));
    EXPECT_TRUE(first->canTakeDamage);
    first->TakeDamage(first->HP * 100, false);
    Step();
    EXPECT_FALSE(first->IsActive()) << "it was shot down";
    ASSERT_TRUE(RunUntil([&] { return !IsAttacking(3); }, 20s));
    for (Ref escort : escorts._listEnemy) {
      if (escort->IsActive()) escort->OnKill();
    }
  }
}

TEST_F(Boss27Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(27, {0.5s, 2.5s, 5s}); }

}  // namespace
