#pragma once

#include "core/popups/base_box.h"

/// One benefit of a VIP level: its icon and its line.
class ElementVipSucess : public Component {
 public:
  Ref<Image> icon;
  Ref<Text> detailText;

  /// `detail` is a text key; its {0} takes `value`.
  void Init(Ref<Sprite> iconSpr, const std::string& detail, const std::string& value = "");
};

/// The level that the player's points reach, with what that level brings.
class VipSucessBox : public ShrinkingBox, public PopupAt<VipSucessBox, PopupPath::VIP_SUCCESS> {
 public:
  Ref<Text> vipText;
  TemplateOf<ElementVipSucess> elementPrefab;
  std::vector<Ref<ElementVipSucess>> listPool;
  Ref<Node> parentPool;
  Action moreActionOff;  // once it has closed

  using BaseBox::Show;
  Ref<VipSucessBox> Show(int currentVipPoint);
  /// The first hidden row, or a new one.
  Ref<ElementVipSucess> GetElement();

 private:
  void ActionDoOff() override;
};
