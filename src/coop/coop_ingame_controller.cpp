/*
 * Runs the shared boss fight on each phone, from the loaded level to its end. The master makes the
 * real boss and sends its view id, and the member ties its copy to that id; both then count down
 * to one network time and start. During the fight, changes in the partner's record are mirrored
 * onto its ship and wingmen here, while this player's events go out through `rpc`. When the
 * partner or the link is lost, the two players' statuses and the co-op flags decide whether the
 * fight goes on alone, is lost, or is given up. A partner who comes back is built up again from
 * its last record and view id.
 */
#include "coop/coop_ingame_controller.h"

#include "bosses/framework/base_boss_fsm.h"
#include "coop/coop_player.h"
#include "coop/coop_rpc.h"
#include "core/audio/music_manager.h"
#include "core/popups/confirm_box.h"
#include "core/popups/waiting_box.h"
#include "core/root/context.h"
#include "core/text/localization.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_controller.h"
#include "platform/online/web.h"
#include "player/ship/player_clone_container.h"
#include "player/ship/player_container.h"
#include "player/wingmen/mini_ship_container.h"

COMPONENT(COOPIngameController, Component, rpc, prefPosPlayer, timer);

namespace {

namespace Data = PellwickDataManager;

Ref<GameplayController> Level() { return GameplayController::Instance; }

}  // namespace

void COOPIngameController::OnCreate() {
  // Only the first controller takes both pointers, and `OnDestroy` clears them only if they are
  // its own.
  if (!instance) instance = this, PartnerLink::current = this;
  Rooms::Listen({.onLeftRoom = {this, &COOPIngameController::OnLocalLeft},
                 .onPlayerEntered = {this, &COOPIngameController::OnPartnerBack},
                 .onPlayerLeft = {this, &COOPIngameController::OnPartnerLeft},
                 .onDisconnected = {this, &COOPIngameController::OnDisconnected},
                 .onLinkDown = {this, &COOPIngameController::OnLinkDown},
                 .onLinkBack = {this, &COOPIngameController::OnLinkBack}});
}

// However the fight ended, the next one starts from nothing.
void COOPIngameController::OnDestroy() {
  // This comes before the test of `instance`, as the time scale belongs to the whole game: left at
  // 0, it would freeze the next scene too.
  if (std::exchange(linkPaused_, false)) Time::SetScale(scaleBeforeLink_);
  if (instance != this) return;
  instance = nullptr;
  PartnerLink::current = nullptr;
  if (Data::isDualPlayer || Data::isRoomMember) EndCoop();
}

// Like the four calls after it, this passes an event on to the partner and drops it when there is
// no `rpc`.
void COOPIngameController::OnPlayerDead() {
  if (rpc) rpc->OnPlayerDead();
}

void COOPIngameController::OnPlayerRespawn() {
  if (rpc) rpc->OnPlayerRespawn();
}

void COOPIngameController::OnPlayerActiveBoom() {
  if (rpc) rpc->OnPlayerActiveBoom();
}

void COOPIngameController::CallActionBoss(int action) {
  if (rpc) rpc->CallActionBoss(action);
}

void COOPIngameController::UpdateDameBoss(float dame) {
  if (rpc) rpc->UpdateDameBoss(dame);
}

// Every boss of the level registers; in co-op the copy waits for the master's view id, and the master makes it.
void COOPIngameController::OnBossInit(Ref<BaseBossController> boss, bool isClone) {
  bossController = boss;
  // The boss is stored first because both branches read it. Outside co-op nothing more happens.
  if (Data::isDualPlayer) isClone ? TrySpawnBossClone() : InitBossReal();
}

void COOPIngameController::ShareWin() {
  if (bossController) bossController->OnBossDeathPublic();
}

// Works from the partner's record, so that has to have arrived before this is called.
void COOPIngameController::BuildPartner() {
  Ref level = Level();
  Ref partner = level->cloneContainer;
  partner->shipPower = COOPData::otherData.shipPower;
  partner->Init(Data::isRoomMember);
  level->miniShipContainer->InitClone(partner, COOPData::otherData.listMiniShip);
}

