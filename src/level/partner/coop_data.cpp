// A property update moves both players through JOIN, CHANGE_SCENE, WAITING, INIT_DONE and COMPLETE_INIT: once both
// wait in the level the partner's copies are built, and the first to see both built fixes the start time. DEAD and
// WIN end it. Whatever the partner sends is checked before a catalogue is indexed with it.
#include "level/partner/coop_data.h"

#include <set>

#include "core/root/game_controller.h"
#include "data/data_contants.h"
#include "data/pellwick_data_manager.h"
#include "data/ships/mini_ship_data.h"
#include "data/ships/shop_data.h"
#include "level/flow/gameplay_controller.h"
#include "level/partner/partner_link.h"

namespace {

namespace Data = PellwickDataManager;
using Keys = COOPData::PlayerKeyHashtable;

constexpr int kMostPower = 100;  // no weapon level comes near it

// Zero while the tables are not there, and then no ship index passes in Read except -1.
int ShipCount() {
  return OnRoot<DataContants>::Instance() ? static_cast<int>(Tables().dataShips->itemDatas.size()) : 0;
}

int WingmanCount() {
  return OnRoot<DataContants>::Instance() ? static_cast<int>(Tables().dataMiniShips->miniShipData.size()) : 0;
}

/// The value of a key as T, or none when it is absent. A present value of another type is logged.
template <class T>
const T* Find(const Rooms::Table& properties, const char* key) {
  auto found = properties.find(key);
  if (found == properties.end()) return nullptr;
  if (const T* value = std::get_if<T>(&found->second)) return value;
  COOPData::Ignore(fmt::format("\"{}\" of the wrong type", key));
  return nullptr;
}

/// Keeps a value only when it passes; says which key failed.
template <class T, class Check>
void ReadKey(const Rooms::Table& properties, const char* key, T& field, Check passes) {
  const T* value = Find<T>(properties, key);
  // An absent or refused key leaves the field as it was, so a partial update changes only what it
  // carries.
  if (!value) return;
  if (passes(*value)) return void(field = *value);
  COOPData::Ignore(fmt::format("\"{}\" out of range", key));
}

bool IsWingman(int id) { return id >= 0 && id < WingmanCount(); }

/// A field of the local record, sent at once while a co-op game is on.
template <class T>
void Publish(T& field, T value) {
  field = value;
  // Outside a co-op game the record still takes the value; it is only not sent.
  if (Data::isDualPlayer) COOPData::ReSendMyData();
}

bool BothAt(StatusConnect mine, std::initializer_list<StatusConnect> partner) {
  return COOPData::myData.status == mine && std::ranges::find(partner, COOPData::otherData.status) != partner.end();
}

}  // namespace

void COOPData::Ignore(const std::string& what) {
  static std::set<std::string> told;
  if (told.insert(what).second) Log::Warning("co-op: ignored {} from the partner", what);
}

void COOPData::Reset() {
  myData = {};
  ForgetPartner();
}

void COOPData::ForgetPartner() {
  otherData = {};
  partnerId.clear();
}

void COOPData::EndCoop() {
  // The flags fall before the link closes, so whatever Disconnect sets off already finds no co-op
  // game.
  Data::isDualPlayer = Data::isRoomMember = false;
  Rooms::Disconnect();
}

bool COOPData::IsPartner(const Rooms::Player& player) {
  // Turned away before the claim below, so the local player cannot take the partner's place.
  if (player.isLocal) return false;
  if (partnerId.empty()) partnerId = player.userId;
  return player.userId == partnerId;
}

// The value types here must be exactly those that Read asks for, since Find matches the stored
// type without converting. A plain enum or size_t would be refused on the other side.
Rooms::Table COOPData::ToTable(const COOPPlayerData& data, bool withStatus) {
  Rooms::Table table{
      {Keys::TimeStart, data.timeStart},
      {Keys::ShipSelect, int32_t(data.shipSelect)},
      {Keys::ShipPower, int32_t(data.shipPower)},
      {Keys::IsShipMaxPower, data.isShipMaxPower},
      {Keys::IsActiveShield, data.isActiveShield},
      {Keys::ListMiniShip, std::vector<int32_t>(data.listMiniShip.begin(), data.listMiniShip.end())},
      {Keys::SelectMiniShip, std::vector<int32_t>(data.selectedMiniShip.begin(), data.selectedMiniShip.end())}};
  if (withStatus) table[Keys::Status] = int32_t(data.status);
  return table;
}

void COOPData::SetPlayerProperties(const COOPPlayerData& data) {
  // The order of the enum is the ranking. ChangeStatusConnect and ReSendMyData pass myData itself,
  // so from them the status always goes; the test matters for any other record.
  bool withStatus = data.status == StatusConnect::DEAD || data.status >= myData.status;
  Rooms::SetLocalProperties(ToTable(data, withStatus));
}

void COOPData::ChangeStatusConnect(StatusConnect status) {
  // For example, INIT_DONE asked of a player who is already DEAD leaves DEAD in place.
  if (status >= myData.status) myData.status = status;
  SetPlayerProperties(myData);
  if (status != StatusConnect::DEAD || !Rooms::IsConnected()) return;
  std::vector<Rooms::Player> players = Rooms::PlayersInRoom();
  // Runs the update by hand, because the check for a lost game at its end would otherwise wait for
  // the next property change.
  if (!players.empty()) UpdatePlayerProperties(players.front(), players.front().properties);
}

