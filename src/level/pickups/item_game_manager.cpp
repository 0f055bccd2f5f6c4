/*
 * Turns kills, wave data and spawn events into pickups. Each one is taken from the pool, put under
 * `ItemContain` and started through `Drop`, so `DespawnAll` can clear the level in one sweep.
 * Upgrades are paced by a list of intervals: loading a list restarts the count, and each kill
 * given to `SpawnItemUpgrde` moves it towards the next drop. Ship offers have their own gate,
 * which a random offer shuts for a while. Spawn events bypass the kill count but still meet the
 * ship gate. `Init` registers for those events and needs the gameplay controller and the player's
 * ships in place.
 */
#include "level/pickups/item_game_manager.h"

#include "core/helpers/zelk.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/ships/mini_ship_data.h"
#include "data/user_profile.h"
#include "level/characters/player_ships.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/flow/mode_rules.h"
#include "level/pickups/item_drop_config.h"
#include "level/pickups/item_game_interface.h"
#include "level/pickups/wingman_drops.h"
#include "services/tarvel_remote_config.h"

COMPONENT(ItemContain, Component);
COMPONENT(ItemGameManager, Component, ig_upgrade, ig_maxPow, ig_changeWeapon, ig_changeMiniShip, ig_chestVideo,
          luckyLevel);

namespace {

constexpr float kRandomShipPause = 2;  // seconds

Vec3 Near(Vec3 point) { return point + Vec3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0}; }

Ref<ItemGameInterface> Drop(TemplateOf<ItemGameInterface> kind, Vec3 pos) {
  Ref item = SimplePool::Spawn(kind, pos);
  item->SetParent(ItemContain::Instance);
  item->Init(pos);
  return item;
}

}  // namespace

void ItemContain::DespawnAll() {
  for (Ref item : Children()) SimplePool::Despawn(item);
}

void ItemGameManager::Validate(Validator& validator) const {
  using enum ItemGameInterface::ItemType;
  // An empty field passes. A filled one must match, because the drop methods choose by field and
  // never look at `itemType`.
  for (auto [item, kind] : {std::pair{ig_upgrade, UPGRADE},
                            {ig_maxPow, SUPERPOWER},
                            {ig_changeWeapon, CHANGEWEAPON},
                            {ig_changeMiniShip, CHANGEMINISHIP},
                            {ig_chestVideo, CHEST_VIDEO}}) {
    if (item) validator.Require(item->itemType == kind, item.Path() + " is the wrong kind of pickup for its field");
  }
}

void ItemGameManager::Init() {
  // A second manager destroys itself before it registers, so it does not answer events alongside
  // the first.
  if (Instance && &*Instance != this) return Destroy();
  Instance = this;
  GameUtils::AddHandler<GameEvent::SpawnItem>({this, &ItemGameManager::OnSpawnItemEventHandler});
  StartSpawnItem();
  PlayerShips::Player->percentChangeGruop =
      TarvelRemoteConfig::GetFloatConfig(StringHelper::REMOTE_CONFIG_PERCENT_CHANGE_GRUOP, 20);
}

void ItemGameManager::LoadData(int EnemyNumber, int Item_Upgrade_Number, int RandomRange) {
  const ModeRules& rules = GameplayController::Instance->Rules();
  if (!rules.Facts().wavesSetUpgradeDrops) return;
  if (rules.Facts().spreadsUpgradesOverEnemies) {
    Item_Upgrade_Rule = Zelk::MakeRandomListWithSum2(Item_Upgrade_Number, EnemyNumber, RandomRange);
    if (luckyLevel) {
      // Whole division: 7 becomes 3, and 1 becomes 0, which still means the very next kill, as the
      // count is raised before it is compared.
      for (int& interval : Item_Upgrade_Rule) interval /= 2;
    }
  }
  StartSpawnItem();
}

void ItemGameManager::ManualLoadData(std::vector<int> rule) {
  Item_Upgrade_Rule = std::move(rule);
  StartSpawnItem();
}

void ItemGameManager::StartSpawnItem() {
  if (!GameplayController::Instance->Rules().Facts().dropsUpgrades) return;
  // An empty list shuts the gate, and the return below then leaves the counters and the ship gate
  // as they were.
  canSpawnUpgrade = !Item_Upgrade_Rule.empty();
  if (!canSpawnUpgrade) return;
  killsCounted_ = 0;
  upgradesDropped_ = 0;
  canSpawnChangeWeapon = true;
}

