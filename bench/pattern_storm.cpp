// The storm with the game's own bullets, bolts and enemies. Whatever has gone back to its pool is fired again in the
// next frame, so the time includes launching, hitting and leaving the screen.
#include "bench_support.h"
#include "core/patterns/simple_pool.h"
#include "enemies/base_enemy.h"
#include "level/bullets/bullet_container.h"
#include "level/patterns/trel_base_shot.h"
#include "player/projectiles/base_projectile_behaviour.h"

namespace {

// Takes the player's place as something that can be hit. Damage is ignored, so the target lasts
// the whole run.
struct Ship : Component, IHeath {
  void TakeDamage(float, bool) override {}
};

// With no bullets asked for, StormOf gives just the ship and the 50 enemies.
void PlaceTargets() {
  for (const Disc& disc : StormOf(0)) {
    if (disc.side == Disc::kEnemy) {
      Instantiate(Template::Load("templates/enemies/husk"), {.position = ToVec3(disc.position)})->Get<BaseEnemy>()->HP =
          1e9;
    } else {
      Ref ship = Node::Create("Ship");
      ship->SetLayer(Layer("Player"));
      ship->SetPosition(disc.position);
      ship->Add<CircleCollider>()->SetRadius(disc.radius);
      ship->Add<Ship>();
    }
  }
}

void pattern_storm(benchmark::State& state) {
  int bullets = static_cast<int>(state.range(0));
  BeginScene();
  // Drops what an earlier run left pooled, since the stack counts below decide how much is fired.
  SimplePool::ClearPool();
  Instantiate(Template::Load("templates/level/bullets"));
  Instantiate(Template::Load("templates/level/dead_zone"));
  PlaceTargets();

  Ref ring = Instantiate(Template::Load("templates/patterns/ring"))->Get<TrelBaseShot>();
  ring->_BulletSpeed = 3;
  Template orb = ring->_BulletPrefab, bolt = Template::Load("templates/player/bolt");
  // The preloaded numbers set the size of the storm, as a frame fires what lies idle in the pools:
  // for 500 bullets, 500 orbs and 50 bolts.
  SimplePool::Preload(orb, bullets, BulletContainer::InstanceTransform());
  SimplePool::Preload(bolt, bullets / 10, BulletContainer::InstanceTransform());
  // Made once, outside the measured frame, and handed to each bolt.
  auto straight = std::make_shared<LinearMovement>();
  straight->bullettSpeed = 12;
  auto oneHit = std::make_shared<OneTimeDamage>();

  MeasureFrames(state, [&] {
    ring->SetPosition(Vec2{Random::Range(-2.5f, 2.5f), Random::Range(-2.5f, 4.5f)});
    // The first frame finds the whole pool idle and fires it at once. Later frames fire just the
    // orbs that have come back.
    ring->_BulletNum = SimplePool::GetStackCount(orb);
    ring->Shot();
    // The count is read once, before the loop, because spawning draws on the same stack.
    for (int i = SimplePool::GetStackCount(bolt); i > 0; --i) {
      Vec3 muzzle{Random::Range(-2.8f, 2.8f), Random::Range(-5.f, -3.f), 0};
      Ref shot = BulletContainer::Spawn(bolt, muzzle)->Get<BaseProjectileBehaviour>();
      shot->SetMovement(straight);
      shot->SetDamageType(oneHit);
      shot->Damage = 1;
    }
    Engine::Step();
  });
  state.counters["in_flight"] = static_cast<double>(Scene::FindAll<TrelBullet>().size());
}

}  // namespace

BENCHMARK(pattern_storm)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
