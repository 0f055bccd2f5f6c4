#pragma once

#include "data/pellwick_data_manager.h"
#include "support/root_test.h"

/// The scene that shows the older screens. Prepare the store, then call `Open` with one of its buttons.
class OlderScreensTest : public RootTest {
 protected:
  void Open(std::string_view button) {
    if (Scene::Name() == "OlderScreens") {
      Tap("ToList");
    } else {
      Boot("OlderScreens");
    }
    Run(0.1s);
    Tap(button);
    Run(1.1s);
  }
  void TapAndWait(std::string_view button) {
    Tap(button);
    Run(0.5s);
  }
  template <class T>
  static Ref<T> The() {
    return Scene::FindAll<T>().at(0);
  }
  static bool Shows(std::string_view part) {
    return std::ranges::any_of(Inspect::VisibleTexts(), [&](const auto& text) { return text.find(part) != text.npos; });
  }
};
