#include "core/patterns/simple_pool.h"

/// Takes an effect away within a second of its last particle.
class TrelAutoDespawnParticle : public Component {
  void Validate(Validator& validator) const override {
    validator.Require(bool(Get<Particles>()), "it needs Particles on its own node");
  }
  void OnEnable() override { Start(Watch()); }

  Routine Watch() {
    do co_await Seconds(1);
    while (Get<Particles>()->IsAlive());
    SimplePool::Despawn(this);
  }
};

COMPONENT(TrelAutoDespawnParticle, Component);
