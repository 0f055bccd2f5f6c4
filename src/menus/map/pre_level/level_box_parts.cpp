/*
 * Two small parts of the level box: a difficulty button that passes its click to LevelBox, and a
 * panel that names the ship a boss level needs and opens an offer for it.
 */
#include "menus/map/pre_level/level_box_parts.h"

#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "menus/map/pre_level/level_box.h"
#include "shop/boxes/sale_ship_box.h"
#include "shop/pack_controller.h"

COMPONENT(ChooseModeButton, Component, modePlay, controller, activeStar, chosseObj, lockPanel);
OPERATIONS(ChooseModeButton, ChosseHandle);
COMPONENT(ReqShip_ModeBoss, Component, idShip, imgIconShip, txtNotify);
OPERATIONS(ReqShip_ModeBoss, BtnBuyShip);

void ChooseModeButton::InitState(ModePlay saveModePass) {
  // Equal values show neither lock nor star: the difficulty is open but not yet cleared. A lower
  // one shows its star, a higher one its lock.
  lockPanel->SetActive(saveModePass < modePlay);
  activeStar->SetActive(saveModePass > modePlay);
}

void ChooseModeButton::ChosseHandle() { controller->ChooseMode(modePlay); }

void ReqShip_ModeBoss::SetReqShip(TypeShip typeShip) {
  // Kept for BtnBuyShip, which offers whichever ship was set last.
  idShip = static_cast<int>(typeShip);
  Ref ship = GameController::instance->dataContants->dataShips->FindShip(static_cast<int>(typeShip));
  imgIconShip->sprite = ship->itemSprite;
  txtNotify->text = Localization::Format("s_RequestShip", Localization::Name(ship->itemDesc));
}

void ReqShip_ModeBoss::BtnBuyShip() {
  if (idShip == static_cast<int>(TypeShip::SS_Dragon))
    return GameController::instance->packController->ShowPack(TypePack::StarterPack);
  SaleShipBox::Setup()->Init(idShip, false, 0);
}
