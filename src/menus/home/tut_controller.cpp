/*
 * Compares the unlocked level with `LevelTut`: at 3, level 2 fails and 3 passes.
 */
#include "menus/home/tut_controller.h"

#include "data/pellwick_data_manager.h"

COMPONENT(TutController, Component, isActiveTut, LevelTut, levelRespawnFree);

bool TutController::IsPastFirstLevels() const {
  return PellwickDataManager::GetLevelUnlocked(PellwickDataManager::HardValue) >= LevelTut;
}
