// The missions: goals that never reset, and ask for more and pay more at each tier.
#pragma once

#include "core/root/root_parts.h"

class Progress : public Asset {
 public:
  NESTED_ENUM(QuestEnum, KillEnemy, KillBoss, KillMiniBoss, CompleteZone, UpgradeShipMax, BuyUpgradeItem, BuyMaxItem,
              BuyLifeItem, SpinTime, WatchVideo, InviteFriend, UseItemPlusFive);

  QuestEnum id = QuestEnum::KillEnemy;
  std::string description;                        // a text key, or else shown as written
  std::string rewardEqation, requirementEqation;  // formulas in which any name stands for the tier
  Ref<Sprite> icon;
  bool haveIntruction = false;  // whether its row has a button that leads to where it is done

  /// Towards the present tier.
  int QuestProgress() const { return std::max(0, Store::GetInt(QuestId() + "_PROGRESSMISSION")); }
  void SetQuestProgress(int progress) const { Store::SetInt(QuestId() + "_PROGRESSMISSION", progress); }
  /// The tier, from 0.
  int QuestIndex() const { return std::clamp(Store::GetInt(QuestId() + "_PROGRESSINDEX"), 0, INT32_MAX - 1); }
  void SetQuestIndex(int tier) const { Store::SetInt(QuestId() + "_PROGRESSINDEX", tier); }

  int CalculateRequirementEquation() const { return Evaluate(requirementEqation).value_or(INT32_MAX); }
  /// In coins.
  int CalculateRewardEquation() const { return Evaluate(rewardEqation).value_or(0); }
  bool IsQuestComplete() const { return QuestProgress() >= CalculateRequirementEquation(); }

 private:
  void Validate(Validator& validator) const override;
  std::string QuestId() const { return "PROGRESS_ID_" + NameOf(id); }
  /// Halves round to the even neighbour.
  std::optional<int> Evaluate(const std::string& formula) const;
};

class ProgressDatabase : public Asset {
 public:
  std::vector<Ref<Progress>> questList;
};

/// Counts for the missions, in every scene.
class ProgressController : public Component, public OnRoot<ProgressController> {
 public:
  Ref<ProgressDatabase> progressDatabase;

  void RaiseProgress(Progress::QuestEnum kind, int processValue);
  bool IsCompleteProgress() const;
};

// These do nothing until the root exists.
namespace GameUtils {

void RaiseProgress(Progress::QuestEnum kind, int value);
/// Whether any mission can be claimed.
bool CheckProgressComplete();

}  // namespace GameUtils
