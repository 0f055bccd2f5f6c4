#include "coop/coop_rpc.h"

#include "bosses/framework/base_boss_fsm.h"
#include "coop/coop_data.h"
#include "coop/coop_ingame_controller.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/player_clone_container.h"

COMPONENT(COOPRPC, Component);

namespace {

namespace Data = PellwickDataManager;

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

void COOPRPC::OnCreate() {
  if (!Instance) Instance = this;
  Rooms::Listen({.onCall = {this, &COOPRPC::OnCall}});
}

void COOPRPC::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void COOPRPC::UpdateDameBoss(float dame) {
  Send("RPC_UpdateDameBoss", {dame}, true, /*evenAfterWin=*/dame == BaseBossController::kFatalDamage);
}

void COOPRPC::Send(const std::string& name, const std::vector<Rooms::Value>& arguments, bool keep, bool evenAfterWin) {
  if (Data::isPlayerOut || !Rooms::IsConnected()) return;
  if (COOPData::myData.status == StatusConnect::WIN && !evenAfterWin) return;
  Rooms::Call(name, arguments, keep);
}

void COOPRPC::OnCall(const Rooms::Player& player, const std::string& name, const std::vector<Rooms::Value>& arguments) {
  if (player.isLocal) return;
  Ref level = COOPIngameController::instance;
  if (name == "RPC_ConnectLoop") {
    if (level) level->CheckConnect();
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
    if (Ref boss = Boss()) boss->TakeDameClone(*dame);
  } else if (name == "RPC_OnPlayerDead") {
    Log::Info("co-op: the partner is down");
    if (Ref partner = PlayerCloneContainer::Instance) partner->OnPlayerDead();
  } else if (name == "RPC_OnPlayerRespawn") {
    Log::Info("co-op: the partner flies again");
    if (Ref gameplay = GameplayController::Instance) gameplay->OnCloneRetry();
  } else if (name == "RPC_OnPlayerActiveBoom") {
    if (Ref gameplay = GameplayController::Instance) gameplay->ActiveBoomClone();
  } else {
    COOPData::Ignore(fmt::format("an unknown call \"{}\"", name.substr(0, 40)));
  }
}
