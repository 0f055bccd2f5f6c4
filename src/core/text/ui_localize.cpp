#include "core/text/ui_localize.h"

#include "core/text/localization.h"

COMPONENT(LocalizeBehaviour, Component, key);
COMPONENT(UILocalize, LocalizeBehaviour, scaleSize);
COMPONENT(UILocalizeWithNumber, LocalizeBehaviour, number);
COMPONENT(UILocalizeWithValue, LocalizeBehaviour, value);

void LocalizeBehaviour::Validate(Validator& validator) const {
  validator.Require(bool(Get<Text>()), "needs a Text on its node");
  if (!key.empty()) Localization::RequireKey(validator, key);
}

void UILocalize::OnCreate() {
  if (scaleSize == 1 || Localization::language() == "English") return;
  float& size = Get<Text>()->style.size;
  size = std::trunc(size * scaleSize);
}

void UILocalize::OnLocalize() {
  if (key.empty()) return;
  Ref label = Get<Text>();
  Ref field = GetInParents<InputField>();
  (field && field->label == label ? field->text : label->text) = Localization::Get(key);
}

void UILocalizeWithNumber::OnLocalize() { Get<Text>()->text = fmt::format("{} {}", Localization::Get(key), number); }

void UILocalizeWithValue::OnLocalize() { Get<Text>()->text = Localization::Format(key, value); }
