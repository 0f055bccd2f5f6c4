// Which pack popup the game opens by itself: after a mission level (by the rate table of the player's segment), at
// home for a spending player (an evolution sale of a ship they bought), and on the evolution screen when cards are
// short (a pack sized to the shortfall). It also picks ships for the ship sale box.
#pragma once

#include "core/root/game_controller.h"

class SaleManagerController : public Component {
 public:
  static constexpr int64_t delayTime_ShowPlayerEvoleShip_NotEnoughCard = 300;  // seconds
  static constexpr int64_t delayTime_ShowPlayerEvoleMS_NotEnoughCard = 300;
  static constexpr StoredDate lastTimeShowed_ShowPlayerEvoleShip_NotEnoughCard{
      "lastTimeShowed_ShowPlayerEvoleShip_NotEnoughCard", StoredDate::General};
  static constexpr StoredDate lastTimeShowed_ShowPlayerEvoleMS_NotEnoughCard{
      "lastTimeShowed_ShowPlayerEvoleMS_NotEnoughCard", StoredDate::General};
  static constexpr StoredInt NumTurnPlaySellShip{"turn_play_sell"};  // counted; nothing compares it yet
  static constexpr int MaxTurnPlaySellShip = 3;

  // Set by the limited offers; no screen shows it.
  bool IsShowPackCongradtulation = false;
  TypePack TypePackShowCongradtulation = TypePack::None;

  void Init() {}
  /// After a mission level ends. The answer is for tests.
  bool ShowPopupEndGame();
  bool ShowPackEndGame(int id);
  void ShowSellHandleEndGame(int idShip);
  void ShowSellHandle(int idShip);
  bool ShowSellShip();
  bool ShowSellShipRent();
  bool ShowSellShipRandom();
  void ShowPopupSaleMainHome();
  bool ShowPlayerEvoleShip_NotEnoughCard(Action actionClose, int cardEvolutionSkimpy);
  bool ShowPlayerEvoleMS_NotEnoughCard(Action actionClose, int cardEvolutionSkimpy);

 private:
  bool ShowNotEnoughCard(bool isShip, Action actionClose, int missing);
};
