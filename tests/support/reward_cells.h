#pragma once

#include "rewards/cells/reward_cell.h"

/// The amounts that can be read on the reward cells under an object, in the order shown.
inline std::vector<std::string> CellsOf(Ref<SceneObject> holder) {
  std::vector<std::string> amounts;
  for (Ref cell : holder->GetAllInChildren<RewardCell>()) {
    if (Ref amount = cell->Find("Amount"); amount->IsActive()) amounts.push_back(amount->Get<Text>()->text);
  }
  return amounts;
}
