/*
 * Answers questions about a ship or a wingman by branching on the type to one of two parallel sets
 * of records and saved values, so callers carry only a type and an id. Level, rank and card counts
 * are read anew on each call, which means that NextStep, CrystalPrice and the rank methods follow
 * the latest raise at once. RaiseLevel and RaiseRank write the saved state, while the methods
 * ending in At rebuild the displayed figures from the base value and the upgrade table without
 * touching it.
 */
#include "shop/plane.h"

#include "core/helpers/helper.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "rewards/vip/vip_controller.h"
#include "shop/offers/slot_sale_scene_controller.h"
#include "shop/pack_controller.h"

namespace {

namespace Data = PellwickDataManager;

/// Halves go to the even side.
double ToHundredths(double value) { return std::nearbyint(value * 100) / 100; }

/// What a fraction of a base value comes to.
float Gain(float fraction, double base) { return fraction * static_cast<float>(base); }

// Clamped, so at the top rank this gives the top rank again: NextRankInfo then repeats the current
// info and RaiseRank stores the same value.
Rank RankAbove(Rank rank) { return std::min(static_cast<Rank>(static_cast<int>(rank) + 1), Data::GetMaxRank()); }

}  // namespace

int Plane::Count(TypePlane type) {
  return static_cast<int>(type == TypePlane::Ship ? Tables().dataShips->itemDatas.size()
                                                  : Tables().dataMiniShips->miniShipData.size());
}

// The id is a position in the list, from 0 to Count - 1. Neither accessor looks at the type, so
// check IsShip first: a wingman's id would pick the ship of the same number.
InfinityItemData& Plane::Ship() const { return *Tables().dataShips->itemDatas.at(id); }
MiniShipModelData& Plane::Wingman() const { return *Tables().dataMiniShips->miniShipData.at(id); }
const UpgradeData& Plane::Growth() const { return IsShip() ? *Ship().UpgradeData : *Wingman().UpgradeData; }

std::string Plane::Name() const { return Localization::Get(IsShip() ? Ship().Base().Name : Wingman().Base().Name); }

Ref<Sprite> Plane::Icon(bool lit) const {
  if (!lit) return IsShip() ? Ship().grayIcon : Wingman().grayIcon;
  return IsShip() ? Ship().itemSprite : Wingman().miniSprite;
}

Ref<Sprite> Plane::Portrait(bool lit) const {
  return Read([lit](auto& record) { return lit ? record.icon3D : record.grayIcon3D; });
}

Plane::BuyType Plane::GetBuyType() const { return IsShip() ? Ship().buyType : Wingman().buyType; }
bool Plane::IsUnLocked() const { return IsShip() ? Ship().IsUnLocked() : Wingman().IsUnLocked(); }
void Plane::UnLock() const { IsShip() ? Ship().UnLockShip() : Wingman().UnLockShip(); }
bool Plane::IsNew() const { return IsShip() ? Data::GetShipIsNew(id) : Data::GetMiniShipIsNew(id); }
void Plane::ClearIsNew() const { IsShip() ? Data::SetShipIsNew(id, false) : Data::SetMiniShipIsNew(id, false); }
bool Plane::CanUseCoin() const { return IsShip() ? Ship().canUseCoin() : Wingman().canUseCoin(); }
bool Plane::CanUseDiamod() const { return IsShip() ? Ship().canUseDiamod() : Wingman().canUseDiamod(); }
bool Plane::HasNotification() const { return IsShip() ? Ship().IsHasNotifi() : Wingman().IsHasNotifi(); }

int Plane::Level() const { return IsShip() ? Data::GetLevelShip(id) : Data::GetLevelMiniShip(id); }

const UpgradeLevelData* Plane::NextStep() const {
  // The entry at index L is the step from level L to L + 1. With 10 entries, level 9 gets the last
  // one and level 10 gets null.
  return Level() < std::ssize(Growth().upgradeDatas) ? &Growth().upgradeDatas[Level()] : nullptr;
}

int Plane::CrystalPrice() const {
  float discount = (IsShip() ? VipController::DiscountDiamodUpgradeShip : VipController::DiscountDiamodUpgradeMS).Get();
  // The discount is in percent: 20 off a step of 50 gives 0.8 * 50 = 40. The floor of 1 keeps a
  // step from becoming free. Call this only below the top level, since the step is dereferenced
  // unchecked.
  return std::max(1, MathUtils::DecimalRoundingToInt((1 - discount / 100) * static_cast<float>(NextStep()->diamod)));
}

void Plane::RaiseLevel() const {
  // Fetched before the new level is stored, because NextStep goes by the stored level and would
  // afterwards give the gains of the following step. There must be a next step.
  const UpgradeLevelData& step = *NextStep();
  if (IsShip()) {
    InfinityItemData& ship = Ship();
    Data::SetLevelShip(id, Level() + 1);
    // Gains are shares of the base, not of the current value, so they add up evenly: a base of 200
    // with two steps of 0.1 goes to 220 and then 240, not 242.
    ship.SetCurrentDamage(ship.CurrentDamage() + Gain(step.percentIncreeDamage, ship.Base().Base_DMG));
    ship.SetSubDamage(ship.SubDamage() + Gain(step.percentIncreeDamage, ship.Base().BaseSub_DMG));
    // A flat number of bullets, unlike the damage gains.
    ship.SetMaxPower(ship.MaxPower() + step.numInCreeBulletMax);
  } else {
    MiniShipModelData& wingman = Wingman();
    Data::SetLeveMinilShip(id, Level() + 1);
    wingman.SetCurrentDamage(wingman.CurrentDamage() + Gain(step.percentIncreeDamage, wingman.Base().Base_DMG));
    // Despite its name, numIncreeTimeLife is a fraction of the base life, not a number of seconds.
    wingman.SetTimeLife(wingman.TimeLife() + Gain(step.numIncreeTimeLife, wingman.Base().Base_TimeLife));
    wingman.SetCurrentLuck(wingman.CurrentLuck() + Gain(step.percentIncreeLuck, wingman.Base().luck));
  }
}

