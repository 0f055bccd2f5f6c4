/*
 * Fills the level-up popup with the benefits of the level that a point total reaches, reusing
 * hidden rows where it can, and passes the caller's closing action on when the popup goes.
 */
#include "rewards/vip/vip_sucess_box.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "rewards/cells/reward_cell.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(ElementVipSucess, Component, icon, detailText);
COMPONENT(VipSucessBox, ShrinkingBox, vipText, elementPrefab, listPool, parentPool);

void ElementVipSucess::Init(Ref<Sprite> iconSpr, const std::string& detail, const std::string& value) {
  icon->sprite = iconSpr;
  detailText->text = Localization::Format(detail, value);
}

Ref<VipSucessBox> VipSucessBox::Show(int currentVipPoint) {
  const VipDataModle* record = OnRoot<VipController>::Instance()->GetVipInfo(currentVipPoint);
  // Hidden before the record is checked, so that level 0, shown when no record is found, stands
  // without rows from an earlier showing.
  HideCells(parentPool);
  if (!record) {
    vipText->text = VipLevelText(0);
    return this;
  }
  vipText->text = VipLevelText(record->levelVip);
  // Only what this level brings, not the sum of the ladder.
  for (const VipBenefit& benefit : record->benefits)
    GetElement()->Init(benefit.iconBenefit, benefit.description, benefit.Value());
  return this;
}

Ref<ElementVipSucess> VipSucessBox::GetElement() {
  Ref row = TakeCell(parentPool, elementPrefab);
  if (std::ranges::find(listPool, row) == listPool.end()) listPool.push_back(row);
  return row;
}

void VipSucessBox::ActionDoOff() {
  ShrinkingBox::ActionDoOff();
  // Emptied as it is handed on, so one closing action serves one closing.
  actionCloseBase = std::exchange(moreActionOff, nullptr);
}
