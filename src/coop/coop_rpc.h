#pragma once

#include "platform/engine.h"
#include "platform/online/rooms.h"

/// The level's remote calls to and from the partner. A send is dropped when the partner has left, when there is no
/// link, or after this player has won, but for the boss's death. What arrives is checked before it is used.
class COOPRPC : public Component {
 public:
  /// None outside a level.
  inline static Ref<COOPRPC> Instance;

  void SpawnPlayer(int viewId) { Send("RPC_SpawnPlayer", {int32_t(viewId)}); }
  void SpawnBossClone(int viewId) { Send("RPC_SpawnBossClone", {int32_t(viewId)}); }
  void CallActionBoss(int action) { Send("PRC_CallActionBoss", {int32_t(action)}); }
  void UpdateDameBoss(float dame);
  void OnPlayerDead() { Send("RPC_OnPlayerDead", {}); }
  void OnPlayerRespawn() { Send("RPC_OnPlayerRespawn", {}); }
  void OnPlayerActiveBoom() { Send("RPC_OnPlayerActiveBoom", {}); }
  void ConnectLoop() { Send("RPC_ConnectLoop", {}, /*keep=*/false); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Send(const std::string& name, const std::vector<Rooms::Value>& arguments, bool keep = true,
            bool evenAfterWin = false);
  void OnCall(const Rooms::Player& player, const std::string& name, const std::vector<Rooms::Value>& arguments);
};
