/*
 * Starts, applies and stops the wingmen's skills. The controller's Init files each skill by
 * wingman ID and type and moves it off the wingman; ActiveSkill later sets isActive, and the
 * skill's own update applies it. isShooting remembers that it was applied, so a stop undoes it
 * once and a new start can apply it again.
 */
#include "player/wingmen/skills/base_skill_ms.h"

#include "core/audio/music_manager.h"

COMPONENT(BaseSkillMS, Component, typeSkill, isSkillActiveSeflt, sound);
COMPONENT(SkillMSActiveInPlayer, BaseSkillMS, localPositionInPlayer);
COMPONENT(SkillMSInPlayerController, Component, parentPosSkill);

void BaseSkillMS::OnUpdate() {
  if (isActive) ActiveSkillHandle();
}

void BaseSkillMS::ActiveSkillHandle() {
  // The flag is set before Apply because a skill may stop itself in there, as PlasmaShieldSkillMS
  // does.
  if (std::exchange(isShooting, true)) return;
  PlaySound();
  Apply();
}

void BaseSkillMS::StopSkillMoreAction() {
  isActive = false;
  if (std::exchange(isShooting, false)) Undo();
}

void BaseSkillMS::PlaySound() const {
  if (!wingman->isClone) MusicManager::Instance()->PlayOneShot(sound);
}

void SkillMSActiveInPlayer::ChangeParentToPlayer(Ref<Node> parent) {
  SetParent(parent);
  SetLocalPosition(localPositionInPlayer);
}

void SkillMSInPlayerController::Init(Ref<BaseMiniShip> miniShipSpawn, Ref<MiniShipModelData> dataMS) {
  for (Ref skill : miniShipSpawn->skillsActiveInPlayer) {
    MS_Skills.try_emplace({miniShipSpawn->ID, skill->typeSkill}, skill);
    // Set before the skill's Init, whose overrides read wingman->isClone.
    skill->wingman = miniShipSpawn;
    skill->Init(dataMS);
    const Ref<Node>* anchor = parentPosSkill.Find(skill->typeSkill);
    skill->ChangeParentToPlayer(anchor ? *anchor : GetNode());
  }
}

Ref<BaseSkillMS> SkillMSInPlayerController::Unlocked(int ID_MS, TypeSkillMiniShip typeSkill) const {
  auto found = MS_Skills.find({ID_MS, typeSkill});
  return found != MS_Skills.end() && found->second->isSkillUnlocked ? found->second : nullptr;
}

void SkillMSInPlayerController::ActiveSkill(int ID_MS, TypeSkillMiniShip typeSkill, bool isActiveByOther) {
  Ref skill = Unlocked(ID_MS, typeSkill);
  // A skill marked isSkillActiveSeflt ignores a call that passes false.
  if (skill && (isActiveByOther || !skill->isSkillActiveSeflt)) skill->isActive = true;
}

void SkillMSInPlayerController::StopSkillMoreAction(int ID_MS, TypeSkillMiniShip typeSkill) {
  if (Ref skill = Unlocked(ID_MS, typeSkill)) skill->StopSkillMoreAction();
}
