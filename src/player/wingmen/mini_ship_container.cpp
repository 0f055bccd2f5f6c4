/*
 * Plans a level's wingman pickups, brings the player's wingmen in and out, and shows copies of the
 * partner's. Init comes first: it fills MS_User, whose order gives the indices used for spawning,
 * and hands each wingman's skills to the controller. InitDropItemMS then sets ascending marks in
 * the count of enemies, and enemy spawns or a boss level use them up through DropNext. An eaten
 * pickup ends in SpawnMiniShip, on an empty side or on the one that the oldest wingman gives up.
 * Copies have their own list, skill controller and side slots.
 */
#include "player/wingmen/mini_ship_container.h"

#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_controller.h"
#include "level/partner/coop_data.h"
#include "level/pickups/item_game_manager.h"
#include "player/ship/player_container.h"
#include "player/wingmen/skills/base_skill_ms.h"

COMPONENT(MiniShipContainer, Component, posSpawnItemMS, skillMSController, skillMSControllerClone);

namespace {

const MiniShipData& Catalogue() { return *Tables().dataMiniShips; }

Ref<BaseMiniShip> WithId(const std::vector<Ref<BaseMiniShip>>& wingmen, int id) {
  auto found = std::ranges::find(wingmen, id, [](Ref<BaseMiniShip> wingman) { return wingman->ID; });
  return found == wingmen.end() ? nullptr : *found;
}

}  // namespace

void MiniShipContainer::Validate(Validator& validator) const {
  validator.Require(!posSpawnItemMS.empty(), "wingman pickups need a point to drop at");
}

void MiniShipContainer::Init() {
  Squad = this;
  MS_User = Catalogue().GetMiniShipsUnlocked();
  for (Ref data : MS_User) {
    Ref wingman = TakeFromPool(data);
    skillMSController->Init(wingman, data);
    SimplePool::Despawn(wingman);
  }
  // Indices count in the order that this call leaves, so one taken earlier may point to another
  // wingman.
  Helper::DisruptiveList(MS_User);
}

// Endless mode can have the same wingman out twice. The second shares the skills of the first.
Ref<BaseMiniShip> MiniShipContainer::TakeFromPool(Ref<MiniShipModelData> data) {
  Ref wingman = SimplePool::Spawn(data->inGameplayPrefab)->Get<BaseMiniShip>();
  // Only an object new to the list is enlisted. SpawnMiniShip doesn't call the controller's Init,
  // so a second object of the same wingman adds no skills of its own there.
  if (std::ranges::count(lstMiniShipObj, wingman) == 0) {
    wingman->Enlist(data, PlayerContainer::Instance, skillMSController);
    lstMiniShipObj.push_back(wingman);
  }
  return wingman;
}

// An ID that isn't in MS_User gives 0, which is also the first wingman's index, so the result
// doesn't reveal a miss.
int MiniShipContainer::SpawnIndexOf(int id) const {
  auto found = std::ranges::find(MS_User, Catalogue().FindMiniShip(id));
  return found == MS_User.end() ? 0 : static_cast<int>(found - MS_User.begin());
}

void MiniShipContainer::InitDropItemMS() {
  Ref level = GameplayController::Instance;
  level->numEnemySpawned = currentIndexSlotDropItemMS = 0;
  slotsDropItemMS.clear();
  int marks = PellwickDataManager::GetTotalMiniShipInGame();
  int drops = std::min({level->numMiniShipDrop, GetNumMiniShipUnlock(), marks});
  // This also keeps a total of 0 marks away from the division below.
  if (drops <= 0) return;

  // With 50 enemies and 7 marks the step is 7 and the marks are 7, 14 and so on to 49; 3 drops
  // keep three of them. The floor of 1 keeps the marks distinct when there are fewer enemies than
  // marks.
  int step = std::max(level->totalEnemyInLevel / marks, 1);
  for (int mark = 1; mark <= marks; ++mark) slotsDropItemMS.push_back(mark * step);
  Helper::DisruptiveList(slotsDropItemMS).resize(drops);
  // The check at each spawn looks at the current slot alone, so a small mark behind a larger one
  // would drop late.
  std::ranges::sort(slotsDropItemMS);
}

