// What every row of the shop that sells one pack shares: the pack on show, its product, its buy buttons, its
// sold-out mark and its collect button.
#pragma once

#include "shop/shop_game_controller.h"

class PackRow : public Component {
 public:
  const ShopGameElementData* dataElement = nullptr;
  InfoPackInapp* infoIAP = nullptr;
  bool isBuyOver = false;

  void Buy();
  virtual void BuyNow();

 protected:
  /// Whether a purchase just made is of the pack on show.
  bool IsOwnPurchase(const std::string& inappID) const;
  /// Shows the sold-out mark, with the line on when the purchases open again, as the pack's window stands; keeps it
  /// in `isBuyOver`.
  void ShowSoldOut(Node& purchasedObj, Text& purchasedDetail);
  /// Shows the collect button while a bought pack holds rewards to collect; it opens the pack.
  void ShowCollect(Button& collect);
};
