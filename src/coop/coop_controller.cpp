// The lobby: connect (5 s at most), join a room for the chosen level or make one, wait with the search panel for a
// second player, then both wait for the other's record (5 s for the list, 3 s for its status) and load the level.
// A partner whose status never comes is let go, and the search goes on; every other failure ends with no link, no
// co-op flags, and a message.
#include "coop/coop_controller.h"

#include "coop/coop_ingame_controller.h"
#include "core/popups/confirm_box.h"
#include "core/popups/waiting_box.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "data/user_profile.h"
#include "level/partner/coop_data.h"
#include "menus/map/choose_level_scene.h"
#include "menus/map/panel_wait_script.h"
#include "platform/online/web.h"

COMPONENT(COOPController, Component);

namespace {

namespace Data = PellwickDataManager;

Rooms::Table RoomProperties() {
  return {{"Room", std::to_string(Wallet().LevelChoose)}, {"Type", std::string("COOP")}};
}

Ref<PanelWaitScript> SearchPanel() {
  Ref scene = ChooseLevelController::instance;
  return scene ? scene->panelWaitCoop : nullptr;
}

void HideSearchPanel() {
  if (Ref panel = SearchPanel(); panel && panel->IsActive()) panel->Close();
}

bool HasPartner() { return Rooms::PlayersInRoom().size() > 1; }

}  // namespace

void COOPController::OnCreate() {
  if (!CoopLobby::instance) CoopLobby::instance = this;
  Rooms::Listen({.onConnected = {this, &COOPController::OnConnected},
                 .onJoinRandomFailed = {this, &COOPController::OnJoinRandomFailed},
                 .onCreatedRoom = {this, &COOPController::OnCreatedRoom},
                 .onJoinedRoom = {this, &COOPController::OnJoinedRoom},
                 .onLeftRoom = {this, &COOPController::OnLeftRoom},
                 .onPlayerEntered = {this, &COOPController::OnPlayerEntered},
                 .onDisconnected = {this, &COOPController::OnDisconnected},
                 .onPlayerProperties = {this, &COOPController::OnPlayerProperties}});
}

void COOPController::CheckCountPlay() {
  DateTime now = Clock::Now();
  if (now.DayOfYear() == Data::TodayBossfight.Get().DayOfYear()) return;
  Data::TodayBossfight.Set(now);
  Data::CountPlayBossFight.Set(Data::kBossTicketsADay);
}

void COOPController::ButtonInvite() {
  if (!Web::IsInternetReachable()) return ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  isCancelConnecting = false;
  if (Rooms::IsConnected()) Rooms::Disconnect();
  Context::Waiting()->ShowWaiting();
  corConnect.Stop();
  corConnect = Start(ConnectWatch());
  Rooms::Connect();
}

void COOPController::ButtonLeft() {
  Data::isDualPlayer = Data::isRoomMember = false;
  Rooms::Disconnect();
}

void COOPController::CancelConnecting() {
  if (!corConnect.IsRunning()) return;
  isCancelConnecting = true;
  Context::Waiting()->HideWaiting();
}

Routine COOPController::ConnectWatch() {
  co_await Seconds(5);
  Context::Waiting()->HideWaiting();
  Rooms::Disconnect();
  Log::Info("co-op: no link within 5 s");
  if (!isCancelConnecting) ConfirmBox::Notice("s_Error", "s_CheckInternetConnection");
  isCancelConnecting = false;
}

void COOPController::OnDisconnected(Rooms::Cause cause) {
  if (cause != Rooms::Cause::Refused || !corConnect.IsRunning()) return;
  corConnect.Stop();
  Context::Waiting()->HideWaiting();
  if (!std::exchange(isCancelConnecting, false)) ConfirmBox::Notice("s_Error", "s_CoopCredentialsRefused");
}

void COOPController::OnConnected() {
  corConnect.Stop();
  if (!std::exchange(isCancelConnecting, false)) {
    COOPData::Reset();
    COOPData::ReSendMyData();
    Rooms::JoinRandom(RoomProperties());
    Context::Waiting()->HideWaiting();
    if (Ref panel = SearchPanel()) panel->Show();
  }
}

void COOPController::OnJoinRandomFailed() {
  if (Rooms::IsConnected()) Rooms::CreateRoom({.maxPlayers = 2, .playerTtlMs = 3000, .properties = RoomProperties()});
}

void COOPController::FillMyData() {
  COOPPlayerData& data = COOPData::myData;
  data.status = std::max(data.status, StatusConnect::JOIN);
  data.shipSelect = Data::idShipStart_ModeBoss;
  Ref ship = Tables().dataShips->FindShip(Data::idShipStart_ModeBoss);
  data.shipPower = ship ? ship->MaxPower() : 0;
  data.isShipMaxPower = data.isActiveShield = false;
  data.listMiniShip.clear();
  for (Ref wingman : Tables().dataMiniShips->GetMiniShipsUnlocked()) data.listMiniShip.push_back(wingman->ID);
  std::ranges::sort(data.listMiniShip);
  data.selectedMiniShip = {-1, -1};
  COOPData::ReSendMyData();
}

void COOPController::OnCreatedRoom() {
  Data::isDualPlayer = true;
  FillMyData();
}

