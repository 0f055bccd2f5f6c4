#include "coop/coop_rpc.h"

#include "bosses/framework/base_boss_fsm.h"
#include "coop/coop_ingame_controller.h"
#include "core/root/game_controller.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/canon_upgrade_data.h"
#include "data/ships/shop_data.h"
#include "level/flow/gameplay_controller.h"
#include "level/partner/coop_data.h"
#include "player/ship/player_clone_container.h"
#include "rewards/vip/vip_controller.h"

COMPONENT(COOPRPC, Component);

namespace {

namespace Data = PellwickDataManager;

constexpr float kDamageMargin = 3;      // for wingmen, bonuses and the bunching of hits over a poor line
constexpr float kMostSavedSeconds = 5;  // a partner's hits held up by a stalled line arrive at once

/// The damage a second of a ship at the top of its upgrades and at max power, as the ship's controller sums its main
/// and sub weapons' damage there, at one volley of each a second.
float TopDamageASecond(const InfinityItemData& ship) {
  const DataBaseShip& base = ship.Base();
  double steps = 1;
  for (const UpgradeLevelData& step : ship.UpgradeData->upgradeDatas) steps += step.percentIncreeDamage;
  double power = 0;
  for (const CanonUpgarde& row : Tables().canonsUpgrade->canonsUpgrade) power += row.percentDamageBonnus / 100;
  double main = base.Base_DMG * steps, sub = base.BaseSub_DMG * steps;
  double bonus = 2 * base.Base_DMG * power + main;
  return static_cast<float>((main + bonus) + (sub + base.BaseSub_DMG * power + bonus));
}

/// The most bombs that a player brings into a level: the one that everyone has, one for premium, those that the top VIP
/// level has gathered from every level below it and an equipped one; and whether a respawn may bring one more, as it
/// does at a VIP level that gives one (a respawn tops the bombs up to one, and never adds more).
std::pair<int, bool> MostBombs() {
  int most = 3, onRespawn = 0;
  if (Ref vip = OnRoot<VipController>::Instance()) {
    for (const VipDataModle& level : vip->vipData->data) {
      for (const VipBenefit& benefit : level.benefits) {
        most += std::max(benefit.NumBoomAddInMission, 0);
        onRespawn += std::max(benefit.NumBoomAddWhenRespawn, 0);
      }
    }
  }
  return {most, onRespawn > 0};
}

/// A call that takes no arguments came with none.
bool NoArguments(const std::string& name, const std::vector<Rooms::Value>& arguments) {
  if (!arguments.empty()) COOPData::Ignore(fmt::format("\"{}\" with the wrong arguments", name));
  return arguments.empty();
}

/// The one argument of a call, when it has the type that the call takes.
template <class T>
const T* Argument(const std::string& name, const std::vector<Rooms::Value>& arguments) {
  const T* value = arguments.size() == 1 ? std::get_if<T>(&arguments[0]) : nullptr;
  if (!value) COOPData::Ignore(fmt::format("\"{}\" with the wrong arguments", name));
  return value;
}

Ref<BaseBossController> Boss() {
  Ref level = COOPIngameController::instance;
  return level ? level->bossController : nullptr;
}

}  // namespace

/// The most that the partner's ship deals in a second; the strongest ship's when its ship is not known.
float COOPRPC::PartnerDamageASecond() {
  const ShopData& ships = *Tables().dataShips;
  if (Ref ship = ships.FindShip(COOPData::otherData.shipSelect)) return TopDamageASecond(*ship);
  float most = 0;
  for (Ref ship : ships.itemDatas) most = std::max(most, TopDamageASecond(*ship));
  return most;
}

void COOPRPC::OnCreate() { Rooms::Listen({.onCall = {this, &COOPRPC::OnCall}}); }

void COOPRPC::UpdateDameBoss(float dame) {
  Send("RPC_UpdateDameBoss", {dame}, true, /*evenAfterWin=*/dame == BaseBossController::kFatalDamage);
}

void COOPRPC::Send(const std::string& name, const std::vector<Rooms::Value>& arguments, bool keep, bool evenAfterWin) {
  // A partner whose line went silent may come back within the room's wait, and reads what was kept meanwhile.
  if ((Data::isPlayerOut && !keep) || !Rooms::IsConnected()) return;
  if (COOPData::myData.status == StatusConnect::WIN && !evenAfterWin) return;
  Rooms::Call(name, arguments, keep);
}

