/*
 * The settings popup loads its switches from `MusicManager` and `Context` when it is created, and
 * writes each change straight back through listeners. The language popup builds a button for each
 * known language and marks the current one at each showing. Picking a language loads the home
 * scene.
 */
#include "core/popups/settings_panel.h"

#include "core/audio/music_manager.h"
#include "core/constants/config.h"
#include "core/events/home_messages.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "platform/online/web.h"

COMPONENT(SwitchLanguage, Component, language, icon, label);
OPERATIONS(SwitchLanguage, OnclickSwitch);
COMPONENT(SwitchLanguagePanel, ShrinkingBox, listLanguage, lsSpriteLanguage, languageButton);
COMPONENT(SettingsPanel, ShrinkingBox, followToggle, pointToggle, musicToggle, soundToggle, LinkFanPageButton,
          rateButton, txtTypeSegment);
OPERATIONS(SettingsPanel, OnLinkFanPage, OnClickRate, OnClickHome);

void SwitchLanguage::Validate(Validator& validator) const {
  // Empty is allowed because a button used as a template gets its language only once it is copied.
  validator.Require(language.empty() || std::ranges::count(Localization::knownLanguages(), language),
                    "the text table has no " + language);
}

void SwitchLanguage::OnclickSwitch() {
  // Set before the load, so the scene comes up with the new language in place.
  Localization::SetLanguage(language);
  Context::LoadLevelAsyn(GameUtils::SceneName::HOME_SCENE);
}

void SwitchLanguagePanel::OnCreate() {
  for (const std::string& language : Localization::knownLanguages()) {
    // Made inactive and switched on once filled, so nothing that runs on activation sees it
    // without its language and label.
    Ref button = Instantiate(languageButton, {.parent = mainPanel->GetNode(), .inactive = true});
    button->language = language;
    button->label->text = Localization::Get("s_LanguageName", language);
    button->SetName(language);
    button->SetActive(true);
    listLanguage.push_back(button);
  }
}

void SwitchLanguagePanel::OnStart() {
  ShrinkingBox::OnStart();
  // The comparison is the index: sprite 0 marks the current language and sprite 1 the others, so
  // the list needs two.
  for (Ref button : listLanguage)
    button->icon->sprite = lsSpriteLanguage.at(button->language != Localization::language());
}

void SettingsPanel::OnCreate() {
  Ref music = MusicManager::Instance();
  music->ApplyVolumes();
  (Context::inputType() == InputType::Point ? pointToggle : followToggle)->SetOn(true);
  // On means muted, and any volume other than `MAX_VALUE` counts as muted.
  musicToggle->SetOn(music->MusicVolume() != MusicManager::MAX_VALUE);
  soundToggle->SetOn(music->SoundVolume() != MusicManager::MAX_VALUE);

  auto volume = [](bool muted) { return muted ? MusicManager::MIN_VALUE : MusicManager::MAX_VALUE; };
  // Listeners are added after the `SetOn` calls above, so loading a volume between the two ends
  // cannot overwrite it with `MIN_VALUE`.
  musicToggle->onChanged.Add({this, [=](bool muted) { music->SetMusicVolume(volume(muted)); }});
  soundToggle->onChanged.Add({this, [=](bool muted) { music->SetSoundVolume(volume(muted)); }});
  pointToggle->onChanged.Add({this, [](bool on) { Context::SetInputType(on ? InputType::Point : InputType::Follow); }});

  LinkFanPageButton->SetActive(Config::Get().HasFanpage());
  rateButton->SetActive(!Config::Get().OPEN_LINK_RATE.empty());
  // Hides the row when both buttons are off. It reads each button's own flag, which does not
  // depend on whether the row is active.
  rateButton->Parent()->SetActive(LinkFanPageButton->IsActiveSelf() || rateButton->IsActiveSelf());
  // Segment 2 reads "S-2". A panel with this label needs the `GameController` to exist.
  if (txtTypeSegment) txtTypeSegment->text = "S-" + std::to_string(GameController::instance->UserSegment());
}

void SettingsPanel::OnLinkFanPage() { Config::Get().OpenFanpage(); }

void SettingsPanel::OnClickRate() { Web::OpenUrl(Config::Get().OPEN_LINK_RATE); }

void SettingsPanel::OnClickHome() { GameUtils::RaiseMessage(HomeMessages::HomeMessage()); }
