/*
 * Counts progress towards missions and evaluates the formulas for their goals and rewards. The
 * GameUtils functions pass through the controller on the root to the missions in its database,
 * whose counts and tiers live in the store. Nothing here resets a count or advances a tier when a
 * goal is met.
 */
#include "data/quests/progress.h"

#include "platform/online/utilities.h"

ASSET(Progress, Asset, id, description, rewardEqation, requirementEqation, icon, haveIntruction);
ASSET(ProgressDatabase, Asset, questList);
COMPONENT(ProgressController, Component, progressDatabase);

namespace {

/// Gives `value` to every name in a formula that is not a function's.
std::map<std::string, double> NamesIn(const std::string& formula, double value) {
  std::map<std::string, double> names;
  std::string word;
  // The added space ends a word that closes the formula, which would otherwise be dropped.
  for (unsigned char letter : formula + " ") {
    if (std::isalnum(letter) || letter == '_') {
      word += static_cast<char>(letter);
      continue;
    }
    // In "max(10, 5*n)" only n is named: max touches a parenthesis, and 10 and 5 start with a
    // digit.
    if (!word.empty() && !std::isdigit(word[0]) && letter != '(') names[word] = value;
    word.clear();
  }
  return names;
}

}  // namespace

void Progress::Validate(Validator& validator) const {
  for (const std::string& formula : {rewardEqation, requirementEqation}) {
    validator.Require(EvaluateFormula(formula, NamesIn(formula, 0)).has_value(),
                      fmt::format("\"{}\" is not a formula", formula));
  }
}

std::optional<int> Progress::Evaluate(const std::string& formula) const {
  // With "50*(n+1)" at tier 2, n is 2 and the result is 150.
  std::optional<double> value = EvaluateFormula(formula, NamesIn(formula, QuestIndex()));
  if (!value) return std::nullopt;
  return SaturatedInt(std::nearbyint(*value));
}

void ProgressController::RaiseProgress(Progress::QuestEnum kind, int processValue) {
  for (Ref mission : progressDatabase->questList) {
    if (mission->id != kind) continue;
    // Added as doubles, so a large count cannot overflow an int before it is narrowed.
    mission->SetQuestProgress(SaturatedInt(static_cast<double>(mission->QuestProgress()) + processValue));
  }
}

bool ProgressController::IsCompleteProgress() const {
  return std::ranges::any_of(progressDatabase->questList,
                             [](Ref<Progress> mission) { return mission->IsQuestComplete(); });
}

void GameUtils::RaiseProgress(Progress::QuestEnum kind, int value) {
  if (Ref missions = ProgressController::Instance()) missions->RaiseProgress(kind, value);
}

bool GameUtils::CheckProgressComplete() {
  Ref missions = ProgressController::Instance();
  return missions && missions->IsCompleteProgress();
}
