// What happens while a level runs: kills, pickups, deaths, and how it ends.
#include "core/developer/developer_mode.h"
#include "core/events/home_messages.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "level/characters/base_character.h"
#include "level/characters/enemy.h"
#include "level/characters/player_ships.h"
#include "level/effects/effect_container.h"
#include "level/flow/db_controller.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_play_view.h"
#include "level/hud/game_scene.h"
#include "level/partner/coop_data.h"
#include "level/partner/partner_link.h"
#include "level/pickups/item_game_interface.h"
#include "level/pickups/item_game_manager.h"
#include "level/pickups/wingman_drops.h"
#include "rewards/vip/vip_controller.h"
#include "services/analytics.h"

namespace Data = PellwickDataManager;

void GameplayController::OnPlayerEatMiniShip(int indexSpawn) {
  WingmanDrops::Squad->OnPlayerEatItemChangeShip(indexSpawn);
}

void GameplayController::OnUpdate() {
  // The developer's key.
  if (isDeveloperTool && Input::KeyWentDown("Space")) {
    OnPlayerEatMiniShip(WingmanDrops::Squad->SpawnIndexOf(2));
    PlayerUpgrade();
  }
}

// Replacing the rules destroys the old object, so a reference taken from `Rules()` before this
// call must not be used after it.
void GameplayController::ChooseRules(GameMode mode, bool coop) {
  gameMode = mode;
  rules_ = ModeRules::For(mode, coop, *this);
}

void GameplayController::OnApplicationPause(bool paused) { rules_->OnPause(paused); }

void GameplayController::OnMainWaveHandle(const GameEvent::OnAMainWaveStart& message) { rules_->OnMainWave(message); }

// IDs below `kScoreOnly` are ignored altogether. `kScoreOnly` itself counts as a kill and earns
// score and mission progress, but drops nothing.
void GameplayController::OnEnemyDead(const GameEvent::OnAEnemyDead& message) {
  if (message.ID < GameEvent::OnAEnemyDead::kScoreOnly) return;
  rules_->OnKill();

  // The VIP share comes first and the wingmen's bonus is taken from the raised score. A base of
  // 100 with 20 percent VIP gives 120, a wingman bonus of 10 percent adds 12, and 132 is sent.
  // Dividing by 100.f keeps the fraction.
  int score = MathUtils::DecimalRoundingToInt(message.score * (1 + VipController::PercentScoreEnemy.Get() / 100.f));
  int bonus = SaturatedInt(percentIncreeScore * score / 100);
  GameUtils::RaiseMessage(HomeMessages::ScoreMessage{score + bonus, message.pos});
  Data::AddMissionProgress(std::to_string(message.ID));

  Ref enemy = message.enemy.As<IEnemy>();
  if (message.ID == GameEvent::OnAEnemyDead::kScoreOnly || !enemy) return;
  // A kill makes one drop request at most: ship change first, then max power, otherwise the
  // ordinary upgrade. The flag of a special drop is cleared, so a repeated message for the same
  // enemy can't drop it twice. While ship changes are barred, the flag stays and the kill falls
  // through to the other two.
  if (enemy->isDropChangeShipItem && itemGameManager->canSpawnChangeWeapon) {
    enemy->isDropChangeShipItem = false;
    itemGameManager->DropChangeShipItem(message.pos, -1);
  } else if (enemy->isDropMaxPowerItem()) {
    itemGameManager->DropMaxPowerItem(message.pos);
    enemy->SetDropMaxPowerItem(false);
  } else {
    itemGameManager->SpawnItemUpgrde(message.pos);
  }
}

void GameplayController::OnItemEat(const GameEvent::OnItemEat& message) {
  if (message.item.As<ItemGameInterface>()->itemType == ItemGameInterface::ItemType::UPGRADE) PlayerUpgrade();
}

// The level is counted even during max power or without a ship. It is then not shown at once; the
// end of max power puts the ship back on `weaponLevel`, with whatever was gained meanwhile.
void GameplayController::PlayerUpgrade() {
  ++weaponLevel;
  COOPData::SetShipPower(weaponLevel);
  Ref ship = PlayerShips::Player->CurrentShip();
  if (ship && !isPowing) view->ShowWeaponLevel(ship->Upgrade(weaponLevel, false, false));
}

// The wings are refreshed after the switch because their picture comes from the current ship.
void GameplayController::PlayerChangeWeapon(int nextShip) {
  view->ShowWeaponLevel(PlayerShips::Player->SwitchShip(nextShip, isPowing));
  powers_.ShowWings();
}

void GameplayController::OnWaveSpawnEvent(Vec2 posSpawnWave) {
  if (posSpawnWave.y <= -1.5f) SpawnAlert(posSpawnWave);
}

// In a view of 6 by 10 the edges are at 3 and 5. A point at (1, -7) is below, so the sign stands
// at (1, -5), turned by 90 degrees. One at (-4, 2) goes to the left edge at (-3, 2). One at (4,
// -7) is too far out sideways to count as below and goes to the right edge at (3, -7).
void GameplayController::SpawnAlert(Vec2 spawnPos) {
  if (!warningSignPrefab) return;
  Vec2 edge = sceneSize / 2.f;
  bool fromBelow = std::abs(spawnPos.x) <= edge.x && spawnPos.y <= -edge.y;
  Vec2 at = fromBelow ? Vec2(spawnPos.x, -edge.y) : Vec2(spawnPos.x > 0 ? edge.x : -edge.x, spawnPos.y);
  Ref sign = SimplePool::Spawn(warningSignPrefab, ToVec3(at), RotationZ(fromBelow ? 90 : 0));
  // Its picture stays upright and whole on screen, whichever edge the sign stands on.
  constexpr float kSignRadius = 0.4f;
  // Done after the spawn, since the sign's own turn and place would otherwise carry over to its
  // pictures. With edges at 3 and 5 they stay within 2.6 and 4.6 of the centre.
  for (Ref art : sign->Children()) {
    art->SetPosition(glm::clamp(at, kSignRadius - edge, edge - kSignRadius));
    art->SetAngle(0);
  }
}

