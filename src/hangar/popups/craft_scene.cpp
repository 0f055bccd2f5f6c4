/*
 * Offers to unlock a plane for its own cards. `Confirm` tests the cards on the tap, then either
 * points to the chest menu or answers with `Craft`, which unlocks the plane, takes the cards and
 * has the hangar celebrate.
 */
#include "hangar/popups/craft_scene.h"

#include "core/popups/confirm_box.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "hangar/shop_controller.h"
#include "rewards/chests/chest_main_menu.h"

COMPONENT(CraftScene, CardBox, title_Txt, notEnuoghCard_Obj);

void CraftScene::Draw() {
  title_Txt->text = fmt::format("{} {} {}", Localization::Get(plane.IsShip() ? "s_CraftNewShip" : "s_CraftNewWS"),
                                Localization::Get("s_Rank_Uper"), RankText(plane.GetRank()));
  // The plane's own cards are passed as the total too, because universal ones do not count here.
  cardBar->Show(plane.OwnCards(), plane.OwnCards(), plane.CardsToCraft());
  notEnuoghCard_Obj->SetActive(!HasEnoughCards());
}

void CraftScene::Confirm() {
  if (!HasEnoughCards()) {
    Context::ConfirmNotEnought()->AddMessageYes("", Localization::Get("s_YouDontHaveEnoughCardCraft"),
                                                {this, [] { ChestMainMenu::Setup()->Show(false); }},
                                                Localization::Get("s_GoToShop"));
    return;
  }
  Answer({this, &CraftScene::Craft});
}

void CraftScene::Craft() {
  plane.UnLock();
  plane.AddOwnCards(-plane.CardsToCraft());
  ShopController::instance->Celebrate(plane, plane.IsShip() ? "s_CraftShipSuccess" : "s_CraftWSSuccess");
}
