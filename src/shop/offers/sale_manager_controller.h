// Which pack popup the game opens by itself: after a mission level (by the rate table of the player's segment), at
// home for a spending player (an evolution sale of a ship they bought), and on the evolution screen when cards are
// short (a pack sized to the shortfall). It also picks ships for the ship sale box.
#pragma once

#include "core/root/game_controller.h"

class SaleManagerController : public Component {
 public:
  static constexpr char TURN_PLAY_SELL_SHIP[] = "turn_play_sell";
  // Set by the limited offers; no screen shows it.
  static constexpr StoredFlag IsShowPackCongradtulation{"IsShowPackCongradtulation"};
  static constexpr StoredInt TypePackShowCongradtulation{"typePackCongradtulation"};  // a TypePack
  static constexpr StoredDate lastTimeShowed_ShowPlayerEvoleShip_NotEnoughCard{
      "last_time_show_popup_EvoleShip_NotEnoughCard", StoredDate::General};
  static constexpr StoredDate lastTimeShowed_ShowPlayerEvoleMS_NotEnoughCard{
      "last_time_show_popup_EvoleMS_NotEnoughCard", StoredDate::General};

  int MaxTurnPlaySellShip = 3;  // nothing compares the count with it
  int numDayShowStarterPack_MainHome = 3;
  float delayTime_ShowPlayerEvoleShip_NotEnoughCard = 300;  // seconds
  float delayTime_ShowPlayerEvoleMS_NotEnoughCard = 300;
  int m_numTurnPlaySellShip = 0;

  void Init() { InitSellShipPopup(); }
  void InitSellShipPopup();
  /// Mission levels started since a ship was last chosen for the sale box; stored as it changes.
  int NumTurnPlaySellShip() const { return m_numTurnPlaySellShip; }
  void SetNumTurnPlaySellShip(int count);
  /// After a mission level ends, with that level's index. The answer is for tests.
  bool ShowPopupEndGame(int levelIndex);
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
