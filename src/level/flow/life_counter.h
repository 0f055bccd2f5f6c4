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

/// Counts a level's lives and deaths, and prices the next respawn. The counters are the level's own, which the HUD
/// and the respawn panel read and change; this keeps the rules by which a death moves them.
class LifeCounter {
 public:
  enum class Death { FliesOn, OfferRespawn, OutOfRespawns };

  LifeCounter(int& life, int& deadTime, int& replayTime, int& price)
      : life_(life), deadTime_(deadTime), replayTime_(replayTime), price_(price) {}

  /// Takes a life. True when none is left.
  bool LoseLife() { return --life_ <= 0; }
  /// What a death leads to, once it is known that the level goes on: it counts the death and sets the price.
  Death Settle(const DeathRules& rules);
  /// Crystals asked for the next paid respawn.
  int Price(const DeathRules& rules) const;
  void Revive() { life_ = 1; }
  void PaidRespawn() { ++replayTime_; }

 private:
  int& life_;
  int& deadTime_;    // counted deaths
  int& replayTime_;  // the number of the next paid respawn
  int& price_;
};
