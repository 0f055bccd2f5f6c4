/*
 * Publishes the level's boss container through `Instance` and hides its warning at the start.
 */
#include "level/waves/boss_container.h"

#include "level/hud/warning_panel.h"

COMPONENT(BossContainer, ContainerInterface, WarningObject, BossWaves);

void BossContainer::Init() {
  Instance = this;
  WarningObject->HideWarning();
}
