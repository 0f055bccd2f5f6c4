/*
 * Kills three bosses during their attacks, at two moments of each, and checks that nothing turns
 * up on the harmful layers in the 2 s that follow. The number of attacks comes from the prefab, so
 * one added there is tried too.
 */
#include "bosses/boss_arena.h"

namespace {

using MissionBossTest = BossArena;

// Whatever it is doing when it dies, a boss takes its fire, its ring and its minions with it.
TEST_F(MissionBossTest, TheBastionThePrismAndTheBroodLeaveNothingHarmfulWheneverTheyDie) {
  PlayUnharmed();
  for (const char* name : {"Boss2", "Boss3", "MiniBoss1"}) {
    int attacks = static_cast<int>(Template::LoadResource(std::string("Veldspur/Prefabs/Boss_new/") + name)
                                       ->Get<BaseBossFSM>()
                                       ->listActionAttackState.size());
    for (int attack = 0; attack < attacks; ++attack) {
      for (auto moment : {1.2s, 3.6s}) {
        SCOPED_TRACE(fmt::format("{}, attack {} at {} s", name, attack, moment.count()));
        boss = Spawn(std::string("resources/Veldspur/Prefabs/Boss_new/") + name)->Get<BaseBossFSM>();
        boss->Init(nullptr, false, 0, false);
        // An attack is forced on the boss once it idles, so `moment` counts from the start of that
        // attack.
        ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
        boss->CallActionAttack(attack);
        Run(moment);
        boss->TakeDamage(boss->HP, false);
        EXPECT_FALSE(RunUntil([] { return CountOn("EnemyBullet") + CountOn("EnemyBeam") + CountOn("Enemy") > 0; }, 2s));
        boss->Destroy();
        Step();
      }
    }
  }
}

}  // namespace
