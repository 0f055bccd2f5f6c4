// What a boss puts between itself and the ship. Obstacles soak up the ship's fire until they break.
#pragma once

#include "bosses/framework/states/custom_shoot_states.h"
#include "level/characters/heath.h"

/// The lava bullet's burn, on something that is not a character: ticks of damage, with flames while any burns.
struct LavaBurn {
  float totalTimeLava = 0;
  Ref<Node> lavaEffectObj;  // made at the first burn, then kept as a child

  void Take(Component& host, IHeath& target, float damage, float perSeconds, float timeEffect);
  void Hide() const;

 private:
  Routine Burn(Ref<Component> host, IHeath* target, float damage, float perSeconds, float timeEffect);
};

/// Arrives by its skeleton's `spawnAnim`, and only then can be hit. It starts switched off, and a boss's state brings
/// it in; it stays until it breaks, or the boss goes.
class BossObstacle : public Component, public IHeath {
 public:
  float durability = 15;  // hit points when it arrives
  std::string spawnAnim, flyAnim;
  Template prefabPtcDestroy;
  Ref<Collider> m_collider;  // on only once it has arrived
  Ref<Skeleton> skeletonAnimation;
  float delayEffectHurt = 1;  // least seconds between two flashes

  /// Brings in one that is broken or was never there; nothing for one that is.
  void Spawn();
  /// Breaks it, with its effect.
  void Despawn();
  float CurrentDurability() const { return currentDurability; }

  void TakeDamage(float dame, bool directDam) override;
  void TakeDamageLava(float damage, float perSeconds, float timeEffect) override;

 private:
  void Validate(Validator& validator) const override;
  void OnCreate() override;
  void OnDisable() override { lava.Hide(); }
  void OnSpawnComplete(Ref<TrackEntry> entry);
  Routine HurtPeriod();

  float currentDurability = 0;
  Tween hurtTweener;
  bool showEffect = false;  // a flash period runs
  LavaBurn lava;
};

/// A plain picture that can be shot to pieces, and goes quietly once it has drifted off screen.
/// The roster's obstacles build on it.
class SimpleBossObstacle : public Component, public IHeath {
 public:
  float durability = 50;
  Template prefabPtcDestroy;
  Ref<SpriteRenderer> m_renderer;  // flashes when hit
  float delayEffectHurt = 0.3f;    // least seconds between two flashes
  float offsetCull = 1.5f;         // units beyond the view before it goes

  virtual void Spawn();
  /// Forced, it leaves no effect.
  virtual void Despawn(bool force);
  void TakeDamage(float dame, bool directDam) override;
  void TakeDamageLava(float damage, float perSeconds, float timeEffect) override;
  float CurrentDurability() const { return currentDurability; }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;  // follows the frame: it goes once it has left the view
  void OnEnable() override { lava.Hide(); }
  void OnDisable() override;

  float currentDurability = 0;

 private:
  void Flash();

  Tween hurtTweener;
  float hurtCooldown = 0;
  LavaBurn lava;
};

/// Brings its obstacles in one by one, 0.2 s apart, while its guns fire. Those that came stay after it.
class BossObstacleProtectState : public BossCustomShootStateA {
 public:
  std::vector<Ref<BossObstacle>> listObstacle;  // on the boss, and switched off at first

  void OnEnter() override;
  void Validate(Validator& validator) const override;

 private:
  Routine SpawnObstacles();
};
