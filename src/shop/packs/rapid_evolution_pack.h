// One rank-up of one ship or wingman for crystals, priced from its evolution table. Whoever offers it first names
// the plane in `PellwickDataManager::IDPlaneChoiseSale` and `TypePlaneChoiseSale`.
#pragma once

#include "shop/pack_controller.h"
#include "shop/pack_views.h"

struct InfoRankBuy {
  Rank rankCurrent = Rank::D, rankNext = Rank::C;
  int price = 0;           // crystals
  int numCardRequire = 0;  // the cards of the step
  int priceEvolue = 0;     // the crystals of the step
};

class RapidEvolutionPackController : public PackBase {
 public:
  int IDPlane = 0;
  TypePlane typePlane = TypePlane::Ship;
  InfoRankBuy infoRankBuy;

  /// Computes the offer for the plane named now.
  InfoRankBuy GetRankEvolutionPack();
  std::string GetPrice() override;
  /// Always shown as 40% off.
  std::string GetPriceOriginHaveSale() override;
  void Buy() override;
  void OnBuySuccessHandle(const std::string& idBuySuccess) override;
};

class RapidEvolutionPackView : public BasePackView {
 public:
  Ref<Text> namePlaneTxt, rankCurrentTxt, rankNextTxt;
  Ref<Image> iconPlane;

  void InitState() override;
};
