#pragma once

#include "core/kinds.h"
#include "core/popups/base_box.h"

class ViewShowRewardChest;

ENUM(TypeOpenChest, Video, Diamod, SupperChest, Epic, Legend);

/// The chests that crystals buy, and the universe chest that keys open.
class ChestMainMenu : public ShrinkingBox, public KeptPopup<ChestMainMenu, PopupPath::CHEST_BOX> {
 public:
  Ref<Node> content;
  Ref<Button> showInfoEpicChest_Btn, openEpicChest_Btn;
  Ref<Text> priceEpicChest_Txt;
  Ref<Button> showInfoLegendChest_Btn, openLegendChest_Btn;
  Ref<Text> priceLegend_Txt;
  Ref<Button> showInfoNormalChest_Btn, openNormalChest_Btn;
  Ref<Text> priceNormal_Txt;
  Optional<ViewShowRewardChest> viewShowOpenChest;
  // The universe chest, for `NUM_KEY_UNIVERSAL_TO_OPEN_SC` keys.
  Optional<Button> openUniverseChest_Btn;
  Optional<Text> keysUniverse_Txt;

  void Init() {}
  using BaseBox::Show;
  void Show(bool isReShow);
  void OpenChestNormal() { PayAndOpen(TypeChest::Normal); }
  void OpenChestEpic() { PayAndOpen(TypeChest::Epic); }
  void OpenChestLegend() { PayAndOpen(TypeChest::Legend); }
  /// Spends the keys; it does nothing without enough of them.
  void OpenChestUniverse();
  void OpenChestHandle(TypeOpenChest typeOpen);
  void ShowInfoChest(TypeChest typeChest);
  void OpenChests(const std::vector<struct OpenChests>& chests);

 private:
  void PayAndOpen(TypeChest typeChest);
};