void COOPData::Read(const Rooms::Table& properties, COOPPlayerData& data) {
  // Read through an integer, as the wire holds no enum. It starts from the present status, so a
  // missing or refused key keeps it.
  int32_t status = static_cast<int32_t>(data.status);
  ReadKey(properties, Keys::Status, status, [](int32_t value) {
    return value >= static_cast<int>(StatusConnect::JOIN) && value <= static_cast<int>(StatusConnect::WIN);
  });
  data.status = static_cast<StatusConnect>(status);
  ReadKey(properties, Keys::TimeStart, data.timeStart, [](double value) { return value >= 0; });
  ReadKey(properties, Keys::ShipSelect, data.shipSelect,
          [](int32_t value) { return value >= -1 && value < ShipCount(); });
  ReadKey(properties, Keys::ShipPower, data.shipPower, [](int32_t value) { return value >= 0 && value <= kMostPower; });
  ReadKey(properties, Keys::IsShipMaxPower, data.isShipMaxPower, [](bool) { return true; });
  ReadKey(properties, Keys::IsActiveShield, data.isActiveShield, [](bool) { return true; });

  std::vector<int32_t> wingmen(data.listMiniShip.begin(), data.listMiniShip.end());
  ReadKey(properties, Keys::ListMiniShip, wingmen, [](const std::vector<int32_t>& ids) {
    std::set<int32_t> distinct(ids.begin(), ids.end());
    // Refused as a whole, not trimmed: 2, 5, 2 has two distinct ids out of three and leaves the
    // old list standing. An empty list passes.
    return distinct.size() == ids.size() && std::ranges::all_of(ids, IsWingman);
  });
  data.listMiniShip.assign(wingmen.begin(), wingmen.end());

  std::vector<int32_t> sides(data.selectedMiniShip.begin(), data.selectedMiniShip.end());
  ReadKey(properties, Keys::SelectMiniShip, sides, [](const std::vector<int32_t>& ids) {
    // Exactly two, because the copy below writes into an array of two and checks no bounds itself.
    return ids.size() == 2 && std::ranges::all_of(ids, [](int id) { return id == -1 || IsWingman(id); });
  });
  std::ranges::copy(sides, data.selectedMiniShip.begin());
}

// Reads the update into the record it belongs to, moves the status machine on, then checks whether
// the game is lost. The steps that need the level are skipped while there is no link.
void COOPData::UpdatePlayerProperties(const Rooms::Player& player, const Rooms::Table& properties) {
  if (!player.isLocal && !IsPartner(player)) return Ignore("the record of a player who is not the partner");
  // Kept from before the read, so that Mirror can tell what has changed.
  const COOPPlayerData before = otherData;
  Read(properties, player.isLocal ? myData : otherData);
  Ref link = PartnerLink::current;

  // The partner may have built its copies first and be at INIT_DONE already; accepting only
  // WAITING would leave this side stuck. Raising the local status makes the step run once.
  if (BothAt(StatusConnect::WAITING, {StatusConnect::WAITING, StatusConnect::INIT_DONE}) && link) {
    link->BuildPartner();
    ChangeStatusConnect(StatusConnect::INIT_DONE);
    link->StartReload();
  }

  if (!player.isLocal) {
    if (BothAt(StatusConnect::INIT_DONE, {StatusConnect::INIT_DONE}) && link) {
      // Whoever sees both sides built sets the time, and the other takes it over in the branch
      // below. If it is 812.5, both call OnStart with 812.5, however late the message arrives.
      double now = Rooms::NetworkTime();
      link->OnStart(now);
      myData.status = StatusConnect::COMPLETE_INIT;
      myData.timeStart = now;
      // Status and time leave in one record, so a partner that reads COMPLETE_INIT also has the
      // time to start from.
      ReSendMyData();
    } else if (BothAt(StatusConnect::INIT_DONE, {StatusConnect::COMPLETE_INIT}) && link) {
      link->OnStart(otherData.timeStart);
      ChangeStatusConnect(StatusConnect::COMPLETE_INIT);
    }
    if (otherData.status == StatusConnect::COMPLETE_INIT && link) link->Mirror(before, otherData);
    if (otherData.status == StatusConnect::WIN && myData.status == StatusConnect::DEAD) {
      // Raising DEAD to WIN also keeps the check below from counting this game as lost.
      ChangeStatusConnect(StatusConnect::WIN);
      if (link) link->ShareWin();
    }
  }

  Ref gameplay = GameplayController::Instance;
  // The partner counts as out when it is dead, when fewer than two players are left in the room,
  // or when isPlayerOut is set.
  bool partnerOut = otherData.status == StatusConnect::DEAD || Rooms::PlayersInRoom().size() < 2 || Data::isPlayerOut;
  if (myData.status == StatusConnect::DEAD && partnerOut && gameplay && !gameplay->isActiveDeadAll) {
    // Raised before LoseGame, so that an update arriving during or after it cannot lose the game
    // twice.
    gameplay->isActiveDeadAll = true;
    gameplay->LoseGame();
    EndCoop();
  }
}

void COOPData::SetShipSelect(int index) { Publish(myData.shipSelect, index); }

void COOPData::SetShipPower(int level) { Publish(myData.shipPower, level); }

void COOPData::SetShipMaxPower(bool on) { Publish(myData.isShipMaxPower, on); }

void COOPData::SetActiveShield(bool on) { Publish(myData.isActiveShield, on); }

// The side is 0 or 1; at() throws on anything else.
void COOPData::SetSelectedMiniShip(int side, int id) { Publish(myData.selectedMiniShip.at(side), id); }
