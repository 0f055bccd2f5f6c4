#pragma once

#include "platform/engine.h"
#include "platform/online/rooms/rooms.h"

/// The level's remote calls to and from the partner. A send is dropped when there is no link, or after this player has
/// won, but for the boss's death; while the partner is out, only the calls kept for a partner who comes back go. What
/// arrives is checked before it is used: it must come from the partner, with the count, types and range of arguments
/// that the call takes; the partner's hits must fit what its ship could have dealt by the time it dealt them, and its
/// bombs what it can hold.
class COOPRPC : public Component {
 public:
  void SpawnPlayer(int viewId) { Send("RPC_SpawnPlayer", {int32_t(viewId)}); }
  void SpawnBossClone(int viewId) { Send("RPC_SpawnBossClone", {int32_t(viewId)}); }
  void CallActionBoss(int action) { Send("PRC_CallActionBoss", {int32_t(action)}); }
  void UpdateDameBoss(float dame);
  void OnPlayerDead() { Send("RPC_OnPlayerDead", {}); }
  void OnPlayerRespawn() { Send("RPC_OnPlayerRespawn", {}); }
  void OnPlayerActiveBoom() { Send("RPC_OnPlayerActiveBoom", {}); }
  void ConnectLoop() { Send("RPC_ConnectLoop", {}, /*keep=*/false); }
  /// The most that the partner's ship deals in a second, before any margin.
  static float PartnerDamageASecond();

 private:
  void OnCreate() override;
  void Send(const std::string& name, const std::vector<Rooms::Value>& arguments, bool keep = true,
            bool evenAfterWin = false);
  void OnCall(const Rooms::Player& player, const std::string& name, const std::vector<Rooms::Value>& arguments,
              double sentAt);
  /// Takes a hit of the partner out of what its ship could have dealt by the time it was sent; false if it could not
  /// have.
  bool Affords(float dame, double sentAt);
  /// Takes one of the partner's bombs; false if it has none left.
  bool TakePartnerBomb();

  float damageBudget_ = -1;  // what the partner's ship may still deal; below 0 until its first hit
  double lastHit_ = 0;       // network seconds, when the partner sent its last hit
  int partnerBombsUsed_ = 0, partnerRespawns_ = 0;
  bool partnerDown_ = false;  // the partner's ship died, and has not flown again since
};
