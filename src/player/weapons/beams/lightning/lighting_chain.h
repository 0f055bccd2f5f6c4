#pragma once

#include "platform/engine.h"

class BaseCharacter;

/// A straight bolt whose far end runs from one object towards another.
class RunningBolt : public Component {
 public:
  Ref<LineRenderer> line;   // in the world
  float speedAppear = 500;  // of the far end, in units a second

  bool IsFlying() const { return isStart; }
  /// Sets its width.
  void Resize(float size) { line->line.width = size; }
  void RestLine();

 protected:
  void OnDisable() override { RestLine(); }
  void Begin(Ref<Node> from);
  /// True once the far end is there.
  bool RunTowards(Vec2 goal);

 private:
  Ref<Node> posStart;
  bool isStart = false;
};

/// It hurts its target once, on arrival. If the target dies first, it makes for the enemy nearest the player.
class LightingDPS : public RunningBolt {
 public:
  Optional<Template> hitParticle;

  void Shoot(Ref<Node> from, Ref<BaseCharacter> enemy, float dame);

 private:
  void OnUpdate() override;

  Ref<BaseCharacter> target;
  float damage = 0;
};

/// For trying out a bolt's look: harmless, and it stays on its target until `RestLine`.
class LightingTest : public RunningBolt {
 public:
  Ref<Node> source, target;

  void BeginShoot() { Begin(source); }
  /// Lets go of both ends and draws the bolt back onto itself.
  void RestLine();

 private:
  void OnUpdate() override;
};

/// Lightning that jumps from a struck enemy to those round it. It switches itself off once no bolt flies.
class LightingChain : public Component {
 public:
  float rangeLaser = 0;  // the bolts reach a twentieth of this; and it takes two neighbours within the whole of it
  std::vector<Ref<LightingDPS>> lsLighting;

  /// `dame` is each bolt's.
  void Shoot(Ref<BaseCharacter> target, float dame);

 private:
  void Validate(Validator& validator) const override;
  void OnUpdate() override;
};
