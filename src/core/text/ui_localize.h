#pragma once

#include "platform/engine.h"

/// Fills the text on its node from the table, each time it is shown.
class LocalizeBehaviour : public Component {
 public:
  std::string key;  // with none, the text is left to code

  virtual void OnLocalize() = 0;

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override { OnLocalize(); }
};

/// Holds the font of localised labels in the languages other than English. One is kept across scenes.
class FontManager : public Component {
 public:
  static inline Ref<FontManager> s_instance;
  std::string arialFont;  // a family of the installed fonts

  /// The one on the node tagged "FontManager", made from its template when there is none yet.
  static Ref<FontManager> Find();

 private:
  void OnCreate() override;
};

class UILocalize : public LocalizeBehaviour {
 public:
  float scaleSize = 0.6f;  // of the font, in languages other than English

  void OnLocalize() override;

 private:
  void OnCreate() override;
};

/// The text, a blank and a number.
class UILocalizeWithNumber : public LocalizeBehaviour {
 public:
  int number = 0;

  void OnLocalize() override;
};

/// The text with `value` in place of its {0}.
class UILocalizeWithValue : public LocalizeBehaviour {
 public:
  std::string value;

  void OnLocalize() override;
};
