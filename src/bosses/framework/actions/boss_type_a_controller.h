#pragma once

#include "bosses/framework/actions/boss_action_type_a.h"
#include "bosses/framework/actions/path_boss_controller.h"

/// A boss that plays its list of actions in a random order, with idles between, until it dies; its death ends the
/// level, not only its wave. Its health bar stays full: it raises no message of its hit points.
class BossTypeAController : public PathBossController {
 public:
  std::vector<std::string> attackAnimations;  // indexed by the actions' `animAttackIndex`
  std::vector<std::string> skeletonEvents;    // indexed by their event indices
  Optional<Sprite> BulletSprite;              // for every pattern gun that it starts
  int startActionIndex = 0;
  float idleTime = 3;  // seconds between two actions
  std::vector<BossActionTypeA> listBossAction;

  void TakeDamage(float dame, bool directDam) override;
  /// Starts the action at that index; nothing for one outside the list.
  void StartAction(int actionIndex) { actions_.StartAction(actionIndex); }
  int CurrentActionIndex() const { return actions_.currentActionIndex; }

 protected:
  void OnFirstFrame() override;
  void Validate(Validator& validator) const override;
  void OnBossDeath() override;
  void GameEndWork() override;

 private:
  void CallAction();
  Routine CrBossAppear();
  Routine Die();

  ActionPlayer actions_{*this, listBossAction, attackAnimations, skeletonEvents, idleTime, {}};
};
