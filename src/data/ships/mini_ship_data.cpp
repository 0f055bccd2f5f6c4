/*
 * Decides which wingmen the player owns, and reads and writes their stored stats. Ownership is a
 * store entry named after the wingman, while stats are stored by ID and fall back to the base
 * table. IsUnLocked is more than a query: it records a wingman as owned once its level has been
 * cleared, so the order of calls matters to code that looks for newly earned ones.
 */
#include "data/ships/mini_ship_data.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"

FIELDS(SkillMiniShipData, typeSkill, nameSkill, describle, iconSkill, rankUnlock);
FIELDS(BaseDataMiniShipModle, IDShip, Name, Base_DMG, Base_DamagePassive, Base_AS, Base_BS, Base_TimeLife, luck,
       priceBaseCard);
ASSET(BaseDataMiniShips, Asset, baseDataMS);
ASSET(MiniShipModelData, CraftData, isCommingSoon, _speedAttack, speedBullet, baseDataSkill);
ASSET(MiniShipData, Asset, miniShipData);

namespace {

namespace Data = PellwickDataManager;

// Joined to itemName to make the ownership key, so changing either loses what players own.
constexpr char USED[] = "used";

}  // namespace

void MiniShipModelData::Validate(Validator& validator) const {
  Localization::RequireKey(validator, description);
  for (const SkillMiniShipData& skill : baseDataSkill) {
    Localization::RequireKey(validator, skill.nameSkill);
    Localization::RequireKey(validator, skill.describle);
  }
}

// The ID indexes the base table, and at() throws if the table has no such row.
const BaseDataMiniShipModle& MiniShipModelData::Base() const { return Tables().dataMiniShipsBase->baseDataMS.at(ID); }

void MiniShipModelData::SaveData(int bought) {
  // Wingmen unlocked by default are not written, since checkBuy never reads the store for them.
  if (!defaultUnlock) Store::SetInt(itemName + USED, bought);
}

bool MiniShipModelData::checkBuy() const { return defaultUnlock || Store::GetInt(itemName + USED) == 1; }

bool MiniShipModelData::IsUnLocked() {
  if (isCommingSoon) return false;
  if (checkBuy()) return true;
  if (buyType != BuyType::CRAFT_AND_UNLOCK_LEVEL || Data::GetLevelUnlocked(0) < levelUnlock) return false;
  // Levels count from 1 here but their index from 0. With levelUnlock 5 and a mode of value 0, the
  // entry at index 4 must be at least 1.
  if (Wallet().GetModeUnlock(levelUnlock - 1) <= modePlayUnLock) return false;
  UnLockShip();
  return true;
}

bool MiniShipModelData::IsSkillUnlocked(TypeSkillMiniShip typeSkill) const {
  auto skill = std::ranges::find(baseDataSkill, typeSkill, &SkillMiniShipData::typeSkill);
  // A skill that the wingman does not list counts as locked.
  return skill != baseDataSkill.end() && Data::GetRankMiniShip(ID) >= skill->rankUnlock;
}

float MiniShipModelData::CurrentDamage() const {
  return StoredStat(StringHelper::DAMAGE_CURRENT_MINI_SHIP, ID, Base().Base_DMG);
}
void MiniShipModelData::SetCurrentDamage(float damage) {
  Store::SetFloat(StatKey(StringHelper::DAMAGE_CURRENT_MINI_SHIP, ID), damage);
}
float MiniShipModelData::CurrentDamagePassive() const {
  return StoredStat(StringHelper::DAMAGE_PS_CURRENT_MINI_SHIP, ID, Base().Base_DamagePassive);
}
float MiniShipModelData::TimeLife() const {
  return StoredStat(StringHelper::TIME_LIFE_MINI_SHIP, ID, Base().Base_TimeLife);
}
void MiniShipModelData::SetTimeLife(float seconds) {
  Store::SetFloat(StatKey(StringHelper::TIME_LIFE_MINI_SHIP, ID), seconds);
}
float MiniShipModelData::CurrentLuck() const { return StoredStat(StringHelper::LUCK_MINI_SHIP, ID, Base().luck); }
void MiniShipModelData::SetCurrentLuck(float luck) { Store::SetFloat(StatKey(StringHelper::LUCK_MINI_SHIP, ID), luck); }

int MiniShipModelData::Level() const { return Data::GetLevelMiniShip(ID); }

bool MiniShipModelData::IsHasNotifi() {
  if (isCommingSoon) return false;
  // A wingman that cannot be crafted yet falls through to the checks below.
  if (buyType == BuyType::CRAP && Data::IsCanCraftMiniShip(ID)) return true;
  // At the top level of its rank only a rank-up counts, as coins and crystals buy nothing more
  // until then.
  if (Data::IsMaxLevelMiniShipInRank(ID, Data::GetRankMiniShip(ID))) return Data::IsMiniShipCanUpRank(ID);
  return canUseCoin() || canUseDiamod();
}

void MiniShipData::Validate(Validator& validator) const {
  for (int id = 0; id < std::ssize(miniShipData); ++id)
    validator.Require(miniShipData[id]->ID == id, "a wingman's ID is its place");
}

std::vector<Ref<MiniShipModelData>> MiniShipData::GetMiniShipsAll() const {
  // A copy, so that erasing leaves the catalogue whole.
  std::vector all = miniShipData;
  std::erase_if(all, [](Ref<MiniShipModelData> wingman) { return wingman->isCommingSoon; });
  return all;
}

std::vector<Ref<MiniShipModelData>> MiniShipData::GetMiniShipsUnlocked() const {
  std::vector all = GetMiniShipsAll();
  // At exactly 1 the filter is skipped, and with it IsUnLocked, so lending every wingman stores
  // none of them as owned.
  if (Data::GetLevelUnlocked(0) != 1)
    std::erase_if(all, [](Ref<MiniShipModelData> wingman) { return !wingman->IsUnLocked(); });
  return all;
}

Ref<MiniShipModelData> MiniShipData::GetMiniShipUnlockByLevel(int level) const {
  int cleared = static_cast<int>(Wallet().GetModeUnlock(level)) - 1;
  for (Ref wingman : miniShipData) {
    // Asks checkBuy, which only reads. IsUnLocked would record the wingman as owned, so this must
    // run before anything calls that for the wingman, or it is passed over here. With level 4 and
    // a stored mode value of 1, cleared is 0, which matches a wingman with levelUnlock 5 and mode
    // 0.
    if (!wingman->checkBuy() && wingman->buyType == InfinityItemData::BuyType::CRAFT_AND_UNLOCK_LEVEL &&
        wingman->levelUnlock == level + 1 && cleared == static_cast<int>(wingman->modePlayUnLock))
      return wingman;
  }
  return nullptr;
}

void MiniShipData::SetOwedMSbyID(int id) {
  // An ID outside the catalogue is ignored.
  if (Ref wingman = FindMiniShip(id)) wingman->UnLockShip();
}
