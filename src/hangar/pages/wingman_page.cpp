/*
 * Adds what only wingmen have to the shared page and view: luck, lifetime and the skill board, and
 * a list that scrolls sideways with an arrow at each end. The arrows are set from the list's
 * position on every frame, so they follow a drag as well as a scroll started by a choice.
 */
#include "hangar/pages/wingman_page.h"

#include "core/events/game_event.h"
#include "core/root/game_utils.h"
#include "menus/quests/quest.h"

COMPONENT(MiniShipSceneView, PlaneView, LuckSkill_Txt, detailTimeLife_Txt, skillView);
COMPONENT(MiniShipSceneController, PlanePage, prevBtnBot, nextBtnBot);

namespace {
// Neither is measured from the list, so a change to its layout must be made here too.
constexpr float kCellPitch = 170, kScrollRange = 541;  // canvas pixels
}

void MiniShipSceneView::ShowDetails(Plane plane, int nextLevel) {
  // For a locked wingman both levels are the same, so no gain is shown.
  LuckSkill_Txt->text = WithGain(plane.LuckAt(plane.Level()), plane.LuckAt(nextLevel));
  detailTimeLife_Txt->text = WithGain(plane.TimeLifeAt(plane.Level()), plane.TimeLifeAt(nextLevel));
  skillView->ChoiseMiniShip(plane.Wingman());
}

void MiniShipSceneController::Init() {
  PlanePage::Init();
  GameUtils::AddHandler<GameEvent::OnIAPMiniShipSucsses>(
      {this, [this](const GameEvent::OnIAPMiniShipSucsses& message) { OnGranted(message.ID); }});
}

/// The chosen cell goes to the side that the player came from, which shows the cells ahead.
void MiniShipSceneController::ScrollToChosen(int previous) {
  auto before = static_cast<float>(IDShipChosse), after = static_cast<float>(std::ssize(shipList) - 1 - IDShipChosse);
  // With five cells and cell 2 chosen, coming from the left gives 170 * 2 = 340, or 0.63 of the
  // range, and coming from the right gives 541 - 170 * 2 = 201, or 0.37. Results outside the range
  // are clamped to its ends.
  float scrolled = IDShipChosse >= previous ? kCellPitch * before : kScrollRange - kCellPitch * after;
  KillTweens(scrollShipView);
  scrollShipView->TweenScroll(Clamp01(scrolled / kScrollRange), kScrollTime);
}

void MiniShipSceneController::OnLateUpdate() {
  // The small margin hides an arrow when the list is all but at its end, since the position may
  // not land on exactly 0 or 1.
  prevBtnBot->SetActive(scrollShipView->NormalizedPosition() > 0.01f);
  nextBtnBot->SetActive(scrollShipView->NormalizedPosition() < 0.99f);
}

void MiniShipSceneController::OnUpgraded() { GameUtils::RaiseQuestProgress(Quest::QuestEnum::SubMechanic, 1); }
