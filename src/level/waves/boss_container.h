#pragma once

#include "level/waves/container_interface.h"

class WarningPanel;

/// The parent of a level's bosses.
class BossContainer : public ContainerInterface {
 public:
  /// None outside a level.
  inline static Ref<BossContainer> Instance;

  Ref<WarningPanel> WarningObject;
  Ref<Node> BossWaves;  // the parent of the enemy groups that a boss drops

  void Init();
};