// The phase is asked first, then the powers are switched off, and only then is the life settled.
// The mode's `DeathRules` decide which of three ways it goes: the ship flies on at once, the mode
// handles the end of respawns, or a respawn is offered after two seconds.
void GameplayController::OnPlayerDeadth() {
  if (!phase_.LoseShip()) return;  // the level has ended, and its lives with it
  if (isPowing) ActiveMaxPower(false);
  if (Data::GetLevelUnlocked(Data::HardValue) > 0) ActiveBombButton(false);

  if (lives_.LoseLife()) PlayerShips::Player->OnPlayerDead();
  switch (lives_.Settle(rules_->Deaths())) {
    case LifeCounter::Death::FliesOn:
      phase_.ShipBack();
      return PlayerShips::Player->RestartGame();
    case LifeCounter::Death::OutOfRespawns:
      return rules_->OutOfRespawns();
    case LifeCounter::Death::OfferRespawn:
      rules_->BeforeRespawnChoice();
      PlayerShips::Player->SetActive(false);
      After(Seconds(2), {this, &GameplayController::OfferRespawn});
  }
}

// The level may have ended during the two seconds' wait, so the phase is asked again. Slow motion
// ends before the panel opens, so that the halved time doesn't last into the choice.
void GameplayController::OfferRespawn() {
  if (!phase_.OfferRespawn()) return;
  powers_.EndSlowMotion();
  gameScene->ActiveChoiceRespawnPanel(true);
}

// The phase must have the ship back before the bomb button is armed, because the button refuses
// while `isPlayerDead` holds. The ship is made active again, having been hidden when the respawn
// was offered, before it restarts.
void GameplayController::OnRetry() {
  lives_.Revive();
  phase_.ShipBack();
  ActiveBombButton(true);
  powers_.AddBombOnRespawn();
  PlayerShips::Player->SetActive(true);
  EffectContainer::Instance->DespawnAll();
  PlayerShips::Player->RestartGame();
  if (Ref link = PartnerLink::current; link && Data::isDualPlayer) link->OnPlayerRespawn();
}

// Does nothing once an ending is under way. What a cleared level leads to is the mode's choice: an
// endless run goes on to its next level.
void GameplayController::CallEndLevel() {
  if (!phase_.HasEnding()) rules_->OnLevelCleared();
}

// The rewards hang on the phase accepting the win, so a level already lost can't pay them.
void GameplayController::WinGameHandle() {
  if (!phase_.Win()) return;
  if (Wallet().Difficulty() == ModePlay::Easy) Analytics::LogEndGameWin(Wallet().LevelChoose);
  Start(rules_->Victory());
}

bool GameplayController::IsNewShipUnlockBuyLevel() const {
  return Data::GetLevelUnlocked(Data::HardValue) >= Wallet().LevelChoose && dbController->GetUnlockShip(levelIndex);
}

Ref<MiniShipModelData> GameplayController::WingmanEarned() const {
  if (Data::GetLevelUnlocked(Data::HardValue) < Wallet().LevelChoose) return nullptr;
  return Tables().dataMiniShips->GetMiniShipUnlockByLevel(levelIndex);
}

// Also picks the tab that the upgrade screen opens on: 0 for ships, 1 for wingmen, with ships
// first when both have news. Without news the earlier choice stays.
bool GameplayController::CheckHasUpgradeShip() const {
  auto hasNews = [](auto plane) { return plane->IsHasNotifi(); };
  bool ship = std::ranges::any_of(dbController->ShipDB->itemDatas, hasNews) || Data::HasShipUnlocked.Get();
  bool wingman = std::ranges::any_of(Tables().dataMiniShips->miniShipData, hasNews);
  if (ship || wingman) Data::goToUpgarde = ship ? 0 : 1;
  return ship || wingman;
}

void GameplayController::LoseGame() {
  if (!phase_.Lose()) return;
  powers_.EndSlowMotion();
  if (Wallet().Difficulty() == ModePlay::Easy) Analytics::LogEndGameLose(Wallet().LevelChoose);
  // One is added in double, so a count at the top of the int range is capped and doesn't overflow.
  // `IsLuckyLevel` reads this count when a level is built.
  Data::SetLevelPlayTime(levelIndex, Data::HardValue,
                         SaturatedInt(Data::GetLevelPlayTime(levelIndex, Data::HardValue) + 1.0));
  rules_->RecordLoss();
  Start(rules_->Defeat());
}

void GameplayController::DebugDamage(float damageBase, float damageLevelShip, int numLane, float currentDamage,
                                     float currentDamagePerBullet) {
  if (!Root().isTestLevel) return;
  view->debugDamage->text = fmt::format(
      "Damage Base: {:.3f}\nDamage Level Ship: {:.3f}\nNum Lane: {}\ncurrentDamage: {:.3f}\n"
      "currentDamagePerBullet: {:.3f}\n",
      damageBase, damageLevelShip, numLane, currentDamage, currentDamagePerBullet);
}
