#pragma once

#include "enemies/base_enemy.h"
#include "enemies/special/attack_controllers.h"

/// A skeletal enemy whose attack is a controller of its template. A formation's warned shot starts that attack.
class SpecialEnemyTypeA : public BaseEnemy {
 public:
  Owned<BaseSpecialEnemyAttackController> attackController;

  void LoadData(Ref<EnemyDatabase> data, float bulletSpeed) override;
  /// The target is not used: the attack aims for itself.
  void Shoot(Ref<SceneObject> target) override;

  void OnFirstFrame() override;
  void OnUpdate() override;
  void Validate(Validator& validator) const override;

 private:
  void OnAnimationComplete(Ref<TrackEntry> entry) { attackController->OnAnimationComplete(entry); }
  void HandleSkeletonEvent(Ref<TrackEntry> entry, const std::string& event) {
    attackController->HandleSkeletonEvent(entry, event);
  }
  friend class BaseSpecialEnemyAttackController;
};

/// Keeps its beam shut until its attack opens it, in every life.
class SpecialEnemyLazer : public SpecialEnemyTypeA {
 public:
  Ref<Node> tfLeft, tfRight;
  Ref<LineRenderer> lazer;

  void OnDeath() override;
  void OnEnable() override;

 private:
  void BeamOff();
};
