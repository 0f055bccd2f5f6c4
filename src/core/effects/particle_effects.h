// Companions of the `Particles` on the same node.
#pragma once

#include "platform/engine.h"

/// Draws the particles to a target, slowing within a unit of it.
class ParticleSeek : public Component {
 public:
  Optional<Node> target;
  float force = 10;  // units a second

 private:
  void OnLateUpdate() override;
};

/// Plays them at each showing, and despawns the object when they are done.
class ParticleTimeOut : public Component {
 public:
  Optional<Particles> particle;
  bool getTimeLifeFromParticle = true;
  float lifeTime = 1;  // seconds

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// The same after a set `lifeTime`.
class ParticleCustomTimeOut : public ParticleTimeOut {
 public:
  ParticleCustomTimeOut() { getTimeLifeFromParticle = false; }
};

/// They ignore the time scale.
class ParticleUnTimeScale : public Component {
 private:
  void OnFirstFrame() override { Get<Particles>()->realTime = true; }
};

/// They follow the time scale, but go on during a pause.
class ParticaleAnimator : public Component {
 public:
  void Restart();

 private:
  void OnUpdate() override;
};

/// Particles over a popup. They show only when the notification marks are on.
class LayerParticle : public Component {
 public:
  void SetUpLayer(SortingLayer layer, int order);

 private:
  void OnCreate() override;
};
