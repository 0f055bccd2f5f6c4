// The cover under which the game starts. It shows a ship, so it stands with the root's source, on the top floor.
#pragma once

#include "data/ships/shop_data.h"

/// The cover under which the game starts: one of the ships, and a line about it.
class FakeLoading : public Component {
 public:
  Ref<ShopData> dataShip;
  Ref<Image> imgship, imgGrayship;
  Ref<Text> txtDescription;
  Ref<Group> cover;

  /// The ship fills with colour, then the cover fades. It is never in the finger's way.
  void Hide();

 private:
  void OnCreate() override;
};
