// Renting: a ticket lets the player fly a ship that is not his for one level.
#pragma once

#include "core/popups/base_box.h"
#include "data/ships/rent_ship_data.h"

/// Shows the ship that the next level flies, and opens the rental popup.
class ButtonRentShip : public Component {
 public:
  Ref<Image> imgIconShip;
  Ref<Button> btnChoseShip;

  /// Also gives up a rented ship that has no tickets left.
  void Init();
  void UpdateRentShip();
};

class ItemRentShipView : public Component {
 public:
  Ref<Text> txtMumShipRent, txtPrice;
  Ref<Image> imgIconShip, imgIconPrice;
  Ref<Button> btnClickIconShip;
  Ref<Node> objHightLight, objPrice;
  Ref<Node> objCardPlane;  // marks a ship that is not owned

  void GetView(const ItemRentShip& item);
};

/// Chooses the ship of the next level: an owned one, or one with a ticket, which is bought here.
class RentShipBox : public ShrinkingBox, public PopupAt<RentShipBox, PopupPath::RENTSHIP_BOX> {
 public:
  TemplateOf<ItemRentShipView> itemRentShipPrefab;
  Ref<ScrollView> scrollView;

  /// `button` is kept up to date with the choice.
  void InitState(Ref<ButtonRentShip> button);

 private:
  void OnCreate() override;
  void LoadData();
  void GetShip(const ItemRentShip& item);
  void BuyRentShip(const ItemRentShip& item);
  void UpdateIcon();

  std::vector<Ref<ItemRentShipView>> selectItemList;
  Ref<ButtonRentShip> btnRentShip;
};

/// Offers a ticket of a ship that is not owned for a video, and starts the level with it.
class WatchVideoRentShipBox : public ShrinkingBox {
 public:
  Ref<Image> imgIconShip;

  static Ref<WatchVideoRentShipBox> Setup() {
    return ShowPopup<WatchVideoRentShipBox>(PopupPath::WATCHVIDEORENTSHIP_BOX);
  }
  /// Draws the ship.
  void Init();
  void RentShipBuyWatchVideo();

 private:
  void HandleWatchVideoSuccess();

  int shipId_ = 0;
};
