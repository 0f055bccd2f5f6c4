#pragma once

#include "data/ships/mini_ship_data.h"

struct SkillChoiceElement {
  Ref<Button> buttonChoise;
  Ref<Image> iconSkill;
  Ref<Node> unlockObj, choiseObj;
};

/// A wingman's skills, and a board that tells of the chosen one.
class MiniShipSkillSceneView : public Component {
 public:
  std::vector<SkillChoiceElement> lstChoiceElement;
  Ref<Image> boardInfo_Img;
  Ref<Text> nameSkil_Txt, textDetailSkill_Txt, commingSoon_Txt;
  Ref<Text> avalible_Text, conditionUnlockSkill_Txt;  // the rank that a locked skill needs

  /// With the first skill chosen.
  void ChoiseMiniShip(MiniShipModelData& wingman);
  void ChoiseSkill(int index);

 private:
  void OnCreate() override;

  Ref<MiniShipModelData> wingman_;
};
