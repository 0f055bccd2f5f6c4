#pragma once

#include "core/helpers/zelk.h"
#include "player/supporters/supporters.h"

/// The button that calls on the supporter. It also keeps the current ship's own supporter beside that ship.
class SupporterUI : public Component {
 public:
  static constexpr float kCooldown = 45;  // seconds, from the press

  std::vector<Template> supporters;  // by ship ID
  Ref<Button> myButton;
  Ref<Text> UI_Text_cd;
  Ref<Image> icon, charge;

  /// Puts a new supporter in the place of the present one.
  void Init(Template thing);
  void OnButtonClickEvent();
  Ref<ISupporter> CurrentSupport() const { return currentSupport; }

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnUpdate() override;
  void KeepUpWithShip();
  /// Unlocks it, or locks it for the cooldown.
  void setBombButton(bool active);
  void setActiveSupport(bool isActive);
  void ShowState();

  Template brought;
  Ref<ISupporter> currentSupport;
  Ref<Node> currentSupportObject;
  float timeCountdown = Zelk::StopValue;
};
