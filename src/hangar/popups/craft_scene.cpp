#include "hangar/popups/craft_scene.h"

#include "core/text/localization.h"
#include "hangar/shop_controller.h"

COMPONENT(CraftScene, CardBox, title_Txt, notEnuoghCard_Obj);

void CraftScene::Draw() {
  title_Txt->text = fmt::format("{} {} {}", Localization::Get(plane.IsShip() ? "s_CraftNewShip" : "s_CraftNewWS"),
                                Localization::Get("s_Rank_Uper"), RankText(plane.GetRank()));
  cardBar->Show(plane.OwnCards(), plane.OwnCards(), plane.CardsToCraft());
  notEnuoghCard_Obj->SetActive(!HasEnoughCards());
}

void CraftScene::Confirm() {
  // TODO(rewards): its button reads "s_GoToShop" and opens the chests
  if (!HasEnoughCards()) return ShowNotEnoughCards("s_YouDontHaveEnoughCardCraft");
  Answer({this, &CraftScene::Craft});
}

void CraftScene::Craft() {
  plane.UnLock();
  plane.AddOwnCards(-plane.CardsToCraft());
  ShopController::instance->Celebrate(plane, plane.IsShip() ? "s_CraftShipSuccess" : "s_CraftWSSuccess");
}
