#include "bosses/roster/boss24/boss24.h"
#include "bosses/roster/roster_arena.h"

namespace {

class Boss24Test : public RosterArena {
 protected:
  void SetUp() override {
    PlayUnharmed();
    Call(24);
    boss->BossMoveIdle({}, 60);  // it attacks only when told
    hands = boss->GetInChildren<Boss24HandSkill>(Among::All);
    bombs = boss->GetInChildren<Boss24Skill5>(Among::All);
  }
  bool Armed() const {
    return std::ranges::any_of(hands->boxCollider2s, [](Ref<BoxCollider> box) { return box->IsEnabled(); });
  }

  Ref<Boss24HandSkill> hands;
  Ref<Boss24Skill5> bombs;
};

// Out 0.5 s, in 0.5 s, then each burst warns for 0.4 s after a 0.2 s pause and widens for 0.2 s: harmful from 1.8 s
// until the next step has narrowed it again, 0.8 s on.
TEST_F(Boss24Test, TheHandsFlyOutToTheirSidesAndBurnInBursts) {
  hands->Shoot();
  Run(1.05s);
  for (int i = 0; i < 6; ++i) {
    float x = hands->hands[i]->Position().x;
    if (i < 3) EXPECT_LT(x, -1.5f) << i;
    if (i >= 3) EXPECT_GT(x, 1.5f) << i;
  }
  EXPECT_FALSE(Armed());
  Run(0.7s);
  EXPECT_FALSE(Armed());
  EXPECT_TRUE(hands->alerts[0]->IsActive() || hands->_currentSize > 0);
  Run(0.1s);
  EXPECT_TRUE(Armed());
  Run(0.8s);
  EXPECT_FALSE(Armed()) << "the second step narrows it";
  Run(0.8s);
  EXPECT_TRUE(Armed()) << "the second burst";
  hands->StopShoot();
  EXPECT_TRUE(Armed()) << "it narrows first";
  Run(1s);
  EXPECT_FALSE(Armed());
  EXPECT_FALSE(hands->hand->IsActive());
}

// Stopped before the first burst, the hands must not arm their beams afterwards, hidden as they are.
TEST_F(Boss24Test, HandsStoppedBeforeTheirFirstBurstNeverArmTheirBeams) {
  hands->Shoot();
  Run(0.6s);
  hands->StopShoot();
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    ASSERT_FALSE(Armed()) << "frame " << frame;
  }
  EXPECT_FALSE(hands->hand->IsActive());
}

// Each bomb lands half a unit below the one before, from 2.5 down to -4 and round again, across attacks; a throw cut
// short starts the next one from its first bomb.
TEST_F(Boss24Test, BombsLandLowerAndLowerAcrossAttacksAndACutThrowStartsAfresh) {
  bombs->Shoot();
  Run(0.9s);
  bombs->StopShoot();
  EXPECT_FALSE(bombs->bom->IsActive());
  float next = bombs->y;
  bombs->Shoot();
  EXPECT_EQ(bombs->count, -1);
  ASSERT_TRUE(RunUntil([&] { return bombs->count == 7; }, 5s)) << "all eight bombs of the row are thrown";
  Run(1.2s);
  for (int i = 0; i < 8; ++i) {
    float landing = next - 0.5f * i;
    if (landing <= -5 + 1e-3f) landing += 7.5f;
    EXPECT_NEAR(bombs->skill5BomViews[i]->Position().y, landing, 0.05f) << i;
  }
  EXPECT_EQ(bombs->count, -1) << "the beams began";
  auto burning = [&] {
    return std::ranges::any_of(bombs->skill5BomViews, [](Ref<Skill5BomView> bomb) {
      return bomb->IsActive() && bomb->boxCollider2D->IsEnabled();
    });
  };
  EXPECT_TRUE(RunUntil(burning, 3s)) << "where they landed, away from the boss, they burn";
  bombs->StopShoot();
  EXPECT_FALSE(burning());
}

TEST_F(Boss24Test, NothingFiresAfterAnyEndingOfAnyAttack) { EndEveryAttackAt(24, {0.5s, 2s, 5s}); }

}  // namespace
