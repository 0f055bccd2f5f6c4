#include "shop/info_pack_inapp.h"

#include "core/root/game_controller.h"

bool InfoPackInapp::IsSale() const {
  return isPackCrystalOnly && GameController::instance->isOnSaleCrystal && percentBonusSale > 0;
}