void MiniShipContainer::EnemySpawnCheckDropItemMS() {
  Ref level = GameplayController::Instance;
  if (level->isLevelBoss || !HasSlotLeft()) return;
  if (++level->numEnemySpawned >= slotsDropItemMS[currentIndexSlotDropItemMS]) DropNext();
}

void MiniShipContainer::SpawnItemMSLevelBoss() {
  if (HasSlotLeft()) DropNext();
}

void MiniShipContainer::DropNext() {
  // The slot's number goes out with the pickup. Drops are capped at the unlocked count, so it is
  // also a valid index into MS_User.
  ItemGameManager::Instance->DropChangeMiniShip(Random::Pick(posSpawnItemMS)->Position(), currentIndexSlotDropItemMS++);
}

void MiniShipContainer::OnPlayerEatItemChangeShip(int indexSpawn) {
  if (indexSpawn < 0 || indexSpawn >= GetNumMiniShipUnlock()) return;
  Ref player = PlayerContainer::Instance;
  if (player->isLeftEmpty) return SpawnMiniShip(indexSpawn, SidePosPlayer::Left);
  if (player->isRightEmpty) return SpawnMiniShip(indexSpawn, SidePosPlayer::Right);
  Ref oldest = PopQueueMS();
  if (oldest) oldest->ActiveLeave();
  SpawnMiniShip(indexSpawn, oldest ? oldest->sidePosPlayer : SidePosPlayer::Left);
}

Ref<BaseMiniShip> MiniShipContainer::PopQueueMS() {
  if (miniShipsActive.empty()) return nullptr;
  Ref oldest = miniShipsActive.front();
  miniShipsActive.erase(miniShipsActive.begin());
  return oldest;
}

void MiniShipContainer::SpawnMiniShip(int IDIndexSpawn, SidePosPlayer side) {
  Ref wingman = TakeFromPool(MS_User[IDIndexSpawn]);
  wingman->Init(side);
  miniShipsActive.push_back(wingman);
  COOPData::SetSelectedMiniShip(static_cast<int>(side), wingman->data->ID);
}

void MiniShipContainer::InitClone(Ref<BaseShipContainer> partner, const std::vector<int>& listMiniShip) {
  // Only the first call counts; a later one is ignored, even with another list.
  if (std::exchange(isInitClone, true)) return;
  skillMSControllerClone->SetParent(partner, Keep::Local);
  for (int id : listMiniShip) {
    Ref data = Catalogue().FindMiniShip(id);
    if (!data || WithId(lstMiniShipObjClone, id)) continue;
    Ref copy = Instantiate(data->inGameplayPrefab, {.inactive = true})->Get<BaseMiniShip>();
    copy->SetName(fmt::format("miniship{}", id));
    // Set before the skills' Init, which reads it to lock the bonus skills and to switch off the
    // plasma field's colliders.
    copy->isClone = true;
    copy->Enlist(data, partner, skillMSControllerClone);
    skillMSControllerClone->Init(copy, data);
    lstMiniShipObjClone.push_back(copy);
  }
}

void MiniShipContainer::SpawnMiniShipClone(int id, SidePosPlayer side) {
  // The side is cleared before the lookup, so an unknown ID leaves it empty. Asking for the copy
  // that is already here makes it leave and arrive again.
  DespawnMiniShipClone(side);
  Ref copy = WithId(lstMiniShipObjClone, id);
  if (!copy) return;
  // There is one copy of each, so it gives up the side that it was on.
  if (copy == CloneAt(copy->sidePosPlayer)) DespawnMiniShipClone(copy->sidePosPlayer);
  copy->SetActive(true);
  copy->Init(side);
  CloneAt(side) = copy;
}

void MiniShipContainer::DespawnMiniShipClone(SidePosPlayer side) {
  if (Ref copy = std::exchange(CloneAt(side), nullptr)) copy->ActiveLeave();
}
