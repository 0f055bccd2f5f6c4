#pragma once

#include "menus/map/coop_lobby.h"
#include "platform/engine.h"
#include "platform/online/rooms/rooms.h"

/// Takes two players from the boss-mode box to the same boss level: connects, finds or makes a room of two for the
/// chosen level, waits for the partner and loads the level on both phones. It also refills the day's boss tickets,
/// which fights alone and together share. It lives on the root, for the whole run, and is the map's `CoopLobby`.
class COOPController : public Component, public CoopLobby {
 public:
  bool isCancelConnecting = false;  // the box closed while the link was being made

  /// Once a run: a new day of the year brings the tickets back. The year is not looked at.
  void CheckCountPlay();
  void ButtonInvite() override;
  void ButtonLeft() override;
  void CancelConnecting() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { CheckCountPlay(); }
  void OnApplicationPause(bool paused) override;

  Routine ConnectWatch();
  Routine ResendProperties();
  Routine PartnerWait();
  Routine SceneChange();
  /// Back to the map's idle state, with a message.
  void Fail(std::string_view messageKey, bool clearsDualPlayer);
  void FillMyData();
  void StartPartnerWait();

  void OnConnected();
  void OnDisconnected(Rooms::Cause cause);
  void OnJoinRandomFailed();
  void OnCreatedRoom();
  void OnJoinedRoom();
  void OnPlayerEntered(const Rooms::Player& player);
  void OnLeftRoom();
  void OnPlayerProperties(const Rooms::Player& player, const Rooms::Table& properties);

  Task corConnect, resend_, partnerWait_;
};