void ItemGameManager::SpawnItemUpgrde(Vec3 pos) {
  if (!canSpawnUpgrade) return;
  size_t intervals = Item_Upgrade_Rule.size();
  // With intervals {3, 5} the first upgrade falls on the 3rd kill and the second on the 5th after
  // it. The gate then shuts unless the mode's upgrades never run out; in that case the index stays
  // on the last entry, giving one every 5 kills.
  int target = intervals ? Item_Upgrade_Rule[std::min(upgradesDropped_, intervals - 1)] : 0;
  if (++killsCounted_ < target) return;

  killsCounted_ = 0;
  DropUpgradeItem(pos);
  canSpawnUpgrade = ++upgradesDropped_ < intervals || GameplayController::Instance->Rules().Facts().upgradesNeverRunOut;
}

void ItemGameManager::DropUpgradeItem(Vec3 pos) { Drop(ig_upgrade, Near(pos)); }

void ItemGameManager::DropMaxPowerItem(Vec3 pos) { Drop(ig_maxPow, Near(pos)); }

void ItemGameManager::DropChangeChestVideo(Vec3 pos) { Drop(ig_chestVideo, pos); }

void ItemGameManager::DropChangeShipItem(Vec3 pos, int shipID2Change) {
  if (!canSpawnChangeWeapon || PlayerShips::Player->GetNumOfPlayer() == 0) return;
  // A given id drops at the exact point and does not shut the gate, but the pause after a random
  // offer holds it back too.
  if (shipID2Change >= 0) return OfferShip(shipID2Change, pos);
  Start(OfferRandomShip(pos));
}

Routine ItemGameManager::OfferRandomShip(Vec3 pos) {
  std::vector<int> ships = Wallet().GetShipUnLocked();
  // Leaves out the last random offer so that two in a row differ, unless it is the sole ship
  // unlocked.
  if (ships.size() > 1) std::erase(ships, idShipBefore);
  if (ships.empty()) co_return;

  idShipBefore = Random::Pick(ships);
  OfferShip(idShipBefore, Near(pos));
  // Shut only after a real offer: with no ship to offer the routine has already ended, and no
  // pause follows.
  canSpawnChangeWeapon = false;
  co_await Seconds(kRandomShipPause);
  canSpawnChangeWeapon = true;
}

void ItemGameManager::OfferShip(int id, Vec3 pos) {
  Ref item = Drop(ig_changeWeapon, pos);
  item->Index2ChangeWeapon = id;
  // An id without a ship still drops the item, with the sprites it already had.
  if (Ref ship = DBController::Instance->GetShipByID(id))
    item->SetSpriteReview(ship->itemChangeSprite, ship->itemChangeSpriteRing);
  PlayerShips::Player->CheckChangeGroupShip();
}

void ItemGameManager::DropChangeMiniShip(Vec3 pos, int indexSpawn) {
  // Looked up before the drop, so an index out of range throws without leaving a half-set pickup
  // in the level.
  Ref wingman = WingmanDrops::Squad->MS_User.at(indexSpawn);
  Ref item = Drop(ig_changeMiniShip, pos);
  item->Index2ChangeMS = indexSpawn;
  item->SetSpriteReview(wingman->itemChangeSprite, wingman->itemChangeSpriteRing);
}

void ItemGameManager::OnSpawnItemEventHandler(const GameEvent::SpawnItem& message) {
  using enum ItemDropInGame;
  switch (auto kind = ItemDropInGame(message.type)) {
    case Gem:
    case Upgrade1:
      return DropUpgradeItem(message.pos);
    case Coin:
    case PowerMax:
      return DropMaxPowerItem(message.pos);
    case Bomb:
    case ChangeShip:
      return DropChangeShipItem(message.pos, -1);
    case WinShip:
      return WingmanDrops::Squad->SpawnItemMSLevelBoss();
    default:
      // The numbered kinds carry the ship in their value: `ChangeShip_1` asks for id 0, and a
      // value 3 above it for id 3. Other values are ignored.
      if (kind >= ChangeShip_1 && kind <= ChangeShip_10)
        DropChangeShipItem(message.pos, message.type - int(ChangeShip_1));
  }
}