// Brings the partner's ship in line with its new record. Shield and full power are set from `now`
// on each call, while the power level, the ship and the wingmen are touched only when they differ
// from `before`.
void COOPIngameController::Mirror(const COOPPlayerData& before, const COOPPlayerData& now) {
  Ref partner = PlayerCloneContainer::Instance;
  Ref level = Level();
  if (!partner || !level) return;
  partner->shipPower = now.shipPower;
  if (partner->isInitDone) {
    now.isActiveShield ? partner->ActiveShield() : partner->StopActiveShield();
    now.isShipMaxPower ? partner->ActivePow() : partner->StopActivePow();
    if (now.shipPower != before.shipPower && !now.isShipMaxPower) partner->OnUpdatePower();
    // A ship of -1 in the old record means that none was known yet, so the first one to arrive is
    // not taken for a switch.
    if (before.shipSelect != -1 && before.shipSelect != now.shipSelect) {
      partner->SwitchShip(now.shipSelect, now.isShipMaxPower);
    }
  }
  for (SidePosPlayer side : {SidePosPlayer::Left, SidePosPlayer::Right}) {
    int id = now.selectedMiniShip[static_cast<int>(side)];
    // An unchanged side is skipped, so a record sent again spawns nothing twice. From {3, -1} to
    // {-1, 5}, the left wingman goes and wingman 5 appears on the right.
    if (id == before.selectedMiniShip[static_cast<int>(side)]) continue;
    id == -1 ? level->miniShipContainer->DespawnMiniShipClone(side)
             : level->miniShipContainer->SpawnMiniShipClone(id, side);
  }
}

void COOPIngameController::StartReload() {
  if (!reload_.IsRunning()) reload_ = Start(ReloadStatus());
}

Routine COOPIngameController::ReloadStatus() {
  auto partnerWaits = [] {
    StatusConnect partner = COOPData::otherData.status;
    return COOPData::myData.status == StatusConnect::INIT_DONE &&
           (partner == StatusConnect::WAITING || partner == StatusConnect::INIT_DONE);
  };
  while (partnerWaits()) {
    co_await Seconds(2);
    // Asked again after the wait, since either status may have moved on in those two seconds.
    if (partnerWaits()) COOPData::ReSendMyData();
  }
}

// Once a level: a late echo of this player's own record can bring the status machine here a second time.
void COOPIngameController::OnStart(double time) {
  if (std::exchange(hasStarted_, true)) return;
  startTime = time;
  startTimer = true;
  InitRealPlayer();
  countdown_ = Start(StartCountdown());
}

// Both phones count to the same network time, so both ships rise together.
Routine COOPIngameController::StartCountdown() {
  while ((timerIncrementValue = Rooms::NetworkTime() - startTime) < timer) co_await NextFrame();
  // With a start time of 100 and a timer of 3, both phones get here at network time 103. One that
  // heard of the start 0.4 s late waits only 2.6 s.
  startTimer = false;
  Level()->StartCoopFight();
  if (Ref partner = PlayerCloneContainer::Instance) partner->StartGame();
  // The ticket is spent when the countdown ends, not when the match is made.
  Data::CountPlayBossFight.Add(-1);
}

// Uses the proxy it is given, or makes one when that is null, and fixes it to the middle of
// `parent` so that it moves along with it. Callers have to store the result.
Ref<COOPPlayer> COOPIngameController::PlaceProxy(Ref<COOPPlayer> proxy, Ref<Node> parent, int viewId, bool isMine) {
  if (!proxy) proxy = Instantiate(prefPosPlayer, {.parent = parent});
  proxy->SetParent(parent, Keep::Local);
  proxy->SetLocalPosition(Vec3(0));
  proxy->SetView(viewId, isMine);
  return proxy;
}

void COOPIngameController::InitRealPlayer() {
  // A proxy is made and announced only if there is none. `OnPartnerLeft` destroys it, so a partner
  // who returns is sent a new view id.
  if (!myPlayerController) {
    int viewId = Rooms::AllocateViewId();
    myPlayerController = PlaceProxy(nullptr, Level()->playerContainer->GetNode(), viewId, true);
    rpc->SpawnPlayer(viewId);
  }
  isCheck = true;
  corCheckConnect.Stop();
  corCheckConnect = Start(CheckInternet());
  CheckConnect();
}

void COOPIngameController::SpawnOtherPlayer(int viewId) {
  // Kept so that `OnPartnerBack` can rebuild the proxy, which is destroyed when the partner
  // leaves.
  partnerViewId_ = viewId;
  Ref partner = Level()->cloneContainer;
  otherPlayerController = PlaceProxy(otherPlayerController, partner->GetNode(), viewId, false);
  // Set before the routine starts, as its loop ends as soon as it finds this false.
  isCheck = true;
  corCheckConnect.Stop();
  corCheckConnect = Start(CheckInternet());
  CheckConnect();
}

void COOPIngameController::InitBossReal() {
  if (Data::isPlayerOut || !bossController || boss) return;
  int viewId = Rooms::AllocateViewId();
  boss = PlaceProxy(nullptr, bossController->GetNode(), viewId, true);
  rpc->SpawnBossClone(viewId);
}

