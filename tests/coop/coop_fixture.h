#pragma once

#include <optional>
#include <thread>

#include "bosses/framework/base_boss_controller.h"
#include "coop/coop_controller.h"
#include "coop/coop_ingame_controller.h"
#include "core/root/game_utils.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_controller.h"
#include "level/partner/coop_data.h"
#include "player/ship/player_container.h"
#include "support/message_server.h"
#include "support/root_test.h"

namespace Data = PellwickDataManager;
using nlohmann::json;

/// The game and a partner written by the test, on a real message server. Frames run in real time, as the network
/// clock does, and the partner beats as long as it is told to.
class CoopTest : public RootTest {
 protected:
  /// In a cluster the game may use any server but the last, which is the partner's.
  explicit CoopTest(int serverCount = 1)
      : servers(serverCount), peer(serverCount > 1 ? servers.Url(serverCount - 1) : servers.Urls()) {
    std::string urls;
    for (int i = 0; i < std::max(serverCount - 1, 1); ++i) urls += (i ? "," : "") + servers.Url(i);
    Rooms::SetServers(urls);
  }

  /// Real time; the partner beats every few tenths of a second.
  bool Until(const std::function<bool()>& condition, Duration limit = 15s) {
    auto nextBeat = std::chrono::steady_clock::now();
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::microseconds(16667));
          if (beats && !peer.Room().empty() && std::chrono::steady_clock::now() > nextBeat) {
            peer.Beat();
            nextBeat = std::chrono::steady_clock::now() + 300ms;
          }
          return condition();
        },
        limit);
  }
  void Wait(Duration time) {
    Until([] { return false; }, time);
  }

  /// The partner's record, as the game would send it.
  void SendStatus(StatusConnect status, json more = json::object()) {
    json props = {{"Status", {"i", static_cast<int>(status)}},
                  {"ShipSelect", {"i", 0}},
                  {"ShipPower", {"i", 3}},
                  {"IsShipMaxPower", {"b", false}},
                  {"IsActiveShield", {"b", false}},
                  {"ListMiniShip", {"ai", {0, 1}}},
                  {"SelectMiniShip", {"ai", {-1, -1}}},
                  {"TimeStart", {"d", 0.0}}};
    props.update(more);
    peer.Send("props", {{"props", props}}, true);
  }
  /// Sent now, or said to have been sent at `sentAt` on the network clock, as a game says when it sent each call.
  void Call(const std::string& name, json arguments = json::array(), std::string room = "",
            std::optional<double> sentAt = {}) {
    json fields = {{"name", name}, {"args", arguments}};
    if (sentAt) fields["t"] = *sentAt;
    peer.Send("call", fields, true, room);
  }
  /// The one argument of a call, with its type.
  static json Argument(const char* type, json value) { return json::array({json::array({type, value})}); }

  /// The play-together button of the first boss's box: the game makes a room and waits in it.
  void OpenSearch() {
    Store::SetInt("LEVEL_UNLOCKED", 6);
    Boot("Choose");
    GameUtils::gameMode = GameMode::BOSS_MODE;
    Wallet().LevelChoose = 0;
    Root().coopController->ButtonInvite();
    ASSERT_TRUE(Until([] { return Rooms::InRoom(); }));
  }
  /// From there to a fight under way, with the test's partner as the room member.
  void StartFight() {
    OpenSearch();
    ASSERT_TRUE(peer.JoinOpenRoom());
    ASSERT_TRUE(Until([] { return Rooms::PlayersInRoom().size() == 2; }));
    SendStatus(StatusConnect::CHANGE_SCENE);
    ASSERT_TRUE(Until([] { return Scene::Name() == "Level" && COOPIngameController::instance; }));
    SendStatus(StatusConnect::WAITING);
    ASSERT_TRUE(Until([] { return COOPData::myData.status == StatusConnect::INIT_DONE; }));
    SendStatus(StatusConnect::INIT_DONE);
    ASSERT_TRUE(Until([] { return COOPData::myData.status == StatusConnect::COMPLETE_INIT; }));
    SendStatus(StatusConnect::COMPLETE_INIT, {{"TimeStart", {"d", COOPData::myData.timeStart}}});
    ASSERT_TRUE(Until(
        [] {
          Ref coop = COOPIngameController::instance;
          return coop->bossController && coop->bossController->canTakeDamage;
        },
        30s));
    // The boss's hit points move by the partner's hits alone.
    GameplayController::Instance->playerContainer->setShot(false);
  }

  MessageServers servers;
  RawPeer peer;
  bool beats = true;
};
