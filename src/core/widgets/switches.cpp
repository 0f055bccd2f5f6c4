/*
 * Switches nodes on and off in answer to clicks and time. ToggleController needs Init before a tab
 * is chosen, since ChoiceToggle calls the actions stored there. In ButtonChangeObject a click goes
 * through Switch to the listener and then to UpdateUI, while HideObject starts its wait on being
 * enabled.
 */
#include "core/widgets/switches.h"

#include "core/helpers/helper.h"

FIELDS(ToggleElement, content, buttonChoice, active, deActive);
COMPONENT(ToggleController, Component, lstToggles);
OPERATIONS(ToggleController, ChoiceToggle);
COMPONENT(ButtonChangeObject, Component, active, disActive, UI_image_view, Sprite_item);
COMPONENT(HideObject, Component, timeHide);

void ToggleController::Init(const std::vector<Action>& actions) {
  for (int i = 0; i < std::ssize(lstToggles); ++i) {
    ToggleElement& tab = lstToggles[i];
    // Tab 1 takes actions 2 and 3, so three tabs need six; at() throws on a shorter list.
    tab.actionChoice = actions.at(2 * i);
    tab.actionDeChoice = actions.at(2 * i + 1);
    // Without this, a second Init would make one click choose the tab twice.
    tab.buttonChoice->onClick.Clear();
    tab.buttonChoice->onClick.Add({this, [this, i] { ChoiceToggle(i); }});
  }
}

void ToggleController::ChoiceToggle(int index) {
  // A bad index throws here, before anything has changed.
  const ToggleElement& chosen = lstToggles.at(index);
  chosen.actionChoice();
  chosen.content->SetSiblingIndex(-1);
  for (const ToggleElement& tab : lstToggles) {
    tab.active->SetActive(&tab == &chosen);
    tab.deActive->SetActive(&tab != &chosen);
    // The chosen tab's action has already run, so whatever these undo is undone after it.
    if (&tab != &chosen) tab.actionDeChoice();
  }
}

void ButtonChangeObject::OnCreate() {
  for (Ref image : UI_image_view) {
    if (Sprite_item) image->sprite = Sprite_item;
  }
  Get<Button>()->onClick.Add({this, [this] {
                                // The shown look is the state: after UpdateUI(true), which tells
                                // no listener, a click does nothing.
                                if (!active->IsActiveSelf()) Switch(true);
                              }});
}

void ButtonChangeObject::Init(Listener onActive, Listener onDisActive) {
  OnActiveAction = onActive;
  OnDisActiveAction = onDisActive;
}

void ButtonChangeObject::Switch(bool isActive) {
  (isActive ? OnActiveAction : OnDisActiveAction)(this);
  UpdateUI(isActive);
}

void ButtonChangeObject::UpdateUI(bool isActive) {
  active->SetActive(isActive);
  disActive->SetActive(!isActive);
}

void HideObject::OnEnable() {
  Start(Helper::StartAction({this, [this] { SetActive(false); }}, timeHide));
}
