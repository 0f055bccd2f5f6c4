#include "menus/map/pre_level/level_box_parts.h"

#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "menus/map/pre_level/level_box.h"

COMPONENT(ChooseModeButton, Component, modePlay, controller, activeStar, chosseObj, lockPanel);
OPERATIONS(ChooseModeButton, ChosseHandle);
COMPONENT(ReqShip_ModeBoss, Component, imgIconShip, txtNotify);

void ChooseModeButton::InitState(ModePlay saveModePass) {
  lockPanel->SetActive(saveModePass < modePlay);
  activeStar->SetActive(saveModePass > modePlay);
}

void ChooseModeButton::ChosseHandle() { controller->ChooseMode(modePlay); }

void ReqShip_ModeBoss::SetReqShip(TypeShip typeShip) {
  Ref ship = GameController::instance->dataContants->dataShips->FindShip(static_cast<int>(typeShip));
  imgIconShip->sprite = ship->itemSprite;
  txtNotify->text = Localization::Format("s_RequestShip", Localization::Get(ship->itemDesc));
}
