#pragma once

#include "bosses/boss_arena.h"
#include "bosses/framework/lasers/boss_lighting.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/waves/wave_event.h"

/// A level for one boss of the roster at a time, called by a wave of its own.
class RosterArena : public BossArena {
 protected:
  enum class Ending { Killed, Bombed, ShipDies };

  /// Boss `number`, idling after its entry.
  void Call(int number) {
    call = Make(R"({"active": false, "WaveEvent": {}})")->Get<WaveEvent>();
    boss = Spawn(fmt::format("resources/Veldspur/Prefabs/Boss_new/Boss{}", number))->Get<BaseBossFSM>();
    boss->Init(call, false, 0, false);
    ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }, 20s));
  }

  /// Attack `index` of the boss, as the state class that it is.
  template <class State>
  State& StateAt(int index) const {
    return dynamic_cast<State&>(*boss->listActionAttackState.at(index).Pointer());
  }

  /// What the player would shoot down for the fight to go on, such as the enemies of an attack that waits for them.
  virtual void ShootDown() {}

  bool Firing() const {
    int firing = CountOn("EnemyBullet") + CountOn("EnemyBeam");
    if (!boss) return firing > 0;
    for (Ref gun : boss->GetAllInChildren<BossCustomShoot>()) firing += gun->isShooting;
    for (Ref laser : boss->GetAllInChildren<BossLighting>()) firing += laser->InShot();
    return firing > 0;
  }

  /// At each moment of each of its attacks the boss is killed, or a bomb goes off, or the ship dies. After a bomb or
  /// a death the fight goes on to the boss's next attack, within `patience`; once it is dead nothing fires, and its
  /// wave ends.
  void EndEveryAttackAt(int number, std::initializer_list<Duration> moments, Duration patience = 10s) {
    profile->AddDiamod(100000, "");
    int attacks = static_cast<int>(Template::LoadResource(fmt::format("Veldspur/Prefabs/Boss_new/Boss{}", number))
                                       ->Get<BaseBossFSM>()
                                       ->listActionAttackState.size());
    for (int attack = 0; attack < attacks; ++attack) {
      PlayUnharmed();  // afresh, for a level gives only three new lives
      for (Duration moment : moments) {
        for (Ending ending : {Ending::Killed, Ending::Bombed, Ending::ShipDies}) {
          SCOPED_TRACE(fmt::format("attack {} at {} s, {}", attack, moment.count(), static_cast<int>(ending)));
          if (ending == Ending::ShipDies) PlayUnharmed();  // with a life to lose, whatever hunted the ship before
          Call(number);
          boss->CallActionAttack(attack);
          Run(moment);
          if (ending == Ending::Bombed) level->KillAllEnemyBullet();
          if (ending == Ending::ShipDies) {
            level->playerContainer->SetActive(true);
            EXPECT_TRUE(
                RunUntil([&] { return (Ship()->IsActive() && Ship()->canTakeDamage) || Shows("RespawnPanel"); }));
            if (!Shows("RespawnPanel")) Ship()->TakeDamage(100, false);  // unless what hunts it came first
            EXPECT_TRUE(RunUntil([] { return Shows("RespawnPanel"); }));
            Run(0.3s);
            Tap("RespawnCrystals");
            // Back, and out of the way again while its shield is up, before anything that hunts it comes round.
            EXPECT_TRUE(RunUntil([&] { return Ship()->IsActive(); }));
            level->playerContainer->SetActive(false);
          }
          if (ending != Ending::Killed) {
            EXPECT_TRUE(RunUntil(
                [&] {
                  ShootDown();
                  return !IsAttacking(attack);
                },
                30s))
                << "the attack never ended";
            EXPECT_TRUE(RunUntil([&] { return !IsIn(boss->idleState); }, patience)) << "no attack came next";
          }
          boss->canTakeDamage = true;  // even behind a shield, as if the blow had come just before it
          boss->TakeDamage(boss->HP * 10, false);
          EXPECT_FALSE(RunUntil([&] { return Firing(); }, 3s)) << "something fires after its death";
          EXPECT_TRUE(RunUntil([&] { return !call; }, 5s)) << "its wave never ended";
          if (boss) boss->Destroy();
          Step();
        }
      }
    }
  }

  Ref<WaveEvent> call;
};
