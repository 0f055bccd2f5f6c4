#pragma once

/// What a mode says about the deaths of its ship.
struct DeathRules {
  int respawnOffers = 3;        // counted deaths that still offer a respawn; the next one ends the run
  bool respawnsAtOnce = false;  // the ship comes straight back however often it dies, as on the first level
  bool deathsCount = true;      // false: every respawn is free, and no death counts
  bool tallied = true;          // a death that counts is added to the tally
  bool priceByDeaths = false;   // the price grows with the deaths, up to a cap, and not with the paid respawns
  bool discounted = false;      // a premium player pays three quarters
};

/// Counts a level's lives and deaths, and prices the next respawn. The counters are its own: the HUD, the respawn
/// panel and the modes read them, and move them only by the operations below.
class LifeCounter {
 public:
  enum class Death { FliesOn, OfferRespawn, OutOfRespawns };

  int Life() const { return life_; }
  /// Counted deaths.
  int DeadTime() const { return deadTime_; }
  /// The number of the next paid respawn.
  int ReplayTime() const { return replayTime_; }
  /// Crystals asked for the respawn on offer.
  int Asked() const { return price_; }

  /// Takes a life. True when none is left.
  bool LoseLife() { return --life_ <= 0; }
  /// What a death leads to, once it is known that the level goes on: it counts the death and sets the price.
  Death Settle(const DeathRules& rules);
  /// Crystals asked for the next paid respawn.
  int Price(const DeathRules& rules) const;
  void Revive() { life_ = 1; }
  void PaidRespawn() { ++replayTime_; }
  /// A respawn paid with a video: the death does not count.
  void TakeBackDeath() { --deadTime_; }
  /// Carries the counted deaths of a run that goes on; 0 starts the count afresh.
  void CarryDeaths(int deadTime) { deadTime_ = deadTime; }
  /// No respawn is left, however many were: the run is over.
  void UseUpRespawns() { deadTime_ = kUsedUp; }

 private:
  static constexpr int kUsedUp = 99;

  int life_ = 1;
  int deadTime_ = 0;
  int replayTime_ = 1;
  int price_ = 1;
};
