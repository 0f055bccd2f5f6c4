#include "bosses/roster/mid_autumn/star_lanterns.h"
#include "bosses/roster/roster_arena.h"
#include "core/patterns/simple_pool.h"

namespace {

class MidAutumnTest : public RosterArena {
 protected:
  Ref<BossMidAutumnFesival> Empress() const { return dynamic_cast<BossMidAutumnFesival*>(boss.Pointer()); }
  int Current() const {
    for (size_t i = 0; i < boss->listActionAttackState.size(); ++i) {
      if (IsAttacking(static_cast<int>(i))) return static_cast<int>(i);
    }
    return -1;
  }
  /// The next pick is the fixed one, `index`.
  void NextFixed(int index) const {
    Empress()->countAction = 1;
    Empress()->nextFixedAction = index + 1;
  }
};

// Above half its hit points it uses attacks 0 to 2, at half and below 3, 4 and 6.
TEST_F(MidAutumnTest, ItsHealthMapsItsPicks) {
  PlayUnharmed();
  Call(12);
  Ref empress = Empress();
  empress->isSecondPhase = true;  // no change of look in the way
  struct Case {
    float health;
    int pick, attack;
  };
  for (Case c : {Case{0.8f, 3, 0}, Case{0.8f, 4, 1}, Case{0.8f, 5, 2}, Case{0.8f, 6, 2}, Case{0.8f, 1, 1},
                 Case{0.5f, 0, 3}, Case{0.5f, 1, 4}, Case{0.5f, 2, 6}, Case{0.5f, 5, 6}, Case{0.3f, 4, 4}}) {
    empress->currentHP = c.health * empress->HP;
    NextFixed(c.pick);
    empress->CallActionAttack();
    EXPECT_EQ(Current(), c.attack) << c.health << " of its hit points, pick " << c.pick;
  }
  empress->LockRandomBullet = true;
  NextFixed(0);
  empress->CallActionAttack();
  EXPECT_EQ(Current(), BossMidAutumnFesival::kStarsOut) << "the stars force attack 5";
  empress->isLockToShootLantern = true;
  empress->CallActionAttack();
  EXPECT_EQ(Current(), BossMidAutumnFesival::kStarsOut) << "a salvo holds every pick";
}

// Guns 0, 1, 2, then 1 and 2 by turns; after the 20th shot the locks go and the boss picks 0.4 s later.
TEST_F(MidAutumnTest, ASalvoFiresItsGunsInTurnAndReleasesThePicksAfterTwentyShots) {
  PlayUnharmed();
  Call(12);
  Ref empress = Empress();
  Ref salvo = empress->lanternShoot->Get<LanternShoot>();
  std::vector<int> order;
  salvo->Shoot();
  for (int shot = 0; shot < 5; ++shot) {
    int before = salvo->index;
    ASSERT_TRUE(RunUntil([&] { return salvo->count == shot + 1; }, 2s));
    order.push_back(before + 1);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 1, 2}));
  EXPECT_TRUE(empress->isLockToShootLantern);
  ASSERT_TRUE(RunUntil([&] { return salvo->count == 0; }, 30s));
  EXPECT_FALSE(empress->isLockToShootLantern);
  for (Ref gun : salvo->customShoot) EXPECT_FALSE(gun->isShooting);
  EXPECT_TRUE(IsIn(boss->idleState));
  Run(0.45s);
  EXPECT_FALSE(IsIn(boss->idleState)) << "it picks again";
}

TEST_F(MidAutumnTest, StarsFlyInAndLockThePicksUntilAllSixAreDown) {
  PlayUnharmed();
  Call(12);
  Ref empress = Empress();
  Ref stars = empress->starGroup;
  boss->CallActionAttack(3);
  for (Ref warning : stars->warlingLeft) {
    EXPECT_TRUE(warning->IsActive());
    EXPECT_TRUE(Camera::View().Contains(Vec2(warning->Position()) + Vec2(0.1f, 0))) << "on the field's edge";
  }
  Run(1.1s);
  for (Ref warning : stars->warlingLeft) EXPECT_FALSE(warning->IsActive());
  EXPECT_TRUE(empress->LockRandomBullet);
  Run(1.5s);
  for (Ref star : stars->starGroupFirst) {
    EXPECT_LT(star->Position().x, 0) << "in from the left";
    EXPECT_TRUE(Camera::View().Contains(Vec2(star->Position())));
  }
  for (Ref star : stars->starGroupSecond) EXPECT_GT(star->Position().x, 0) << "in from the right";
  for (size_t i = 0; i < stars->starHealth.size(); ++i) {
    EXPECT_TRUE(empress->LockRandomBullet) << i << " down";
    stars->starHealth[i]->TakeDamage(stars->starHealth[i]->Health, false);
  }
  EXPECT_FALSE(empress->LockRandomBullet);
  EXPECT_FALSE(stars->didShoot);
  EXPECT_TRUE(IsIn(boss->idleState));
}

