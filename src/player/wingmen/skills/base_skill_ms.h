#pragma once

#include "player/wingmen/base_mini_ship.h"

/// A wingman's skill. It starts when the wingman arrives, and stops when it leaves.
class BaseSkillMS : public Component {
 public:
  TypeSkillMiniShip typeSkill = TypeSkillMiniShip::Inferno;
  bool isSkillActiveSeflt = false;  // something other than the arrival starts it
  Optional<AudioClip> sound;

  Ref<BaseMiniShip> wingman;
  bool isSkillUnlocked = false;
  bool isActive = false;

  /// At the start of the level.
  virtual void Init(Ref<MiniShipModelData> dataMS) { isSkillUnlocked = dataMS->IsSkillUnlocked(typeSkill); }
  virtual void StopSkillMoreAction();

 protected:
  void OnUpdate() override;
  /// Each frame while it is active. It applies the skill, once for each start.
  virtual void ActiveSkillHandle();
  virtual void Apply() {}
  /// At the stop, if it was applied.
  virtual void Undo() {}
  void PlaySound() const;

 private:
  bool isShooting = false;  // it has been applied
};

/// A skill that rides on the ship, and so can outlast its wingman.
class SkillMSActiveInPlayer : public BaseSkillMS {
 public:
  Vec3 localPositionInPlayer{0};

  void ChangeParentToPlayer(Ref<Node> parent);
};

/// Holds the skills of one player's wingmen. It hangs under the container, which stays as ships change.
class SkillMSInPlayerController : public Component {
 public:
  OrderedMap<TypeSkillMiniShip, Ref<Node>> parentPosSkill;  // the other skills hang on the controller itself

  /// Takes the wingman's skills over.
  void Init(Ref<BaseMiniShip> miniShipSpawn, Ref<MiniShipModelData> dataMS);
  // These two ignore a skill that is unknown or locked.
  void ActiveSkill(int ID_MS, TypeSkillMiniShip typeSkill, bool isActiveByOther);
  void StopSkillMoreAction(int ID_MS, TypeSkillMiniShip typeSkill);

 private:
  Ref<BaseSkillMS> Unlocked(int ID_MS, TypeSkillMiniShip typeSkill) const;

  std::map<std::pair<int, TypeSkillMiniShip>, Ref<BaseSkillMS>> MS_Skills;
};
