#pragma once

#include "core/popups/base_box.h"
#include "services/ads_controller.h"

class InfinityItemData;
class TextTween;

/// A ship's picture, name and description.
struct ShipCard {
  Ref<Image> picture;
  Ref<Text> name, description;

  void FillData(const InfinityItemData& ship) const;
};

/// Offers a ship that the player lacks for one level: once in a run of the game, after a defeat in the campaign.
/// The level is paid for by then, so every way out of the panel starts it.
class TryShipPanel : public BaseBox {
 public:
  inline static int ID_ShipInTry = -1;  // the ship that the next level lends
  inline static bool followsDefeat = false;

  ShipCard UI_shipViewer;

  /// Shows the panel if the offer is due and there is a ship to lend.
  bool Offer();
  void OnClickTry();

 private:
  void ActionDoOff() override;
  void HandleVideoReward(ShowResult result);

  inline static bool wasOffered_ = false;
  Ref<InfinityItemData> item2Show_;
};

/// Sells the ship that has just been tried.
class TryShipBuy : public ShrinkingBox {
 public:
  ShipCard UI_shipViewer;
  Ref<Text> price;
  Optional<Node> priceIcon;  // the coin, shown with a price in coins
  Ref<TextTween> UI_Text_UserCoins_TextTween;

  /// Shows the popup if that ship is for sale, for coins or for money; buying it is the player's choice.
  static void InitData(Ref<InfinityItemData> data);
  void OnBuyItemClickEvent();

 private:
  Ref<InfinityItemData> data_;
};