void COOPIngameController::TrySpawnBossClone() {
  // The view id and the boss may come in either order, and each arrival restarts the wait. One
  // wait runs at a time, with a fresh five seconds.
  bossWait_.Stop();
  bossWait_ = Start(WaitForBossClone());
}

void COOPIngameController::OnBossCloneId(int viewId) {
  viewIdBossClone = viewId;
  TrySpawnBossClone();
}

Routine COOPIngameController::WaitForBossClone() {
  for (float waited = 0; waited < 5; waited += 0.2f) {
    // A view id of -1 means that the master has not sent one yet.
    if (viewIdBossClone != -1 && bossController) co_return SpawnBossClone(viewIdBossClone);
    co_await Seconds(0.2f);
  }
  if (!Data::isRoomMember) co_return;  // the partner left and this phone took the boss over
  EndCoop();
  ShowErrorAndLeave("s_CheckInternetConnection");
}

void COOPIngameController::SpawnBossClone(int viewId) {
  boss = PlaceProxy(boss, bossController->GetNode(), viewId, false);
}

void COOPIngameController::CheckConnect() {
  After(Seconds(1), {this, [this] {
                       // Tested after the second has passed, because the partner may leave in the
                       // meantime.
                       if (!Data::isPlayerOut && rpc) rpc->ConnectLoop();
                     }});
}

Routine COOPIngameController::CheckInternet() {
  while (isCheck) {
    co_await Seconds(1);
    if (isCheck && !Web::IsInternetReachable()) {
      isCheck = false;
      // A phone without internet is treated as a timed-out link, whether or not the room has
      // noticed yet.
      co_return OnDisconnected(Rooms::Cause::ClientTimeout);
    }
  }
}

void COOPIngameController::StopCheckConnect() {
  isCheck = false;
  corCheckConnect.Stop();
}

// The pointers are nulled as well, since a null one is the sign by which a new proxy is made.
void COOPIngameController::DestroyProxies() {
  for (Ref<COOPPlayer>* proxy : {&myPlayerController, &otherPlayerController, &boss}) {
    if (*proxy) (*proxy)->GetNode()->Destroy();
    *proxy = nullptr;
  }
}

void COOPIngameController::ShowErrorAndLeave(std::string_view messageKey) {
  ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_Error"), Localization::Get(messageKey),
                                     {WholeRun(), [] { Context::LoadLevelAsyn("Choose"); }}, "Yes");
}

void COOPIngameController::OnPartnerLeft(const Rooms::Player& player) {
  if (!Data::isDualPlayer || !COOPData::IsPartner(player)) return;
  if (!Data::isPlayerOut && COOPData::myData.status != StatusConnect::WIN) Log::Info("co-op: the partner left");
  DestroyProxies();
  // The rest runs once for each departure; `OnPartnerBack` clears the flag again.
  if (std::exchange(Data::isPlayerOut, true)) return;
  StopCheckConnect();

  StatusConnect mine = COOPData::myData.status;
  bool bothStarted = mine == StatusConnect::COMPLETE_INIT && COOPData::otherData.status >= StatusConnect::COMPLETE_INIT;
  // The fight is given up unless both had started it. If this player is at `COMPLETE_INIT` and the
  // partner still below it, the match ends with a message.
  if (mine < StatusConnect::COMPLETE_INIT || (mine == StatusConnect::COMPLETE_INIT && !bothStarted)) {
    EndCoop();
    return ShowErrorAndLeave("s_SuccessFail");
  }
  // Both were fighting, so this player goes on alone. The co-op flag stays set, as `OnPartnerBack`
  // needs it to join the two again.
  if (mine == StatusConnect::COMPLETE_INIT) {
    Ref level = Level();
    if (Ref partner = PlayerCloneContainer::Instance) {
      partner->OnPlayerDead();
      partner->SetActive(false);
    }
    level->miniShipContainer->DespawnMiniShipClone(SidePosPlayer::Left);
    level->miniShipContainer->DespawnMiniShipClone(SidePosPlayer::Right);
    if (Data::isRoomMember) TakeOverBoss();
    return;
  }
  if (mine == StatusConnect::DEAD) {
    Ref level = Level();
    // With this player dead and the partner gone, nobody is left to fight. The flag keeps the loss
    // from being declared twice.
    if (!level->isActiveDeadAll) {
      level->isActiveDeadAll = true;
      level->LoseGame();
    }
    EndCoop();
  }
}

