/*
 * Shows a wingman's skills as a row of buttons, with a board for the one chosen. ChoiseMiniShip
 * fills the row, keeps the wingman and picks the first skill; later taps go straight to
 * ChoiseSkill, which reads the kept wingman. A wingman must therefore be loaded before a button is
 * tapped.
 */
#include "hangar/pages/skill_board.h"

#include "core/text/localization.h"
#include "shop/plane.h"

FIELDS(SkillChoiceElement, buttonChoise, iconSkill, unlockObj, choiseObj);
COMPONENT(MiniShipSkillSceneView, Component, lstChoiceElement, boardInfo_Img, nameSkil_Txt, textDetailSkill_Txt,
          commingSoon_Txt, avalible_Text, conditionUnlockSkill_Txt);

namespace {
constexpr float kLockedAlpha = 0.49f;
}

void MiniShipSkillSceneView::OnCreate() {
  for (int i = 0; i < std::ssize(lstChoiceElement); ++i)
    lstChoiceElement[i].buttonChoise->onClick.Add({this, [this, i] { ChoiseSkill(i); }});
}

void MiniShipSkillSceneView::ChoiseMiniShip(MiniShipModelData& wingman) {
  wingman_ = &wingman;
  // A wingman still to come counts as having no skills, which hides the buttons and labels and
  // leaves the notice.
  size_t count = wingman.isCommingSoon ? 0 : wingman.baseDataSkill.size();
  for (size_t i = 0; i < lstChoiceElement.size(); ++i) {
    const SkillChoiceElement& element = lstChoiceElement[i];
    element.buttonChoise->SetActive(i < count);
    // Buttons beyond the last skill are hidden and skipped, as reading a skill for them would run
    // past the list.
    if (i >= count) continue;
    bool isUnLock = wingman.IsSkillUnlocked(wingman.baseDataSkill[i].typeSkill);
    element.iconSkill->sprite = wingman.baseDataSkill[i].iconSkill;
    element.iconSkill->color.a = isUnLock ? 1 : kLockedAlpha;
    element.unlockObj->SetActive(isUnLock);
  }
  commingSoon_Txt->SetActive(wingman.isCommingSoon);
  for (Ref label : {nameSkil_Txt, textDetailSkill_Txt, avalible_Text, conditionUnlockSkill_Txt})
    label->SetActive(count > 0);
  // The dimmed look for a wingman without skills. Otherwise ChoiseSkill sets it again, and must
  // run after the labels are switched on, because it hides the two about the condition when the
  // skill is unlocked.
  boardInfo_Img->color.a = kLockedAlpha;
  if (count > 0) ChoiseSkill(0);
}

void MiniShipSkillSceneView::ChoiseSkill(int index) {
  for (int i = 0; i < std::ssize(lstChoiceElement); ++i) lstChoiceElement[i].choiseObj->SetActive(i == index);
  // The index is checked by at(), which throws if the wingman has no such skill.
  const SkillMiniShipData& skill = wingman_->baseDataSkill.at(index);
  bool isUnLock = wingman_->IsSkillUnlocked(skill.typeSkill);
  nameSkil_Txt->text = Localization::Get(skill.nameSkill);
  textDetailSkill_Txt->text = Localization::Get(skill.describle);
  boardInfo_Img->color.a = isUnLock ? 1 : kLockedAlpha;
  avalible_Text->SetActive(!isUnLock);
  conditionUnlockSkill_Txt->SetActive(!isUnLock);
  conditionUnlockSkill_Txt->text = RankText(skill.rankUnlock);
}
