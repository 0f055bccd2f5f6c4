/*
 * Plays boss 13 on the arena's clock and checks its entry, its rolling pumpkins and its death,
 * then tries a pumpkin bomb without a boss. The boss tests start attacks by index and watch the
 * gun's flags and the pumpkins that physics finds. The death flag and its event are static, so the
 * bosses that one test calls in turn share them.
 */
#include "bosses/roster/halloween/halloween_boss.h"
#include "bosses/roster/roster_arena.h"
#include "level/patterns/trel_base_shot.h"

namespace {

class HalloweenTest : public RosterArena {
 protected:
  Ref<BossHalloween> Wraith() const { return dynamic_cast<BossHalloween*>(boss.Pointer()); }
  Ref<PumpkinSpawn> Pumpkins() const { return boss->Find("Pumpkins")->Get<PumpkinSpawn>(); }
  // Searches by collider within 100 units of the middle, so pumpkins already off the view still
  // count; other bullets on the layer lack the component and are passed over.
  static std::vector<Ref<DestroyCirclePumpkin>> Rolling() {
    std::vector<Ref<DestroyCirclePumpkin>> rolling;
    for (Ref<Collider> hit : Physics::OverlapCircle({0, 0}, 100, Layer("EnemyBullet"))) {
      if (Ref pumpkin = hit->Get<DestroyCirclePumpkin>()) rolling.push_back(pumpkin);
    }
    return rolling;
  }
};

TEST_F(HalloweenTest, ItLightsUpAndCanBeHitOnlySevenSecondsIn) {
  PlayUnharmed();
  // Built by hand, since Call returns once the boss idles and the seven seconds have to be counted
  // from Init.
  call = Make(R"({"active": false, "WaveEvent": {}})")->Get<WaveEvent>();
  boss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss13")->Get<BaseBossFSM>();
  boss->Init(call, false, 0, false);
  Step();
  Ref wraith = Wraith();
  Run(6.9s);
  EXPECT_FALSE(wraith->box->IsActive());
  EXPECT_FALSE(wraith->effect->IsActive());
  EXPECT_FALSE(wraith->_collider->IsEnabled());
  Run(0.2s);
  EXPECT_TRUE(wraith->box->IsActive());
  EXPECT_TRUE(wraith->effect->IsActive());
  EXPECT_TRUE(wraith->_collider->IsEnabled());
}

// Streams come from the left first and then from the right, a pumpkin every quarter second, each burning out.
TEST_F(HalloweenTest, PumpkinsRollFromEachSideInTurnAndBurnOut) {
  PlayUnharmed();
  Call(13);
  Ref gun = Pumpkins();
  for (float side : {10.f, -10.f}) {
    boss->CallActionAttack(0);
    EXPECT_EQ(gun->xMove, side);
    EXPECT_EQ(gun->Position(), Vec3(0)) << "it rolls them from the middle of the field";
    // Shots fall at 0, 0.25, 0.5, 0.75 and 1 s; the extra 0.02 s lets the fifth out.
    Run(1.02s);
    auto rolling = Rolling();
    EXPECT_EQ(rolling.size(), 5u) << "one at once and one every 0.25 s";
    boss->CallActionAttack(1);
    EXPECT_FALSE(gun->isShooting);
    Run(1s);
    EXPECT_LE(Rolling().size(), rolling.size()) << "no more once it stops";
    Run(1.05s);
    int arrived = 0;
    // By now 3.07 s have passed since the first shot. The x is compared exactly, so a pumpkin
    // counts once its move has ended on its target, not while it nears it.
    for (Ref pumpkin : rolling) arrived += pumpkin->IsActive() && pumpkin->Position().x == side;
    EXPECT_GE(arrived, 1) << "the first ones finish their move, off the view";
    // That makes 4.62 s in all, so even the last pumpkin, shot at 1 s, is over 3.6 s old.
    Run(1.55s);
    EXPECT_TRUE(Rolling().empty()) << "each burns out after its roll, if it has not left the field";
  }
}

TEST_F(HalloweenTest, AtItsDeathWhatItLeftVanishesButOnlyWhenSomethingWaitsForIt) {
  PlayUnharmed();
  Call(13);
  Ref gun = Pumpkins();
  boss->CallActionAttack(0);
  Run(0.6s);
  ASSERT_FALSE(Rolling().empty());
  boss->TakeDamage(boss->HP * 10, false);
  EXPECT_TRUE(BossHalloween::HalloweenDead);
  EXPECT_TRUE(Rolling().empty());
  EXPECT_FALSE(gun->isShooting) << "the gun that it left in the field stops too";

  Call(13);
  BossHalloween::OnCheckBossDeath.Clear();
  boss->TakeDamage(boss->HP * 10, false);
  // The first death left the flag true, so a false here also shows that it does not carry over to
  // the next boss.
  EXPECT_FALSE(BossHalloween::HalloweenDead) << "nothing listened";
}

TEST_F(HalloweenTest, APumpkinBombStopsItsPatternAfterItsTwoAnimations) {
  PlayUnharmed();
  Ref bomb = Make(R"({"Skeleton": {"data": "test/skeleton"},
                      "DestroyCirclePumpkin": {"skeletonAnimation": "@", "firstStateAnim": "roar", "secondStateAnim": "swing"},
                      "TrelCircleShot": {"_BulletPrefab": "templates/bullets/orb", "_BulletNum": 4}})");
  Ref pattern = bomb->Get<TrelBaseShot>();
  Step();
  EXPECT_EQ(bomb->Get<Skeleton>()->Current(0)->name, "swing");
  Run(0.9s);
  EXPECT_TRUE(bomb->IsActive());
  Run(0.2s);
  EXPECT_FALSE(bomb->IsActive());
  EXPECT_FALSE(pattern->IsEnabled());
}

TEST_F(HalloweenTest, TheContentCheckNamesTheAnimationThatAPumpkinBombLacks) {
  Ref bomb = Make(R"({"active": false, "Skeleton": {"data": "test/skeleton"},
                      "DestroyCirclePumpkin": {"skeletonAnimation": "@", "firstStateAnim": "roar", "secondStateAnim": "nap"}})");
  Validator("pumpkin").CheckObject(*bomb->Get<DestroyCirclePumpkin>());
  ExpectError("no animation \"nap\"");
}

TEST_F(HalloweenTest, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(13, {0.3s, 2s, 3.5s}); }

}  // namespace
