// The two players' records in a co-op room: what each sends as its properties, and the status machine they share.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/enums.h"
#include "platform/online/rooms/rooms.h"

struct COOPPlayerData;

class COOPData {
 public:
  NESTED_ENUM(StatusConnect, JOIN, CHANGE_SCENE, WAITING, INIT_DONE, COMPLETE_INIT, DEAD, WIN);

  // The player property keys.
  struct PlayerKeyHashtable {
    static constexpr const char* Status = "Status";
    static constexpr const char* TimeStart = "TimeStart";
    static constexpr const char* ShipSelect = "ShipSelect";
    static constexpr const char* ShipPower = "ShipPower";
    static constexpr const char* IsShipMaxPower = "IsShipMaxPower";
    static constexpr const char* IsActiveShield = "IsActiveShield";
    static constexpr const char* ListMiniShip = "ListMiniShip";
    static constexpr const char* SelectMiniShip = "SelectMiniShip";
  };

  static COOPPlayerData myData, otherData;
  /// The id of the other player whose record `otherData` is: the first who spoke since the last `Reset`.
  inline static std::string partnerId;

  /// Fresh records for both players: on connecting, and on leaving or losing the room in a level.
  static void Reset();
  /// No partner yet: a fresh record for it, and the next other player asked about becomes it.
  static void ForgetPartner();
  /// Ends the co-op game on this phone: no flags left over for the next fight, and the link closed.
  static void EndCoop();
  /// Sends the local player's record as its properties. The status goes too unless it would lower the one held.
  static void SetPlayerProperties(const COOPPlayerData& data);
  /// Raises the local status (a lower one leaves it as it is) and sends the record either way.
  static void ChangeStatusConnect(StatusConnect status);
  static void ReSendMyData() { SetPlayerProperties(myData); }
  /// Whether a player of the room is the partner; the first other player asked about becomes it.
  static bool IsPartner(const Rooms::Player& player);
  /// Applies what a player of the room sent, the local player's own echoes too.
  static void UpdatePlayerProperties(const Rooms::Player& player, const Rooms::Table& properties);

  /// Reads what a peer sent into a record. A key of the wrong type, length or range is left out, and logged once.
  static void Read(const Rooms::Table& properties, COOPPlayerData& data);
  static Rooms::Table ToTable(const COOPPlayerData& data, bool withStatus);
  /// Logs each kind of ignored value once a run.
  static void Ignore(const std::string& what);

  /// Changes of the local record while a co-op game is on; each is sent at once.
  static void SetShipSelect(int index);
  static void SetShipPower(int level);
  static void SetShipMaxPower(bool on);
  static void SetActiveShield(bool on);
  static void SetSelectedMiniShip(int side, int id);
};

/// One player's record, in the order of the wire's keys.
struct COOPPlayerData {
  COOPData::StatusConnect status = COOPData::StatusConnect::JOIN;
  double timeStart = 0;  // network seconds at which this player fixed the start
  int shipSelect = 0;    // the ship in play, as its place in the player's ship list
  int shipPower = 0;     // its weapon level
  bool isShipMaxPower = false;
  bool isActiveShield = false;
  std::vector<int> listMiniShip;                // the wingmen unlocked, by catalogue place, in catalogue order
  std::array<int, 2> selectedMiniShip{-1, -1};  // flying on the left and on the right; -1 for none
};

inline COOPPlayerData COOPData::myData, COOPData::otherData;

using StatusConnect = COOPData::StatusConnect;
