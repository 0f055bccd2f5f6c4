#include "core/text/ui_localize.h"

#include "core/text/localization.h"

COMPONENT(LocalizeBehaviour, Component, key);
COMPONENT(FontManager, Component, arialFont);
COMPONENT(UILocalize, LocalizeBehaviour, scaleSize);
COMPONENT(UILocalizeWithNumber, LocalizeBehaviour, number);
COMPONENT(UILocalizeWithValue, LocalizeBehaviour, value);

void LocalizeBehaviour::Validate(Validator& validator) const {
  validator.Require(bool(Get<Text>()), "needs a Text on its node");
  if (!key.empty()) Localization::RequireKey(validator, key);
}

void FontManager::OnCreate() {
  if (s_instance && s_instance != this) return Destroy();
  s_instance = this;
  KeepAcrossScenes();
}

Ref<FontManager> FontManager::Find() {
  if (s_instance) return s_instance;
  if (Ref holder = Scene::FindTagged("FontManager")) return holder->Get<FontManager>();
  return Instantiate(TemplateOf<FontManager>(Template::Load("templates/root/font_manager")));
}

// Once, at the label's start: outside English it takes the holder's font, in bold, and a smaller size.
void UILocalize::OnCreate() {
  Ref label = Get<Text>();
  if (!label || Localization::language() == "English") return;
  TextStyle& style = label->style;
  if (Ref holder = FontManager::Find()) style.font = holder->arialFont;
  style.bold = true;
  style.size = std::trunc(style.size * scaleSize);
}

// An empty text leaves the label as it was, and so does a node with no text on it.
void UILocalize::OnLocalize() {
  if (key.empty()) return;
  std::string text = Localization::Get(key);
  Ref label = Get<Text>();
  if (text.empty() || !label) return;
  Ref field = GetInParents<InputField>();
  (field && field->label == label ? field->text : label->text) = text;
}

void UILocalizeWithNumber::OnLocalize() { Get<Text>()->text = fmt::format("{} {}", Localization::Get(key), number); }

void UILocalizeWithValue::OnLocalize() { Get<Text>()->text = Localization::Format(key, value); }
