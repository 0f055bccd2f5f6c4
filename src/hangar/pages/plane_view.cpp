#include "hangar/pages/plane_view.h"

#include "core/audio/music_manager.h"
#include "core/constants/string_helper.h"
#include "core/root/game_controller.h"
#include "core/text/localization.h"
#include "hangar/shop_controller.h"
#include "shop/inapp_controller.h"

COMPONENT(PlaneView, Component, nameShip_Txt, description, currentRankTxt, levelShip_Txt, detailDamage_Txt,
          iconShipChoice, detailNextLevel_Obj, cardBar, cardIcon, upgradeCoin_Btn, upgradeDiamod_Btn,
          notiUpgradeCoin_Obj, notiUpgradeDiamod_Obj, maxRankObj, MaxPower_Obj, priceUpgradeCoin_Txt,
          priceUpgradeDiamod_Txt, levelMaxInNextRank_Txt, upgradeSound, buyShip_Btn, notifi_Obj, craftNotif_Btn,
          priceBuyShipCoin_Txt, lockInfo_Txt);
OPERATIONS(PlaneView, OnClickCards);

namespace {

using StringHelper::StringPretty;

void Pulse(Ref<Node> node, float scale) {
  KillTweens(node);
  node->SetLocalScale(1);
  node->TweenScale(scale, 0.2f).Loops(2, Loop::Yoyo);
}

std::string LevelCondition(int level, ModePlay mode) {
  const char* modeKey = mode == ModePlay::Hard     ? "s_Hard_Uper"
                        : mode == ModePlay::Normal ? "s_Normal_Uper"
                                                   : "s_Easy_Uper";
  return fmt::format("{} <color=green>{}</color>\n{} <color=green>{}</color>", Localization::Get("s_UnlockeInState"),
                     level, Localization::Get("s_Mode"), Localization::Get(modeKey));
}

/// How a plane that is not for sale is obtained.
std::string LockText(Plane plane) {
  if (plane.IsComingSoon()) return Localization::Get("s_ComingSoon");
  if (plane.GetBuyType() == Plane::BuyType::ONPACK) return Localization::Get("s_InPackOnly");
  if (plane.GetBuyType() == Plane::BuyType::CRAP) return Localization::Get("s_CraftFromCards");
  return plane.Read([](auto& record) { return LevelCondition(record.levelUnlock, record.modePlayUnLock); });
}

}  // namespace

void PlaneView::LoadInfoShip(Plane plane) {
  plane_ = plane;
  bool isOwned = plane.IsUnLocked();
  nameShip_Txt->text = plane.Name();
  iconShipChoice->sprite = plane.Portrait(isOwned);
  currentRankTxt->text = RankText(plane.GetRank());
  description->SetActive(!isOwned);
  description->text = Localization::Get(plane.Read([](auto& record) { return record.description; }));
  levelShip_Txt->SetActive(isOwned);
  levelShip_Txt->text =
      fmt::format("{} {}/{}", Localization::Get("s_LVL"), plane.Level() + 1, plane.RankInfo().levelMaxInRank + 1);

  int nextLevel = plane.Level() + isOwned;
  detailDamage_Txt->text = WithGain(plane.DamageAt(plane.Level()), plane.DamageAt(nextLevel));
  SetUpCardShip();
  ShowUpgrade();
  ShowLock();
  ShowDetails(plane, nextLevel);
}

void PlaneView::SetUpCardShip() {
  Ref shop = ShopController::instance;
  cardIcon->Parent()->SetActive(WaitsForCraft() ? !plane_.IsComingSoon() : !plane_.IsMaxRank());
  cardIcon->sprite = WaitsForCraft()        ? shop->crapSprite
                     : !plane_.IsUnLocked() ? shop->infoRankSprite
                     : plane_.CanUpRank()   ? shop->canUpRankSprite
                                            : shop->addCardSprite;
  if (WaitsForCraft()) {
    cardBar->Show(plane_.OwnCards(), plane_.OwnCards(), plane_.CardsToCraft());
  } else if (plane_.IsMaxRank()) {
    cardBar->ShowMax();
  } else {
    cardBar->Show(plane_.OwnCards(), plane_.AllCards(), plane_.RankInfo().numCardEvelution);
  }
  // TODO(shop): hasOffer, while a sale offers this plane's evolution
}

void PlaneView::ShowUpgrade() {
  bool isOwned = plane_.IsUnLocked(), canGrow = isOwned && plane_.NextStep();
  bool isOffered = canGrow && !plane_.IsAtRankCap();
  MaxPower_Obj->SetActive(isOwned && !canGrow);
  maxRankObj->SetActive(canGrow && !isOffered);
  levelMaxInNextRank_Txt->text = std::to_string(plane_.NextRankInfo().levelMaxInRank + 1);
  upgradeCoin_Btn->SetActive(isOffered);
  upgradeDiamod_Btn->SetActive(isOffered);
  if (!isOffered) return;
  priceUpgradeCoin_Txt->text = StringPretty(plane_.NextStep()->coin);
  priceUpgradeDiamod_Txt->text = StringPretty(plane_.CrystalPrice());
  notiUpgradeCoin_Obj->SetActive(plane_.CanUseCoin() && GameController::instance->isOnNotify);
  notiUpgradeDiamod_Obj->SetActive(plane_.CanUseDiamod() && GameController::instance->isOnNotify);
}

namespace {

/// A pack ship's price is its pack's; another's, its own product's.
std::string MoneyPrice(const InfinityItemData& ship) {
  Ref grants = GameController::instance->iapController;
  if (ship.buyType == InfinityItemData::BuyType::ONPACK) return grants->GetPriceSpecial(TypePack::StarterPack);
  return grants->GetPrice(ship.IDIAP);
}

}  // namespace

void PlaneView::ShowLock() {
  bool isLocked = !plane_.IsUnLocked();
  // TODO(shop): the sale badge and VIP points of a plane with a money price
  // TODO(rewards): buyShipByDiamod_Btn, which unlocks such a ship for crystals once levelCanUnlockByDiamod is cleared
  using enum Plane::BuyType;
  Plane::BuyType kind = plane_.GetBuyType();
  bool isForMoney = plane_.IsShip() && (kind == ONPACK || kind == LEVEL_AND_MONEY);
  bool isForSale = isLocked && !plane_.IsComingSoon() && (kind == COIN || isForMoney);
  buyShip_Btn->SetActive(isForSale);
  priceBuyShipCoin_Txt->text =
      isForMoney ? MoneyPrice(plane_.Ship()) : StringPretty(plane_.Read([](auto& record) { return record.valueCoin; }));
  notifi_Obj->SetActive(plane_.CanUseCoin());
  lockInfo_Txt->SetActive(isLocked && !isForSale);
  lockInfo_Txt->text = LockText(plane_);
  craftNotif_Btn->SetActive(WaitsForCraft() && !plane_.IsComingSoon() && plane_.OwnCards() >= plane_.CardsToCraft());
}

void PlaneView::OnClickCards() {
  Ref shop = ShopController::instance;
  WaitsForCraft() ? shop->craftScene->ShowPlane(plane_) : shop->evolutionScene->ShowPlane(plane_);
}

void PlaneView::DoUpgradeAnim() {
  Pulse(detailNextLevel_Obj, 1.06f);
  Pulse(iconShipChoice->GetNode(), 1.15f);
  MusicManager::Instance()->PlayOneShot(upgradeSound);
}