// Hits are metered by when they were dealt, on the network clock, however late and bunched they arrive: a batch held
// up by a stalled line or a lost server comes whole. No time claimed goes back before the last, nor beyond now.
bool COOPRPC::Affords(float dame, double sentAt) {
  float rate = kDamageMargin * PartnerDamageASecond();
  if (damageBudget_ < 0) damageBudget_ = rate, lastHit_ = sentAt;  // a second's worth to begin with
  double dealt = std::max(sentAt, lastHit_);
  damageBudget_ = std::min(damageBudget_ + rate * static_cast<float>(dealt - lastHit_), rate * kMostSavedSeconds);
  lastHit_ = dealt;
  if (dame > damageBudget_) return false;
  damageBudget_ -= dame;
  return true;
}

bool COOPRPC::TakePartnerBomb() {
  auto [most, onRespawn] = MostBombs();
  if (partnerBombsUsed_ >= most + (onRespawn ? partnerRespawns_ : 0)) return false;
  ++partnerBombsUsed_;
  return true;
}

void COOPRPC::OnCall(const Rooms::Player& player, const std::string& name, const std::vector<Rooms::Value>& arguments,
                     double sentAt) {
  if (player.isLocal) return;
  if (!COOPData::IsPartner(player)) return COOPData::Ignore("a call from a player who is not the partner");
  Ref level = COOPIngameController::instance;
  if (name == "RPC_ConnectLoop") {
    if (NoArguments(name, arguments) && level) level->CheckConnect();
  } else if (name == "RPC_SpawnPlayer" || name == "RPC_SpawnBossClone") {
    const int32_t* viewId = Argument<int32_t>(name, arguments);
    if (!viewId || !level) return;
    if (*viewId <= 0) return COOPData::Ignore("a view id out of range");
    name == "RPC_SpawnPlayer" ? level->SpawnOtherPlayer(*viewId) : level->OnBossCloneId(*viewId);
  } else if (name == "PRC_CallActionBoss") {
    const int32_t* index = Argument<int32_t>(name, arguments);
    Ref boss = Boss().As<BaseBossFSM>();
    if (!index || !boss) return;
    if (*index < 0 || *index >= boss->AttackCount()) return COOPData::Ignore("an attack out of range");
    boss->CallActionAttack(*index);
  } else if (name == "RPC_UpdateDameBoss") {
    const float* dame = Argument<float>(name, arguments);
    if (!dame) return;
    // The partner's death blow is the one value above any hit.
    if (!(*dame >= 0 && *dame <= BaseBossController::kFatalDamage)) return COOPData::Ignore("damage out of range");
    if (*dame != BaseBossController::kFatalDamage && !Affords(*dame, sentAt)) {
      return COOPData::Ignore("damage beyond what the partner's ship could deal");
    }
    if (Ref boss = Boss()) boss->TakeDameClone(*dame);
  } else if (name == "RPC_OnPlayerDead") {
    if (!NoArguments(name, arguments)) return;
    Log::Info("co-op: the partner is down");
    partnerDown_ = true;
    if (Ref partner = PlayerCloneContainer::Instance) partner->OnPlayerDead();
  } else if (name == "RPC_OnPlayerRespawn") {
    if (!NoArguments(name, arguments)) return;
    // Only a ship that went down flies again, once for each time, and each time may bring one more bomb.
    if (!std::exchange(partnerDown_, false)) return COOPData::Ignore("a respawn of a partner who is not down");
    Log::Info("co-op: the partner flies again");
    ++partnerRespawns_;
    if (Ref gameplay = GameplayController::Instance) gameplay->OnCloneRetry();
  } else if (name == "RPC_OnPlayerActiveBoom") {
    if (!NoArguments(name, arguments)) return;
    if (!TakePartnerBomb()) return COOPData::Ignore("a bomb beyond those that the partner holds");
    if (Ref gameplay = GameplayController::Instance) gameplay->ActiveBoomClone();
  } else {
    COOPData::Ignore(fmt::format("an unknown call \"{}\"", name.substr(0, 40)));
  }
}
