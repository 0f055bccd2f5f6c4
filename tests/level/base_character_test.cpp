/*
 * Builds small characters from JSON, hurts, burns or stuns them, and checks their health, look and
 * movement as simulated time runs.
 */
#include "level/characters/base_character.h"

#include "enemies/base_enemy.h"
#include "support/engine_test.h"

namespace {

class CharacterTest : public EngineTest {
 protected:
  // The frame stepped before returning lets the new character start up, so tests meet it in its
  // running state.
  template <class T = BaseCharacter>
  Ref<T> Character(std::string_view json) {
    Ref character = Make(json)->Get<T>();
    Step();
    return character;
  }
};

TEST_F(CharacterTest, ItsLookPassesOneStageAHitAndOnlyDirectHitsLandWhileItIsProtected) {
  Ref rock = Character(R"({
    "BaseCharacter": {"HP": 100, "viewData": [{"hpchange": 60, "view": "@A"}, {"hpchange": 30, "view": "@B"}, {"view": "@C"}]},
    "children": {"A": {}, "B": {}, "C": {}}})");
  auto shown = [&] {
    std::string names;
    for (Ref stage : rock->Children()) names += stage->IsActive() ? stage->Name() : "";
    return names;
  };
  // Protection stays on for the whole test. Damage passed with false is ignored, and damage passed
  // with true lands.
  rock->canTakeDamage = false;
  rock->TakeDamage(80, false);
  EXPECT_EQ(shown(), "A");
  // The hit of 80 leaves 20, below both limits, yet the look moves on by one stage to B. The next
  // hit brings C, and 18 more leave a single point of health.
  for (auto [damage, stage] : {std::pair{80, "B"}, {1, "C"}, {18, "C"}}) {
    rock->TakeDamage(damage, true);
    EXPECT_EQ(shown(), stage);
  }
  rock->TakeDamage(1, true);
  EXPECT_TRUE(rock->isDead);
}

TEST_F(CharacterTest, ABurnTicksUntilItIsOverAndThenItsFlamesGo) {
  Ref rock = Character(R"({"BaseCharacter": {"HP": 100}})");
  rock->TakeDamageLava(5, 0.49f, 3);
  Run(1.5s);
  EXPECT_TRUE(rock->GetInChildren<Particles>());
  Run(5s);
  // Three ticks of 5 take 100 down to 85, and the long wait shows that no fourth follows.
  EXPECT_EQ(rock->currentHP, 85);
  EXPECT_FALSE(rock->GetInChildren<Particles>());
}

TEST_F(CharacterTest, AStunHoldsAnEnemyForItsTimeAndIsNotCarriedIntoItsNextLife) {
  Ref enemy = Character<BaseEnemy>(R"({"extends": "templates/enemies/husk"})");
  // The stun would last 5 seconds, but switching the enemy off and on starts a new life without
  // it.
  enemy->TakeDamageMindBlow(5);
  enemy->SetActive(false);
  enemy->SetActive(true);
  EXPECT_TRUE(enemy->isCanMove);

  enemy->TweenMove({2, 0, 0}, 0.5f);
  enemy->TakeDamageMindBlow(2);
  // The stun holds the half-second move at its start instead of dropping it. Two seconds of stun
  // and half a second of travel end at 2.5, so the enemy has arrived by 2.6.
  Run(1.9s);
  EXPECT_FALSE(enemy->canShoot);
  EXPECT_THAT(enemy->Position(), IsNear(Vec2(0)));
  Run(0.7s);
  EXPECT_TRUE(enemy->canShoot);
  EXPECT_THAT(enemy->Position(), IsNear(Vec2(2, 0)));
}

}  // namespace
