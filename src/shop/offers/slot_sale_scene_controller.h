// The owner of the sale slots of the home and level-choice screens, and of the three limited offers: each is armed
// by a first Easy clear of one of its levels, lives for its time, and hands its clock on to the next when it ends.
#pragma once

#include "core/root/game_controller.h"
#include "shop/shop_game_controller.h"

class SlotSale;
struct DataSaleInSlotModel;

class SlotSaleSceneController : public Component {
 public:
  OrderedMap<ScenesGame, std::vector<Ref<SlotSale>>> lstSlotSale;                                     // in start order
  float timeLifeLimitedOffer_1 = 7200, timeLifeLimitedOffer_2 = 7200, timeLifeLimitedOffer_3 = 7200;  // seconds

  void Init() {}
  void InitMainHome() { InitSlots(ScenesGame::MainHome); }
  void InitChooseLevel() { InitSlots(ScenesGame::ChooseLevel); }
  /// Tells the slot of that id that a pack of the type was taken. False when no slot has the id.
  bool ReSelectPackInSlot(const std::string& slotID, TypePack typePack, bool isShowView);
  Ref<SlotSale> GetSlotBySlotID(const std::string& slotID) const;
  /// What every slot shows now, scene by scene.
  std::vector<DataSaleInSlotModel*> GetCurrentSale() const;
  /// The first sale on show of a rank-up of that plane, or none.
  DataSaleInSlotModel* FindEvolutionSale(TypePlane type, int id) const;

  /// Ends at most one limited offer whose time is over or whose product is sold out.
  void InitLimitedOffer();
  /// Arms the offer whose levels hold `LevelPass`, the level number just cleared on Easy for the first time.
  void CheckCanHasLimitedOffer(int LevelPass);
  /// Arms the first offer never armed whose levels are still ahead.
  void CheckCanHasLimitedOfferNewVersionInstall();

 private:
  void InitSlots(ScenesGame scene);
  float TimeLife(int offer) const;
  static void Arm(int offer);
};
