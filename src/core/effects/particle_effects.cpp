/*
 * Steers, times and layers the particles of a node. ParticleTimeOut settles its duration on
 * creation, then at each showing plays them and schedules the return to the pool, so a reused
 * object starts afresh.
 */
#include "core/effects/particle_effects.h"

#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_controller.h"
#include "core/root/root_parts.h"

COMPONENT(ParticleSeek, Component, target, force);
COMPONENT(ParticleTimeOut, Component, particle, getTimeLifeFromParticle, lifeTime);
COMPONENT(ParticleCustomTimeOut, ParticleTimeOut);
COMPONENT(ParticleUnTimeScale, Component);
COMPONENT(ParticaleAnimator, Component);
COMPONENT(LayerParticle, Component);

void ParticleSeek::OnLateUpdate() {
  if (!target) return;
  Ref particles = Get<Particles>();
  // Local particles keep their positions in the node's space, so the goal has to be brought there
  // before the two are subtracted.
  Vec2 goal = particles->local ? ToLocal(target->Position()) : target->Position();
  for (Particles::Particle& particle : particles->Live()) {
    Vec2 way = goal - particle.position;
    // Beyond one unit the pace is force. Nearer, the divisor stays 1 and the pace falls with the
    // distance: 0.5 units away at force 10 it is 5 units a second. At the goal itself this also
    // avoids dividing by zero.
    particle.position += way / std::max(1.f, glm::length(way)) * force * Time::Delta();
  }
}

void ParticleTimeOut::OnCreate() {
  if (!particle) particle = Get<Particles>();
  // Covers the last particle of a single burst: a longest life of 2 s after a delay of 0.5 s gives
  // 2.5 s, replacing the lifeTime that was set.
  if (particle && getTimeLifeFromParticle) lifeTime = particle->life.most + particle->delay;
}

void ParticleTimeOut::OnEnable() {
  if (particle) particle->Play();
  Start(Helper::StartAction({this, [this] { SimplePool::Despawn(this); }}, lifeTime));
}

void ParticaleAnimator::Restart() {
  Get<Particles>()->Clear();
  Get<Particles>()->Play();
}

void ParticaleAnimator::OnUpdate() {
  // While time runs the particles advance by themselves, and real time on top would hurry them.
  if (Time::Scale() > 0.001f) return;
  for (Ref emitter : GetAllInChildren<Particles>()) emitter->Advance(Time::RealDelta());
}

// The instance is tested before Root() is called, so without a controller the node is simply
// hidden.
void LayerParticle::OnCreate() { SetActive(GameController::instance && Root().isOnNotify); }

void LayerParticle::SetUpLayer(SortingLayer layer, int order) {
  Ref particles = Get<Particles>();
  if (!particles) return;
  particles->sortingLayer = layer;
  particles->order = order;
}
