/*
 * Settles each death in order: lives first, then the tally, then the price, which may depend on
 * that tally.
 */
#include "level/flow/life_counter.h"

#include <algorithm>

namespace {

constexpr int kPriceStep = 20;  // crystals
constexpr int kPriceCapByDeaths = 100;

}  // namespace

LifeCounter::Death LifeCounter::Settle(const DeathRules& rules) {
  if (life_ > 0 || rules.respawnsAtOnce) {
    life_ = std::max(life_, 1);
    return Death::FliesOn;
  }
  if (rules.deathsCount && rules.tallied) ++deadTime_;
  // With 3 offers, the fourth counted death ends the run.
  if (deadTime_ > rules.respawnOffers) return Death::OutOfRespawns;
  price_ = Price(rules);
  return Death::OfferRespawn;
}

int LifeCounter::Price(const DeathRules& rules) const {
  if (!rules.deathsCount) return 0;
  if (rules.priceByDeaths) return std::min(deadTime_ * kPriceStep, kPriceCapByDeaths);
  int price = replayTime_ * kPriceStep;
  // Multiplying first keeps whole crystals exact: 40 becomes 30.
  return rules.discounted ? price * 3 / 4 : price;
}
