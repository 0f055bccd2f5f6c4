#pragma once

#include "platform/engine.h"

class BaseBossController;
struct COOPPlayerData;

/// The co-op room as the level, the ships and the boss reach it: what they tell the partner, and the steps of the
/// status machine that the room takes in the level. The level's co-op controller fills it when it is made; there is
/// none outside a level. The level only hands the boss on, and calls nothing of it.
class PartnerLink {
 public:
  inline static Ref<PartnerLink> current;

  // Remote calls to the partner.
  virtual void OnPlayerDead() = 0;
  virtual void OnPlayerRespawn() = 0;
  virtual void OnPlayerActiveBoom() = 0;
  virtual void CallActionBoss(int action) = 0;
  virtual void UpdateDameBoss(float dame) = 0;

  /// A boss of the level is set up: in co-op the room member's is a copy (`isClone`) of the master's.
  virtual void OnBossInit(Ref<BaseBossController> boss, bool isClone) = 0;

  // The steps of the status machine (`COOPData::UpdatePlayerProperties`).
  /// The partner's ship and wingman copies, from its record.
  virtual void BuildPartner() = 0;
  /// The re-send of the local record while the partner has yet to build its copies.
  virtual void StartReload() = 0;
  /// The shared start, at that network time.
  virtual void OnStart(double time) = 0;
  /// Shows on the copies what the partner's record says now and did not before.
  virtual void Mirror(const COOPPlayerData& before, const COOPPlayerData& now) = 0;
  /// The partner won while this player was down: the boss dies here too.
  virtual void ShareWin() = 0;

 protected:
  ~PartnerLink() = default;
};
