/*
 * Shows the missions as rows and pays them out. A row reads progress, requirement and reward from
 * its Progress asset; a claim pays the coins, takes the requirement off the progress, raises the
 * quest index and redraws the row for what comes next. The page puts missions that are complete
 * first, through InitHandle of its base class.
 */
#include "menus/quests/progress_panel.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/user_profile.h"
#include "rewards/wheel/wheel_main_menu.h"

COMPONENT(ProgressItem, GoalItem, coinSFX);
COMPONENT(ProgressPanel, GoalPanel, rowTemplate, progressDatabase);

void ProgressItem::InitQuestItem(Ref<Progress> mission) {
  quest_ = mission;
  decriptionText->text = Localization::Get(mission->description);
  icon->sprite = mission->icon;
  RefreshUI();
}

void ProgressItem::RefreshUI() {
  int progress = quest_->QuestProgress(), requirement = quest_->CalculateRequirementEquation();
  rewardText->text = std::to_string(Reward());
  // Progress above the goal is capped for display: 13 of 10 reads 10/10.
  progressText->text = fmt::format("{}/{}", std::min(progress, requirement), requirement);
  ShowBar(progress, requirement);
  claimButton->SetActive(progress >= requirement);
  goToButton->SetActive(progress < requirement && quest_->haveIntruction);
}

void ProgressItem::OnClickClaimButton() {
  // The button shows the state of the last refresh, so completeness is checked again before
  // anything is paid.
  if (!quest_->IsQuestComplete()) return;
  // Payment and deduction come before the index goes up, so both are worked out for the step that
  // is being claimed.
  GameController::instance->userProfile->AddValueItem(ItemType::Coin, Reward(), "");
  // Surplus carries over: 13 of 10 leaves 3 towards the next step. The max keeps a negative
  // requirement from adding progress.
  quest_->SetQuestProgress(quest_->QuestProgress() - std::max(0, quest_->CalculateRequirementEquation()));
  quest_->SetQuestIndex(quest_->QuestIndex() + 1);
  coinSFX->Play("Burst");
  MusicManager::Instance()->PlayOneShot(MusicDatabase::Instance()->Au_Reward);
  RefreshUI();
}

void ProgressItem::OnClickGotoButton() {
  using HomeMessages::InappMessage;
  switch (quest_->id) {
    case Progress::QuestEnum::WatchVideo:
      return GameUtils::RaiseMessage(InappMessage{InappMessage::InappTab::COIN});
    case Progress::QuestEnum::SpinTime:
      // The message has no answer anywhere; the row leads to the wheel itself, as the home's wheel button does.
      GameUtils::RaiseMessage(HomeMessages::WheelMessage());
      return WheelMainMenuController::Open();
    case Progress::QuestEnum::UpgradeShipMax:
      return Context::LoadLevelAsyn(GameUtils::SceneName::SHOP_SCENE);
    default:
      return Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE);
  }
}

void ProgressPanel::Init() {
  // The order is settled here alone. A claim redraws its row in place and does not move it.
  InitHandle(progressDatabase->questList, rowTemplate,
             [](const Progress& mission) { return mission.IsQuestComplete(); });
  ScrollToTop();
}
