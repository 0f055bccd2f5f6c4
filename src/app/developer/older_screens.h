#pragma once

#include "app/developer/developer_tools.h"

/// For developers: the root of the scene "OlderScreens", which shows the screens that the game no longer opens.
class OlderScreens : public Workshop {
 public:
  Ref<Node> list, stage;
  std::string sampleLand;  // and its first level, for the land map and the win menu, until a zone has been chosen

  /// By its name in templates/older/.
  void Show(const std::string& name);
  void ShowList();

 private:
  void OnBaseBack() override;

  Ref<Node> screen_;
};
