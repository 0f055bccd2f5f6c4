/*
 * Launches special enemies and checks how they attack, take damage and die. A killed enemy returns
 * to its pool and the next launch of its kind gives the same object, so several tests play two or
 * three lives to show that nothing is left over from the last one. Attacks are started either with
 * their warning, through ShootWithEffect, or directly through Shoot. The tests then let time pass
 * and look at the bullets, scores and parts that result. The last test watches whole mixes of fire
 * over a longer flight.
 */
#include <set>

#include "enemies/actors/normal_enemy.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "enemies/special/special_enemy_dead_event.h"
#include "enemies/special/special_enemy_type_a.h"
#include "enemies/special/special_enemy_type_b.h"
#include "enemies/special/special_enemy_type_c.h"
#include "enemy_range.h"
#include "level/patterns/trel_base_shot.h"

namespace {

using testing::ElementsAre;

/// Counts what the skeleton tells it.
struct CountingAttack : BaseSpecialEnemyAttackController {
  int events = 0, completions = 0;

  void HandleSkeletonEvent(Ref<TrackEntry>, const std::string&) override { ++events; }
  void OnAnimationComplete(Ref<TrackEntry>) override { ++completions; }
  void OnLoadData(Ref<SpecialEnemyTypeA>) override {}
  // The animation is played once and not looped, so each attack should bring one event and one
  // completion.
  void Attack() override { controller->data_ske->SetAnimation(0, "charge", false); }
  void StopAttack() override {}
};

TEST_F(EnemyTest, AnAttackHearsEachAnimationEventOnceHoweverOftenTheEnemyIsReused) {
  // One counter serves all three lives. If each start added another listener without removing the
  // old one, the second life would count two events and the third three.
  auto attack = std::make_shared<CountingAttack>();
  for (int life = 1; life <= 3; ++life) {
    SCOPED_TRACE(life);
    Ref node = SimplePool::Spawn(Template::Load("templates/enemies/foundry_howitzer"), {0, 2, 0});
    Ref enemy = node->Get<SpecialEnemyTypeA>();
    enemy->attackController = attack;
    enemy->OnFirstFrame();  // as its spawner starts it; in its first life the engine starts it too
    Step();
    // Only what the attack causes is to be counted, so anything that starting the enemy set off is
    // cleared first.
    attack->events = attack->completions = 0;
    enemy->Shoot(nullptr);
    Run(1s);
    EXPECT_EQ(attack->events, 1);
    EXPECT_EQ(attack->completions, 1);
    enemy->OnKill();
  }
}

TEST_F(EnemyTest, EachSkeletalKindFiresItsVolleyOnceAfterItsWarning) {
  PlaceShip({0, -3});
  const std::pair<const char*, size_t> kinds[] = {{"husk_spitter", 3}, {"husk_twin", 5}, {"foundry_howitzer", 14}};
  for (auto [kind, bullets] : kinds) {
    SCOPED_TRACE(kind);
    for (int life = 0; life < 2; ++life) {
      Ref enemy = Launch(kind, {0, 2});
      Step();
      enemy->ShootWithEffect();
      Run(0.9s);
      // The warning lasts beyond 0.9 s, and by 2.1 s the whole volley is out. The exact count also
      // shows that a reused enemy does not fire twice.
      EXPECT_TRUE(Bullets().empty());
      Run(1.2s);
      EXPECT_EQ(Bullets().size(), bullets);
      enemy->OnKill();
      ClearField();
    }
  }
}

TEST_F(EnemyTest, TheTwinAlternatesItsSidesAndTheirAnimationsRightFirst) {
  PlaceShip({0, -3});
  Ref enemy = Launch("husk_twin", {0, 2});
  Step();
  std::vector<std::string> animations;
  std::vector<bool> fromTheRight;
  for (int attack = 0; attack < 3; ++attack) {
    enemy->Shoot(nullptr);
    // The name is read right after Shoot, while the attack's animation is still the current one on
    // its track.
    animations.push_back(enemy->data_ske->Current(0)->name);
    Step(2);
    ASSERT_EQ(Bullets().size(), 5);
    fromTheRight.push_back(Bullets().front()->Position().x > 0);
    ClearField();
  }
  EXPECT_THAT(animations, ElementsAre("attack_a", "attack_b", "attack_a"));
  EXPECT_THAT(fromTheRight, ElementsAre(true, false, true));
}

TEST_F(EnemyTest, ThePrismsBeamOpensOnceAndStaysOnUntilItDies) {
  Ref enemy = Launch("shard_prism", {0, 2});
  Ref lazer = enemy->Get<SpecialEnemyLazer>();
  Ref box = lazer->lazer->Get<BoxCollider>();
  Step();
  EXPECT_EQ(lazer->lazer->line.width, 0);
  enemy->Shoot(nullptr);
  EXPECT_FALSE(enemy->canShoot);  // so that its formation asks it no more
  Run(0.4s);
  EXPECT_THAT(lazer->tfRight->LocalPosition(), IsNear(Vec2(1.5f, 0.04f)));
  EXPECT_FLOAT_EQ(lazer->lazer->line.width, 0.3f);
  // The box spans the beam from one arm to the other: both stand 1.5 from the middle, which makes
  // 3.
  EXPECT_THAT(box->Size(), IsNear(Vec2(3, 0.1f)));
  float turned = enemy->Child(0)->LocalEuler().z;
  Run(0.5s);
  // The remainder brings the difference into -180 to 180, so it does not matter if the angle
  // passes 360 in between.
  EXPECT_NEAR(std::remainder(enemy->Child(0)->LocalEuler().z - turned, 360.f), 60, 1);  // a turn in 3 s

  enemy->TakeDamage(1000, false);
  EXPECT_EQ(lazer->lazer->line.width, 0);
  // Coming back from the pool, the prism has to be closed, with its arms together and an empty
  // box, and it must not turn until it attacks again.
  ASSERT_EQ(Launch("shard_prism", {0, 2}), enemy);
  EXPECT_THAT(lazer->tfLeft->LocalPosition(), IsNear(Vec2(0, 0.04f)));
  EXPECT_THAT(box->Size(), IsNear(Vec2(0)));
  Run(1s);
  EXPECT_NEAR(enemy->Child(0)->LocalEuler().z, 0, 0.01f);
}

TEST_F(EnemyTest, TheBrutesPodsShareItsHitPointsAndRefuseWhatItRefuses) {
  Ref enemy = Launch("husk_brute", {0, 2})->Get<SpecialEnemyTypeB>();
  ASSERT_EQ(enemy->listDmgPart.size(), 2);
  Ref pod = enemy->listDmgPart[0];
  float full = enemy->currentHP;
  EXPECT_FLOAT_EQ(pod->HP, full / 2);

  // Flying in, it is shielded: a pod must not be shot away meanwhile. A bomb's direct hit lands on both.
  enemy->canTakeDamage = false;
  pod->TakeDamage(full / 4, false);
  EXPECT_EQ(pod->currentPartHP, pod->HP);
  EXPECT_EQ(enemy->currentHP, full);
  pod->TakeDamage(full / 4, true);
  EXPECT_FLOAT_EQ(enemy->currentHP, full * 3 / 4);

  enemy->canTakeDamage = true;
  // The direct hit already took a quarter of the full points from the pod, which holds half of
  // them. This second quarter empties it, and the enemy, which loses the same amounts, stands at
  // half.
  pod->TakeDamage(full / 4, false);
  EXPECT_FALSE(pod->IsActive());
  EXPECT_FLOAT_EQ(enemy->currentHP, full / 2);
  EXPECT_TRUE(enemy->listDmgPart[1]->IsActive());

  enemy->OnKill();
  ASSERT_EQ(Launch("husk_brute", {0, 2}), enemy);
  EXPECT_TRUE(pod->IsActive());
  EXPECT_EQ(pod->currentPartHP, pod->HP);
}

TEST_F(EnemyTest, TheDartCannotBeHurtWhileItAimsAndThenDashesStraightThere) {
  Ref enemy = Launch("shard_dart", {0, 3})->Get<SpecialEnemyTypeC>();
  bool arrived = false;
  enemy->MoveByPath({.pathArray = {{2, -3, 0}, {-2, -3, 0}}}, {enemy, [&] { arrived = true; }}, /*flipX=*/true);
  Run(1.2s);
  enemy->TakeDamage(1, false);
  EXPECT_EQ(enemy->currentHP, enemy->MaxHP);
  EXPECT_TRUE(enemy->gojAlertBeam->IsActive());
  EXPECT_THAT(enemy->Position(), IsNear(Vec2(0, 3)));
  // The dart at (0, 3) points at (2, -3), which is a step of (2, -6). It stays put and unhurt
  // until the alert beam goes out, between 1.2 and 1.3 s, and can be hurt from then on.
  EXPECT_THAT(enemy->Up(), IsNear(glm::normalize(Vec2(2, -6))));
  Run(0.1s);
  EXPECT_FALSE(enemy->gojAlertBeam->IsActive());
  enemy->TakeDamage(1, false);
  EXPECT_LT(enemy->currentHP, enemy->MaxHP);
  EXPECT_TRUE(RunUntil([&] { return arrived; }, 1s));
  EXPECT_THAT(enemy->Position(), IsNear(Vec2(2, -3)));
}

TEST_F(EnemyTest, ABurstPodLeavesARingAndTwoSporesOfHalfItsHitPoints) {
  Ref enemy = Launch("husk_pod", {1, 2});
  enemy->MaxHP = enemy->currentHP = 300;
  enemy->TakeDamage(300, false);
  enemy->TakeDamage(300, true);  // a bomb in the same frame changes nothing
  // Each kill adds one entry to the scores, so a single 120 shows that the second hit did not
  // count as another death.
  EXPECT_THAT(scores, ElementsAre(120));
  Step();
  EXPECT_GT(Bullets().size(), 10u);

  std::vector<Ref<NormalEnemy>> spores = Scene::FindAll<NormalEnemy>();
  ASSERT_EQ(spores.size(), 2);
  Run(2.1s);
  // The search promises no order, so the spores are sorted from left to right. They come to rest
  // 0.7 to either side of where the pod burst.
  std::ranges::sort(spores, {}, [](Ref<NormalEnemy> spore) { return spore->Position().x; });
  EXPECT_THAT(spores[0]->Position(), IsNear(Vec2(0.3f, 2.4f)));
  EXPECT_THAT(spores[1]->Position(), IsNear(Vec2(1.7f, 2.4f)));
  for (Ref spore : spores) {
    EXPECT_EQ(spore->currentHP, 150);
    EXPECT_EQ(spore->MaxHP, 150);  // so that its bar starts full
    EXPECT_TRUE(spore->canTakeDamage);
  }
  spores[0]->TakeDamage(150, false);
  EXPECT_THAT(scores, ElementsAre(120, 30));
}

TEST_F(EnemyTest, ABloomLeavesItsRingWhereItBrokeAndNothingElse) {
  Ref enemy = Launch("shard_bloom", {-1, 2});
  enemy->TakeDamage(1000, false);
  // After a single step the bullets are still close to where they started, so their positions show
  // where the ring was centred.
  Step();
  EXPECT_THAT(Bullets().size(), testing::AllOf(testing::Gt(8u), testing::Lt(16u)));  // a ring of 16 with a door
  EXPECT_TRUE(Scene::FindAll<BaseEnemy>().empty());
  EXPECT_TRUE(std::ranges::all_of(
      Bullets(), [](Ref<Collider> bullet) { return glm::distance(Vec2(bullet->Position()), Vec2(-1, 2)) < 0.2f; }));
}

}  // namespace

