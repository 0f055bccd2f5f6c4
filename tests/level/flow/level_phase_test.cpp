/*
 * Replays short scripts of deaths, respawn offers and endings on a bare phase object, with no
 * scene behind it. Each script lists its steps and whether the phase should accept them; every
 * step is turned into its call, and the state left at the end is compared with the expected one.
 * Once the level is won or lost, the opposite ending has to be refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/flow/level_phase.h"

namespace {

using GamePhase = LevelPhase::GamePhase;

enum class Step { Dies, Back, Offer, GiveUp, Claim, Win, Lose };

/// Runs the steps in turn, each with whether the phase takes it, and tells what the level then shows.
struct Steps {
  const char* name;
  std::vector<std::pair<Step, bool>> steps;
  GamePhase shown;
  bool shipDown, won, ended;
};

bool Take(LevelPhase& phase, Step step) {
  switch (step) {
    case Step::Dies:
      return phase.LoseShip();
    // ShipBack gives no answer, and neither does RespawnGivenUp below, so both count as taken and
    // their effect shows in the final state.
    case Step::Back:
      phase.ShipBack();
      return true;
    case Step::Offer:
      return phase.OfferRespawn();
    case Step::GiveUp:
      phase.RespawnGivenUp();
      return true;
    case Step::Claim:
      return phase.ClaimWin();
    case Step::Win:
      return phase.Win();
    case Step::Lose:
      return phase.Lose();
  }
  return false;
}

TEST(LevelPhaseTest, ShowsWhereTheLevelStandsAndTheFirstEndingHolds) {
  using enum Step;
  // These tell what the level shows, not whether its outcome is settled. A claimed win still shows
  // PLAY until Win is called, while an open respawn choice already shows END with no ending set.
  const GamePhase PLAY = GamePhase::PLAY, END = GamePhase::END;
  for (const Steps& test : {
           Steps{"a respawn", {{Dies, true}, {Offer, true}, {Back, true}}, PLAY, false, false, false},
           Steps{"the choice open", {{Dies, true}, {Offer, true}}, END, true, false, false},
           Steps{"the choice let go", {{Dies, true}, {Offer, true}, {GiveUp, true}}, PLAY, true, false, false},
           Steps{"out of respawns", {{Dies, true}, {Lose, true}}, END, true, false, true},
           Steps{"flying off", {{Claim, true}}, PLAY, false, true, true},
           Steps{"a victory", {{Claim, true}, {Win, true}, {Win, false}}, END, false, true, true},
           Steps{"a victory at once", {{Win, true}, {Lose, false}, {Claim, true}}, END, false, true, true},
           Steps{"won over the open choice", {{Dies, true}, {Offer, true}, {Claim, true}}, END, true, true, true},
           Steps{
               "the choice after the last kill", {{Dies, true}, {Claim, true}, {Offer, false}}, PLAY, true, true, true},
           Steps{"a death after the win", {{Claim, true}, {Dies, false}}, PLAY, false, true, true},
           Steps{"a death after the defeat", {{Lose, true}, {Dies, false}}, END, false, false, true},
           Steps{"waves that end after the defeat",
                 {{Lose, true}, {Claim, false}, {Win, false}},
                 END,
                 false,
                 false,
                 true},
           Steps{"a retry that comes too late",
                 {{Dies, true}, {Offer, true}, {Lose, true}, {Back, true}},
                 END,
                 false,
                 false,
                 true},
       }) {
    SCOPED_TRACE(test.name);
    LevelPhase phase;
    // A mismatch does not stop the script, so the state below is still compared. The number
    // printed is the step's place in the enum, from 0 for Dies.
    for (auto [step, taken] : test.steps) EXPECT_EQ(Take(phase, step), taken) << static_cast<int>(step);
    EXPECT_EQ(phase.Shown(), test.shown);
    EXPECT_EQ(phase.ShipDown(), test.shipDown);
    EXPECT_EQ(phase.HasWon(), test.won);
    EXPECT_EQ(phase.HasEnding(), test.ended);
  }
}

}  // namespace
