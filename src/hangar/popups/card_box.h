#pragma once

#include "core/popups/base_box.h"
#include "hangar/card_bar.h"
#include "shop/plane.h"

/// A popup of the hangar in which cards are spent on one plane.
class CardBox : public ShrinkingBox {
 public:
  Ref<Text> namePlane_Txt;
  Ref<Image> iconPlane, iconPlaneCard;
  Ref<CardBar> cardBar;
  Ref<Image> confirm_Btn;
  Ref<Sprite> canConfirmSprite, cannotConfirmSprite;  // either way the button answers

  /// Once, as the scene starts.
  virtual void Init();
  void ShowPlane(Plane shown);
  void OnClickConfirm();

 protected:
  virtual bool HasEnoughCards() const = 0;
  virtual void Draw() = 0;
  virtual void Confirm() = 0;
  static void ShowNotEnoughCards(std::string_view messageKey);

  Plane plane;

 private:
  void InitState();
};
