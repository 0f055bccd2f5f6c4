// Buttons that switch what is shown.
#pragma once

#include "platform/engine.h"

struct ToggleElement {
  Ref<Node> content;
  Ref<Button> buttonChoice;
  Ref<Node> active, deActive;  // the tab's two looks
  Action actionChoice, actionDeChoice;
};

/// A bar of tabs. The chosen tab's page is drawn over the others.
class ToggleController : public Component {
 public:
  std::vector<ToggleElement> lstToggles;

  /// Two actions for each tab: as it is chosen, and as another is.
  void Init(const std::vector<Action>& actions);
  void ChoiceToggle(int index);
};

/// A click switches it on; switching it off is up to its owner.
class ButtonChangeObject : public Component {
 public:
  using Listener = Callback<Ref<ButtonChangeObject>>;

  Ref<Node> active, disActive;
  std::vector<Ref<Image>> UI_image_view;  // all show `Sprite_item`, if there is one
  Optional<Sprite> Sprite_item;

  void Init(Listener onActive, Listener onDisActive);
  /// Tells the listener, then shows it.
  void Switch(bool isActive);
  void UpdateUI(bool isActive);

 private:
  void OnCreate() override;

  Listener OnActiveAction, OnDisActiveAction;
};

/// Hides its object a while after each showing.
class HideObject : public Component {
 public:
  float timeHide = 5;  // seconds

 private:
  void OnEnable() override;
};
