/*
 * Fills a popup with a chest's name, picture, price and possible rewards, and passes a purchase
 * back to the caller's action. Rows come from `lstInfoShow` and go into an ordinary or a rare
 * list, each with its own pool of cells. Cells are hidden and used again from one showing to the
 * next.
 */
#include "rewards/chests/info_reward_chest_box.h"

#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "rewards/chests/chest_controller.h"

COMPONENT(InfoRewardChestBox, SlidingBox, nameChest_Txt, detail_Txt, imgChest, btnBuyChest, txtCostChest, contentPool,
          contentPoolRareReward, rewardPrefab);

// Takes the first hidden cell and creates one if all are in use, so a pool grows to the longest
// list shown. Moving a reused cell to the end keeps the rows in the table's order.
Ref<RewardChestElement> InfoRewardChestBox::TakeFrom(std::vector<Ref<RewardChestElement>>& pool, Ref<Node> parent) {
  for (Ref cell : pool) {
    if (cell->IsActiveSelf()) continue;
    cell->SetActive(true);
    cell->SetSiblingIndex(parent->ChildCount());
    return cell;
  }
  return pool.emplace_back(Instantiate(rewardPrefab, {.parent = parent}));
}

Ref<InfoRewardChestBox> InfoRewardChestBox::Show(TypeChest typeChest, const RewardChest& rewardChest,
                                                 Action eventBuyChest, const std::string& strCost) {
  auto dress = [this](const char* name, ItemType icon) {
    nameChest_Txt->text = Localization::Get(name);
    imgChest->sprite = Tables().GetSpriteItem(icon);
  };
  if (typeChest == TypeChest::Legend) dress("s_SpecialSupply", ItemType::AllSupply_Chest);
  if (typeChest == TypeChest::Epic) dress("s_WingShipSupply", ItemType::WingShipSupply_Chest);
  if (typeChest == TypeChest::Normal) dress("s_SpaceShipSupply", ItemType::SpaceShipSupply_Chest);

  // Buys, then closes; a second tap while it closes buys nothing more.
  btnBuyChest->onClick.Clear();
  // The action is captured by value, because the parameter is gone by the time of the tap.
  btnBuyChest->onClick.Add({this, [this, eventBuyChest] {
                              if (IsClosing()) return;
                              eventBuyChest();
                              Close();
                            }});
  txtCostChest->text = strCost;

  // This has to come before the loop: TakeFrom reuses hidden cells, and rows of the last chest
  // would otherwise stay on view.
  for (Ref parent : {contentPool, contentPoolRareReward}) HideCells(parent);
  for (const RewardChestShowInfo& row : rewardChest.lstInfoShow) {
    Ref cell = row.isRare ? GetElementRareReward() : GetElement();
    cell->InitShowInfo(row.typeReward, row.minValue, row.maxValue, 0);
  }
  return this;
}