void COOPController::OnJoinedRoom() {
  Data::isDualPlayer = true;
  COOPData::myData.status = StatusConnect::JOIN;
  FillMyData();
  if (!HasPartner()) return;
  Data::isRoomMember = !Rooms::PlayersInRoom().front().isMaster;
  StartPartnerWait();
}

// Only in the lobby: once the level loads, the room is closed and its pair fixed.
void COOPController::OnPlayerEntered(const Rooms::Player&) {
  std::vector<Rooms::Player> players = Rooms::PlayersInRoom();
  if (players.size() < 2 || !players.front().isMaster || COOPData::myData.status >= StatusConnect::CHANGE_SCENE) return;
  Rooms::SetRoomOpen(false);
  Data::isRoomMember = false;
  StartPartnerWait();
}

void COOPController::OnLeftRoom() { Data::isDualPlayer = false; }

void COOPController::OnPlayerProperties(const Rooms::Player& player, const Rooms::Table& properties) {
  COOPData::UpdatePlayerProperties(player, properties);
}

// Once a match: a player whom the room lost for a moment and lists again must not load the level a second time. The
// wait's own cover has a time-out.
void COOPController::StartPartnerWait() {
  if (partnerWait_.IsRunning() || COOPData::myData.status >= StatusConnect::CHANGE_SCENE) return;
  if (!resend_.IsRunning()) resend_ = Start(ResendProperties());
  partnerWait_.Stop();
  partnerWait_ = Start(PartnerWait());
}

Routine COOPController::ResendProperties() {
  while (Rooms::IsConnected() && Rooms::InRoom() && COOPData::myData.status <= StatusConnect::INIT_DONE) {
    co_await Seconds(0.5f);
    if (Rooms::IsConnected() && Rooms::InRoom()) COOPData::ReSendMyData();
  }
}

void COOPController::Fail(std::string_view messageKey, bool clearsDualPlayer) {
  Context::Waiting()->HideWaiting();
  HideSearchPanel();
  if (clearsDualPlayer) Data::isDualPlayer = Data::isRoomMember = false;
  Rooms::Disconnect();
  Log::Info("co-op: the match was not made ({})", messageKey);
  ConfirmBox::Notice("s_Error", messageKey);
}

Routine COOPController::PartnerWait() {
  Data::isPlayerOut = false;
  Context::Waiting()->ShowWaiting(10);
  // The panel says what is going on, so the cover over it only holds the finger back.
  if (Ref panel = SearchPanel(); panel && panel->IsActive()) {
    panel->ShowPartnerFound();
    Context::Waiting()->ShowWaitingWithoutIcon();
  }
  float waited = 0;
  for (; waited < 5 && Rooms::IsConnected() && !HasPartner(); waited += 0.2f) co_await Seconds(0.2f);
  // Cleared here too, or the next fight alone would be set up as co-op.
  if (!Rooms::IsConnected() || !HasPartner()) co_return Fail("s_CheckInternetConnection", true);

  if (COOPData::myData.status <= StatusConnect::JOIN) COOPData::myData.status = StatusConnect::CHANGE_SCENE;
  COOPData::ReSendMyData();
  co_await SceneChange();
}

Routine COOPController::SceneChange() {
  float waited = 0;
  for (; waited < 3 && COOPData::otherData.status <= StatusConnect::JOIN && HasPartner(); waited += 0.2f) {
    co_await Seconds(0.2f);
  }
  if (waited < 3 && HasPartner()) {
    HideSearchPanel();
    GameUtils::gameMode = GameMode::BOSS_MODE;
    Log::Info("co-op: into the level, as the room's {}", Data::isRoomMember ? "member" : "master");
    Context::LoadLevelAsyn("Level");
    co_return;
  }
  if (!HasPartner()) co_return Fail("s_CheckInternetConnection", true);
  // One who never said in all that time that it is on its way is no partner: any key can list itself in a room and
  // say no more, again and again. The search goes on, in the time that it has left.
  Ref panel = SearchPanel();
  if (!panel || !panel->IsActive()) co_return Fail("s_SuccessFail", true);
  if (Data::isRoomMember) {
    Log::Info("co-op: the room's master never said where it stands; the room is left, and the search goes on");
    Rooms::LeaveRoom();
    Rooms::JoinRandom(RoomProperties());
  } else {
    Log::Info("co-op: the partner never said where it stands; it is sent away, and the room waits on");
    Rooms::SetRoomOpen(true);
    for (const Rooms::Player& player : Rooms::PlayersInRoom()) {
      if (!player.isLocal) Rooms::SendAway(player.userId);
    }
  }
  COOPData::myData.status = StatusConnect::JOIN;
  COOPData::ForgetPartner();
  COOPData::ReSendMyData();
  Context::Waiting()->HideWaiting();
  panel->SearchOn();
}

// A setting-up that the player walks away from is given up.
void COOPController::OnApplicationPause(bool paused) {
  if (!paused || !Data::isDualPlayer || !ChooseLevelController::instance) return;
  isCancelConnecting = false;
  partnerWait_.Stop();
  Data::isDualPlayer = Data::isRoomMember = false;
  Rooms::Disconnect();
  HideSearchPanel();
  Context::Waiting()->HideWaiting();
  ConfirmBox::Notice("s_Error", "s_OutDual");
}
