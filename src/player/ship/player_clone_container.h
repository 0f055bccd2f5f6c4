#pragma once

#include "player/ship/base_ship_container.h"

/// The co-op partner's ship as this device shows it. Its ships fire for show: they hurt nothing, collect nothing and
/// cannot be hit. Changes of ship, power and shield count only once it has first flown in.
class PlayerCloneContainer : public BaseShipContainer {
 public:
  /// None until `Init`.
  inline static Ref<PlayerCloneContainer> Instance;

  Ref<Animator> wingAnim;

  int shipPower = 0;  // the partner's weapon level
  bool isInitDone = false;

  /// Makes the copies, once a level. `isRoomMember` is about this device's player.
  void Init(bool isRoomMember);
  void RestartGame() override;
  /// Also when the partner leaves.
  void OnPlayerDead() override;
  int SwitchShip(int index, bool isUseMaxPower) override;
  void ActiveShield();
  void StopActiveShield();
  void ActivePow();
  void StopActivePow();
  void OnUpdatePower();

 private:
  void Park() override { SetPosition(startPoint); }
  int PowerLevel() const override { return shipPower; }
  Routine ProtectSpawn() override;
  void OnRisen() override { isInitDone = true; }

  Vec3 startPoint{0};
  bool isShielded = false;
};