// Four aims 2.1 s apart; each beam fires along the aim that was taken, not at where the ship is now.
TEST_F(MidAutumnTest, TheOrangeLineFiresWhereTheShipWas) {
  PlayUnharmed();
  Call(12);
  Ref line = Empress()->lineAutunm;
  level->playerContainer->SetPosition(Vec3(2, -3, 0));
  boss->CallActionAttack(2);
  Step();
  Quat aim = line->quaternion;
  level->playerContainer->SetPosition(Vec3(-2, -3, 0));
  EXPECT_FALSE(line->bullet->IsActive());
  ASSERT_TRUE(RunUntil([&] { return line->bullet->IsActive(); }, 1.5s));
  EXPECT_TRUE(line->polygon->IsEnabled());
  EXPECT_NEAR(std::abs(glm::dot(line->Rotation(), aim)), 1, 1e-4f);
  Vec2 along = -Vec2(line->bullet->Up()), toShip = Normalized(Vec2(2, -3) - Vec2(line->Position()));
  EXPECT_GT(glm::dot(along, toShip), 0.99f) << "the beam runs to where the ship was";
  ASSERT_TRUE(RunUntil([&] { return line->index == 4; }, 8s));
  line->StopShoot();
  EXPECT_FALSE(line->bullet->IsActive());
  EXPECT_FALSE(line->polygon->IsEnabled());
}

TEST_F(MidAutumnTest, AtHalfItsHitPointsItWaxesAndIdlesItsNewWay) {
  PlayUnharmed();
  Call(12);
  Ref empress = Empress();
  boss->TakeDamage(boss->HP * 0.55f, false);
  EXPECT_TRUE(empress->isSecondPhase);
  EXPECT_TRUE(IsIn(empress->standState));
  ASSERT_TRUE(RunUntil([&] { return boss->idleState.Pointer() == empress->newIdleState.Pointer(); }, 3s));
  ASSERT_TRUE(RunUntil([&] { return !IsIn(boss->idleState); }, 3s)) << "and attacks again";
}

// An attack that ends while it waxes sends it back to its first idle, which must be left before the new one takes its
// place: the first idle's wait would otherwise wake in a state that is gone.
TEST_F(MidAutumnTest, AnAttackEndingWhileItWaxesLeavesNoWaitOfItsFirstIdle) {
  PlayUnharmed();
  Call(12);
  Ref empress = Empress();
  boss->TakeDamage(boss->HP * 0.55f, false);
  Step();
  boss->BossMoveIdle({}, 5);  // as an attack's end does
  ASSERT_TRUE(RunUntil([&] { return boss->idleState.Pointer() == empress->newIdleState.Pointer(); }, 3s));
  Run(6s);
  EXPECT_FALSE(IsIn(empress->standState));
}

TEST_F(MidAutumnTest, ItsDeathTellsWhatWaitsForItAndTakesItsLanternsAway) {
  PlayUnharmed();
  Call(12);
  Ref empress = Empress();
  bool told = false;
  Ref listener = Make(R"({})");
  BossMidAutumnFesival::OnBossDead.Add({listener, [&](bool dead) { told = dead; }});
  Ref cake = SimplePool::Spawn(Template::Load("templates/bosses/mid_autumn/moon_cake"), Vec3(0, -1, 0));
  boss->CallActionAttack(3);
  Run(0.5s);
  Ref stars = empress->starGroup;
  boss->TakeDamage(boss->HP * 10, false);
  EXPECT_TRUE(told);
  EXPECT_FALSE(cake->IsActive()) << "a moon cake goes back to its pool";
  EXPECT_FALSE(empress->lanternShoot->IsActive());
  EXPECT_FALSE(empress->lineAutunm->IsActive());
  Step();
  EXPECT_FALSE(stars) << "the star group is gone";
}

// A salvo of its rockets holds its picks until its twentieth shot, up to 30 s.
TEST_F(MidAutumnTest, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(12, {0.3s, 2s, 4s}, 35s); }

}  // namespace
