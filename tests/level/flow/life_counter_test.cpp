#include <gtest/gtest.h>

#include "level/flow/life_counter.h"

namespace {

using Death = LifeCounter::Death;

/// A level's counters as it starts.
struct Counters {
  LifeCounter lives;

  /// A death that empties the last life, and what it leads to.
  Death Die(const DeathRules& rules) {
    lives.LoseLife();
    Death death = lives.Settle(rules);
    if (death == Death::OfferRespawn) lives.Revive();
    return death;
  }
};

TEST(LifeCounterTest, EachRespawnCostsMoreAndTheDeathAfterTheLastOfferIsOut) {
  struct Case {
    const char* name;
    DeathRules rules;
    bool paysEachTime;
    std::vector<int> prices;
  };
  for (const Case& test : {
           Case{"crystals", {}, true, {20, 40, 60}},
           Case{"premium", {.discounted = true}, true, {15, 30, 45}},
           Case{"one more offer", {.respawnOffers = 4}, true, {20, 40, 60, 80}},
           // Endless prices go by the deaths, whether or not the respawns were paid.
           Case{"by deaths", {.priceByDeaths = true}, false, {20, 40, 60}},
           Case{"by deaths, capped",
                {.respawnOffers = 7, .priceByDeaths = true},
                false,
                {20, 40, 60, 80, 100, 100, 100}},
       }) {
    SCOPED_TRACE(test.name);
    Counters level;
    for (int price : test.prices) {
      ASSERT_EQ(level.Die(test.rules), Death::OfferRespawn);
      EXPECT_EQ(level.lives.Asked(), price);
      if (test.paysEachTime) level.lives.PaidRespawn();
    }
    EXPECT_EQ(level.Die(test.rules), Death::OutOfRespawns);
    EXPECT_EQ(level.lives.DeadTime(), std::ssize(test.prices) + 1);
  }
}

TEST(LifeCounterTest, DeathsThatDoNotCountNeverRunOut) {
  struct Case {
    const char* name;
    DeathRules rules;
    Death death;
    int price;
  };
  for (const Case& test : {
           Case{"free respawns", {.deathsCount = false}, Death::OfferRespawn, 0},
           Case{"no tally", {.respawnOffers = 1, .tallied = false}, Death::OfferRespawn, 20},
           Case{"first level", {.respawnsAtOnce = true}, Death::FliesOn, 1},
       }) {
    SCOPED_TRACE(test.name);
    Counters level;
    for (int death = 0; death < 6; ++death) {
      ASSERT_EQ(level.Die(test.rules), test.death);
      EXPECT_EQ(level.lives.Asked(), test.price);
      EXPECT_EQ(level.lives.Life(), 1);
    }
    EXPECT_EQ(level.lives.DeadTime(), 0);
  }
}

TEST(LifeCounterTest, DeathsCarriedOverOrTakenBackCountOnFromThere) {
  Counters level;
  // A run carried over with three deaths, and a video that takes one back.
  level.lives.CarryDeaths(3);
  level.lives.TakeBackDeath();
  EXPECT_EQ(level.Die({}), Death::OfferRespawn);
  EXPECT_EQ(level.Die({}), Death::OutOfRespawns);

  // Respawns used up end the run at the next death, whatever the offers.
  Counters usedUp;
  usedUp.lives.UseUpRespawns();
  EXPECT_EQ(usedUp.Die({.respawnOffers = 20}), Death::OutOfRespawns);
}

}  // namespace