// A partner whose line went silent mid-fight, and that the room took back: the fight is one again, as it stands. Its
// ship flies in again, and the boss is again the master's, which the member's copy follows.
void COOPIngameController::OnPartnerBack(const Rooms::Player& player) {
  if (!Data::isDualPlayer || !Data::isPlayerOut || !COOPData::IsPartner(player)) return;
  if (COOPData::myData.status != StatusConnect::COMPLETE_INIT ||
      COOPData::otherData.status < StatusConnect::COMPLETE_INIT)
    return;  // the fight was given up when it left, or is over
  Log::Info("co-op: the partner is back");
  // Cleared before the proxies are rebuilt, because `InitBossReal` does nothing while it is set.
  Data::isPlayerOut = false;
  // This makes the phone the room's member again, so it has to come before the test of
  // `isRoomMember` below.
  if (tookOverBoss_ && player.isMaster) GiveBossBack();
  Ref level = Level();
  if (COOPData::otherData.status != StatusConnect::DEAD) level->OnCloneRetry();
  // An old record without wingmen makes `Mirror` see each one that the partner has as new, and
  // spawn it again.
  COOPPlayerData noWingmen = COOPData::otherData;
  noWingmen.selectedMiniShip = {-1, -1};
  Mirror(noWingmen, COOPData::otherData);
  InitRealPlayer();
  if (partnerViewId_ > 0) SpawnOtherPlayer(partnerViewId_);
  if (!Data::isRoomMember) {
    InitBossReal();
  } else if (viewIdBossClone != -1) {
    TrySpawnBossClone();
  }
}

void COOPIngameController::GiveBossBack() {
  tookOverBoss_ = false;
  Data::isRoomMember = true;
  if (bossController) bossController->isClone = true;
}

// The room member's copy becomes the boss itself, and fights on by itself.
void COOPIngameController::TakeOverBoss() {
  Data::isRoomMember = false;
  tookOverBoss_ = true;
  Ref fsm = bossController.As<BaseBossFSM>();
  if (!bossController) return;
  bossController->isClone = false;
  // A boss that is still coming in is left to finish its entrance. Any other is sent to idle and
  // told to attack two seconds later.
  if (!fsm || fsm->CurrentState() == Ref<BaseState>(fsm->appearState.Pointer())) return;
  fsm->BossMoveIdle(nullptr, 0);
  After(Seconds(2), {fsm, [fsm] { fsm->CallActionAttack(); }});
}

void COOPIngameController::OnLocalLeft() {
  StopCheckConnect();
  COOPData::Reset();
}

void COOPIngameController::OnLinkDown() {
  // The scale is saved once for each loss. A second call while paused would save 0, and the link's
  // return would then leave the game frozen.
  if (!Data::isDualPlayer || std::exchange(linkPaused_, true)) return;
  scaleBeforeLink_ = Time::Scale();
  Time::SetScale(0);
  Context::Waiting()->ShowWaiting();
}

void COOPIngameController::OnLinkBack() {
  if (!std::exchange(linkPaused_, false)) return;
  Time::SetScale(scaleBeforeLink_);
  Context::Waiting()->HideWaiting();
}

void COOPIngameController::OnDisconnected(Rooms::Cause cause) {
  // Undoes the pause first, as the branch that ends in a lost game does not touch the time scale
  // itself.
  if (linkPaused_) OnLinkBack();
  DestroyProxies();
  // Read before the reset wipes it, since the test for a won fight below needs it.
  StatusConnect was = COOPData::myData.status;
  COOPData::Reset();
  COOPData::ReSendMyData();
  if (cause == Rooms::Cause::ClientTimeout) {
    if (Data::isDualPlayer) Rooms::Disconnect();
    // The game stands still behind the message until the player answers it, which sets the scale
    // back to 1 and loads the map.
    Time::SetScale(0);
    Data::isDualPlayer = Data::isRoomMember = false;
    ConfirmBox::Setup()->AddMessageYes(Localization::Get("s_Error"), Localization::Get("s_CheckInternetConnection"),
                                       {WholeRun(),
                                        [] {
                                          Time::SetScale(1);
                                          Context::LoadLevelAsyn("Choose");
                                        }},
                                       "Yes");
    return;
  }
  // A fight already won is not turned into a loss by a link that drops afterwards.
  if (was == StatusConnect::WIN || !Data::isDualPlayer) return;
  ConfirmBox::Notice("s_Error", "s_OutDual");
  Ref level = Level();
  level->isActiveDeadAll = true;
  // The respawns are used up before the loss is declared, so that none remain when `LoseGame`
  // runs.
  level->Lives().UseUpRespawns();
  level->LoseGame();
  EndCoop();
}