// The watchers of the later zones: each brings a mix of fire of its own, and however the shots of its flight fall, the
// ship below keeps a way out.
TEST_F(EnemyTest, EachWatcherFiresAllItsMixAndLeavesTheShipAWayThrough) {
  PlaceShip({0, kRow});
  const std::pair<const char*, std::set<std::string>> watchers[] = {
      {"husk_fang", {"Muzzle", "Jaw", "Crown"}},
      {"foundry_siege", {"Muzzle", "Breech"}},
      {"shard_stalker", {"Muzzle", "Sting", "Nest"}},
  };
  for (const auto& [kind, mix] : watchers) {
    SCOPED_TRACE(kind);
    Ref enemy = Launch(kind, {0, 2});
    Step();
    std::vector<Ref<BossCustomShoot>> guns = enemy->GetAllInChildren<BossCustomShoot>();
    std::vector<Ref<TrelBaseShot>> patterns = enemy->GetAllInChildren<TrelBaseShot>();
    std::set<std::string> fired;
    // Three shots of its flight, as far apart as a watcher's flight takes them.
    Way way = WayThrough(10.5s, [&](int frame) {
      // Frames 0, 210 and 420 each start a shot. The names are gathered every frame, because a gun
      // or pattern shows that it is firing only while it does.
      if (frame % 210 == 0) enemy->ShootWithEffect();
      for (Ref gun : guns) {
        if (gun->isShooting) fired.insert(gun->Name());
      }
      for (Ref pattern : patterns) {
        if (pattern->_Shooting) fired.insert(pattern->Name());
      }
    });
    // The sets must match exactly: a part that never fired fails the test, and so does one that is
    // not expected in the mix.
    EXPECT_EQ(fired, mix);
    EXPECT_TRUE(way.threatened);
    EXPECT_EQ(way.openThirds, 3);
    enemy->OnKill();
    ClearField();
  }
}
