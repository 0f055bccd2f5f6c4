#pragma once

#include "core/popups/base_box.h"

/// One language's button.
class SwitchLanguage : public Component {
 public:
  std::string language;  // as the text table names it
  Ref<Image> icon;
  Ref<Text> label;  // the language's own name

  /// Loads the home scene again, so that every text is built afresh.
  void OnclickSwitch();

 private:
  void Validate(Validator& validator) const override;
};

/// A button for each language of the text table, in its order.
class SwitchLanguagePanel : public ShrinkingBox {
 public:
  std::vector<Ref<SwitchLanguage>> listLanguage;  // made when the panel is
  std::vector<Ref<Sprite>> lsSpriteLanguage;      // for the chosen language, and for the others
  TemplateOf<SwitchLanguage> languageButton;

 private:
  void OnCreate() override;
  void OnStart() override;
};

class SettingsPanel : public ShrinkingBox, public PopupAt<SettingsPanel, PopupPath::SETTING_BOX> {
 public:
  Ref<Toggle> followToggle, pointToggle;
  Ref<Toggle> musicToggle, soundToggle;  // on while muted
  Ref<Node> LinkFanPageButton, rateButton;
  Optional<Text> txtTypeSegment;  // "S-" and the player's segment number

  void OnLinkFanPage();
  void OnClickRate();
  void OnClickHome();

 private:
  void OnCreate() override;
};