Rank Plane::GetRank() const { return IsShip() ? Data::GetRankShip(id) : Data::GetRankMiniShip(id); }
bool Plane::IsMaxRank() const { return GetRank() >= Data::GetMaxRank(); }
const EvelutionInfo& Plane::RankInfo() const { return Growth().InfoOfRank(GetRank()); }
const EvelutionInfo& Plane::NextRankInfo() const { return Growth().InfoOfRank(RankAbove(GetRank())); }
bool Plane::HasOffer() const {
  return !IsMaxRank() && OnRoot<SlotSaleSceneController>::Instance()->FindEvolutionSale(type, id);
}

void Plane::ShowOffer() const {
  // ShowPack is given only the pack type, so the chosen plane has to be in the shared data before
  // the call.
  Data::IDPlaneChoiseSale = id;
  Data::TypePlaneChoiseSale = type;
  OnRoot<PackController>::Instance()->ShowPack(TypePack::RapidEvolutionAll);
}

bool Plane::CanUpRank() const { return IsShip() ? Data::IsShipCanUpRank(id) : Data::IsMiniShipCanUpRank(id); }

bool Plane::IsAtRankCap() const {
  // False at the top rank even when the level is at its limit, because no evolution is left to
  // lift it.
  return !IsMaxRank() && (IsShip() ? Data::IsMaxLevelShipInRank : Data::IsMaxLevelMiniShipInRank)(id, GetRank());
}

void Plane::RaiseRank() const { (IsShip() ? Data::SetRankShip : Data::SetRankMiniShip)(id, RankAbove(GetRank())); }

int Plane::OwnCards() const { return IsShip() ? Wallet().GetCardShip(id) : Wallet().GetCardMiniShip(id); }
void Plane::AddOwnCards(int count) const {
  IsShip() ? Wallet().AddCardShip(id, count) : Wallet().AddCardMiniShip(id, count);
}
int Plane::AllCards() const {
  // Added as doubles because two int counts can exceed the int range: 2,000,000,000 of each make
  // 4,000,000,000.
  return SaturatedInt(static_cast<double>(OwnCards()) + Wallet().GetValueItem(UniversalCard()));
}
int Plane::CardsToCraft() const { return IsShip() ? Ship().numCardCraft : Wingman().numCardCraft; }

std::span<const UpgradeLevelData> Plane::StepsTo(int level) const {
  // Level 3 takes entries 0, 1 and 2. A level past the table takes the whole table, so asking for
  // the level after the last gives the last figures again.
  return std::span(Growth().upgradeDatas).first(std::min<size_t>(level, Growth().upgradeDatas.size()));
}

int Plane::DamageAt(int level) const {
  double base = IsShip() ? Ship().Base().Base_DMG : Wingman().Base().Base_DMG;
  // Scaled first and then rounded step by step. A base of 1.23 with two steps of 0.07 gives 123 +
  // 9 + 9 = 141, where rounding the sum once would give 140.
  auto shown = [base](float fraction) { return MathUtils::DecimalRoundingToInt(Gain(fraction, base) * kShownFactor); };
  int damage = shown(1);
  for (const UpgradeLevelData& step : StepsTo(level)) damage += shown(step.percentIncreeDamage);
  return damage;
}

int Plane::MaxPowerAt(int level) const {
  int power = InfinityItemData::POWER_MIN;
  for (const UpgradeLevelData& step : StepsTo(level)) power += step.numInCreeBulletMax;
  return power;
}

double Plane::TimeLifeAt(int level) const {
  double base = Wingman().Base().Base_TimeLife, seconds = ToHundredths(base);
  for (const UpgradeLevelData& step : StepsTo(level)) seconds += ToHundredths(Gain(step.numIncreeTimeLife, base));
  // The terms are already in hundredths; this last rounding removes the binary residue of adding
  // them.
  return ToHundredths(seconds);
}

double Plane::LuckAt(int level) const {
  double base = Wingman().Base().luck, luck = ToHundredths(base);
  for (const UpgradeLevelData& step : StepsTo(level)) luck += ToHundredths(Gain(step.percentIncreeLuck, base));
  // Rounded to hundredths before scaling, so a base of 0.2 with a gain of 0.02 shows 22, and a
  // gain of 0.004 adds nothing.
  return ToHundredths(luck * kShownFactor);
}

std::string WithGain(double value, double next) {
  std::string text = StringHelper::StringPretty(value);
  // A value that stays or falls gets no suffix; 12 going to 15 reads "12 +3".
  if (next <= value) return text;
  return text + StringHelper::StringColor(" +" + StringHelper::StringPretty(next - value), "green");
}

std::string RankText(Rank rank) {
  // Clamped before both lookups, so the name and the colour agree and the colour table needs
  // entries only up to the top rank.
  rank = std::min(rank, Data::GetMaxRank());
  Color color = Root().colorRank.at(static_cast<size_t>(rank));
  return StringHelper::StringColorHexan(NameOf(rank), StringHelper::ToRGBHex(color));
}
