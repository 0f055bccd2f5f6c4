/*
 * Simulates and draws the particles of an emitter. `Begin` sets up a run, and `Advance` then moves
 * the living, drops the expired and emits new ones, in that order, so newborns are first moved in
 * the next step. With `local`, particles are stored in the node's coordinates and placed when
 * drawn; otherwise the node's pose is applied once, at birth. `Emit`, `WorldBounds` and `Draw`
 * must agree on this.
 */
#include "platform/effects/particles.h"

#include <random>

#include "platform/core.h"

COMPONENT(Particles, Drawable, sprite, additive, playOnEnable, realTime, local, delay, duration, loop, burst, rate,
          radius, box, life, size, speed, direction, angle, spin, faceMotion, drag, gravity, sizeOverLife,
          colorOverLife);
OPERATIONS(Particles, Play, Stop);

namespace {

constexpr size_t kMostParticles = 1000;  // of one emitter

float Roll(Spread spread) {
  // One sequence, shared by the emitters and started from the default seed.
  static std::minstd_rand dice;
  return Lerp(spread.least, spread.most, static_cast<float>(dice()) / static_cast<float>(dice.max()));
}

}  // namespace

void Spread::Read(const Json& json, Reader& reader) {
  Vec2 ends(json.Number());
  if (!json.IsNumber()) reader.Read(ends, json);
  *this = {ends.x, ends.y};
}

void Particles::Validate(Validator& validator) const {
  validator.Require(burst > 0 || (rate > 0 && (loop || duration > 0)), "emits nothing");
  // With a duration of 0, a loop would fire its burst again at each step.
  validator.Require(!loop || burst == 0 || duration > 0, "a repeated burst needs a duration");
  // `Draw` divides by the life.
  validator.Require(life.least > 0, "life must be above 0");
}

void Particles::OnEnable() {
  Drawable::OnEnable();
  // Starts this emitter alone, where `Play` would also restart those on child nodes.
  if (playOnEnable) Begin();
}

void Particles::OnDisable() {
  Drawable::OnDisable();
  emitting_ = false;
  particles_.clear();
}

void Particles::Begin() {
  emitting_ = burstDue_ = true;
  // The clock counts up from below zero, and emission waits until it reaches 0.
  clock_ = -delay;
  owed_ = 0;
}

void Particles::Play() {
  for (Ref emitter : GetAllInChildren<Particles>()) emitter->Begin();
}

void Particles::Stop() {
  for (Ref emitter : GetAllInChildren<Particles>()) emitter->emitting_ = false;
}

void Particles::Clear() {
  for (Ref emitter : GetAllInChildren<Particles>()) emitter->particles_.clear();
}

bool Particles::IsAlive() const {
  return std::ranges::any_of(GetAllInChildren<Particles>(),
                             [](Ref<Particles> emitter) { return emitter->emitting_ || !emitter->particles_.empty(); });
}

void Particles::OnLateUpdate() { Advance(realTime ? Time::RealDelta() : Time::Delta()); }

void Particles::Advance(float seconds) {
  if (seconds <= 0) return;
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Dividing keeps strong drag from reversing the motion: drag 10 over 0.2 s leaves a third of
    // the velocity, where multiplying by 1 - 2 would flip it.
    particle.velocity = (particle.velocity + gravity * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (!emitting_ || (clock_ += seconds) < 0) return;
  if (std::exchange(burstDue_, false)) Emit(burst);
  // Carries the fraction over: at 0.5 particles a step, one is born every second step.
  owed_ += rate * seconds;
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
  if (clock_ < duration) return;
  // Later runs of a loop start from 0, so the delay applies to the first run alone.
  clock_ = 0;
  emitting_ = burstDue_ = loop;
}

void Particles::Emit(int count) {
  Affine place = local ? Affine() : Affine::Of(*this);
  float turn = local ? 0 : Angle();
  for (int i = 0; i < count && particles_.size() < kMostParticles; ++i) {
    Vec2 heading = Rotated({0, 1}, Roll(direction));
    // The square root spreads births evenly over the circle's area: a roll of 0.25 lands at half
    // the radius, which encloses a quarter of the area.
    Vec2 spot = heading * radius * std::sqrt(Roll({0, 1})) + box * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
    // Taking off `place.origin` leaves a direction, turned and scaled by the node but not shifted
    // by its position.
    particles_.push_back({place * spot, (place * heading - place.origin) * Roll(speed), 0, Roll(life),
                          Roll(size) * glm::length(place.y), turn + Roll(angle), Roll(spin)});
  }
}

Bounds Particles::WorldBounds() const {
  Vec2 center = local ? Vec2(0) : Vec2(Position());
  // With no particles the bounds are a single point at the node.
  Bounds bounds{center, center};
  float reach = sprite ? glm::length(sprite->Area().Size()) : 0;
  for (const Particle& particle : particles_) {
    bounds = bounds.Joined(Bounds{particle.position, particle.position}.Grown(Vec2(reach * particle.size)));
  }
  return Place() * bounds;
}

void Particles::Draw(Painter& painter) {
  Affine place = Place();
  for (const Particle& particle : particles_) {
    float t = particle.age / particle.life;
    float scale = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(t));
    // Degrees counter-clockwise from up: a velocity of (-1, 0) gives 90.
    float turn = faceMotion ? std::atan2(-particle.velocity.x, particle.velocity.y) * kRadToDeg : particle.angle;
    painter.DrawSprite(*sprite, place * Affine::From(particle.position, turn, Vec2(scale)), sprite->Area(),
                       {color * colorOverLife.Evaluate(t), additive});
  }
}
