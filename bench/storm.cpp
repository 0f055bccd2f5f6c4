// One iteration is one frame.
#include <box2d/box2d.h>

#include "bench_support.h"

namespace {

// Set to zero at the start of each frame, so the counter reported at the end is that of the last
// frame alone.
int64_t contacts = 0;

// Moves one disc and counts what it touches. Both discs of a pair carry a Drifter, so one new
// contact adds two.
struct Drifter : Component {
  Vec2 velocity{0};

  // A disc that leaves one edge comes back at the other: x = 2.9 is past 2.8125 and becomes 2.9 -
  // 5.625 = -2.725.
  void OnUpdate() override { SetPosition(WrappedRoundField(Vec2(Position()) + velocity * Time::Delta())); }
  void OnTriggerEnter(Ref<Collider>) override { ++contacts; }
};

void BuildStorm(int bullets) {
  // These three tables are indexed by Disc::Side and must keep its order.
  constexpr const char* kLayers[] = {"Player", "EnemyBullet", "Enemy", "PlayerBullet"};
  constexpr const char* kSortingLayers[] = {"Player", "EnemyFire", "Enemies", "PlayerFire"};
  constexpr const char* kSprites[] = {"art/ships/ship", "art/fire/orb", "art/enemies/husk", "art/fire/bolt"};
  BeginScene();
  Ref container = Node::Create("Bullets");
  for (const Disc& disc : StormOf(bullets)) {
    Ref node = Node::Create("Disc", container);
    node->SetLayer(Layer(kLayers[disc.side]));
    node->SetPosition(disc.position);
    Ref view = node->Add<SpriteRenderer>();
    view->sprite = Content::Load<Sprite>(kSprites[disc.side]);
    view->sortingLayer = SortingLayer(kSortingLayers[disc.side]);
    node->Add<CircleCollider>()->SetRadius(disc.radius);
    node->Add<Drifter>()->velocity = disc.velocity;
  }
}

void storm(benchmark::State& state) {
  BuildStorm(static_cast<int>(state.range(0)));
  MeasureFrames(state, [] {
    contacts = 0;
    Engine::Step();
  });
  state.counters["hooks"] = static_cast<double>(contacts);
}

/// The same discs as sensors in a physics world, with the same pairs filtered in.
void box2d_world(benchmark::State& state) {
  // One mask for each side, in the order of Disc::Side. Box2D needs both fixtures to accept each
  // other, so each pair is named in two rows: the ship's holds the enemy bullet, and the enemy
  // bullet's holds the ship.
  constexpr uint16 kTouches[] = {1 << Disc::kEnemyBullet | 1 << Disc::kEnemy, 1 << Disc::kShip,
                                 1 << Disc::kShip | 1 << Disc::kPlayerBullet, 1 << Disc::kEnemy};
  b2World world({0, 0});
  // The ship and the enemies stand still and would otherwise fall asleep, which would lighten the
  // load as the run goes on.
  world.SetAllowSleeping(false);
  for (const Disc& disc : StormOf(static_cast<int>(state.range(0)))) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = {disc.position.x, disc.position.y};
    body.linearVelocity = {disc.velocity.x, disc.velocity.y};
    b2CircleShape circle;
    circle.m_radius = disc.radius;
    b2FixtureDef sensor;
    sensor.shape = &circle;
    // Sensors report overlaps without pushing bodies apart, so the discs fly straight through each
    // other.
    sensor.isSensor = true;
    sensor.filter.categoryBits = 1 << disc.side;
    sensor.filter.maskBits = kTouches[disc.side];
    world.CreateBody(&body)->CreateFixture(&sensor);
  }
  MeasureFrames(state, [&] {
    world.Step(static_cast<float>(Time::kFrame), 1, 1);
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
      Vec2 at{body->GetPosition().x, body->GetPosition().y}, wrapped = WrappedRoundField(at);
      // Only bodies that crossed an edge are moved by hand, since SetTransform also updates the
      // broad phase. It leaves the velocity as it was.
      if (wrapped != at) body->SetTransform({wrapped.x, wrapped.y}, 0);
    }
  });
}

void draw(benchmark::State& state) {
  BuildStorm(static_cast<int>(state.range(0)));
  Painter painter;
  // The engine is not stepped here, so each iteration draws the same still scene. The painter is
  // kept from frame to frame.
  MeasureFrames(state, [&] {
    painter.Begin(Camera::View(), kCanvasSize, true);
    Drawable::DrawAll(painter);
  });
  state.counters["draw_calls"] = static_cast<double>(painter.Batches().size());
}

}  // namespace

BENCHMARK(storm)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(box2d_world)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(draw)->Arg(5000)->Unit(benchmark::kMillisecond);
