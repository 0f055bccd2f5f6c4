#pragma once

#include "platform/content/values.h"
#include "platform/render/drawable.h"

/// In content, a number or `[least, most]`.
struct Spread {
  float least = 0, most = 0;

  void Read(const Json& json, Reader& reader);
};

/// Throws out sprites that live for a moment. They never draw on the game's random source.
/// Playing, stopping and clearing take the emitters on its child nodes along.
class Particles : public Drawable {
 public:
  struct Particle {
    Vec2 position, velocity;  // in the world, or in the node's coordinates when `local`
    float age, life, size, angle, spin;
  };

  Ref<Sprite> sprite;
  bool additive = false;
  bool playOnEnable = true;
  bool realTime = false;
  bool local = false;  // whether the particles move with the node

  float delay = 0;     // seconds
  float duration = 0;  // seconds for which it emits
  bool loop = false;
  int burst = 0;   // particles at the start of each run
  float rate = 0;  // particles a second
  float radius = 0;
  Vec2 box{0};  // they are born within the circle and the box added together

  Spread life{1, 1};
  Spread size{1, 1};  // of the sprite's own
  Spread speed;
  Spread direction{0, 360};  // degrees from the node's up
  Spread angle;
  Spread spin;
  bool faceMotion = false;
  float drag = 0;
  Vec2 gravity{0};
  Curve sizeOverLife;
  Gradient colorOverLife;

  /// Emits from the beginning.
  void Play();
  /// Emits no more; what is in the air lives on.
  void Stop();
  void Clear();
  /// Whether it or a child emitter is emitting or has particles.
  bool IsAlive() const;
  /// Moves this emitter on, whatever the time scale.
  void Advance(float seconds);
  std::vector<Particle>& Live() { return particles_; }

  Bounds WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void Begin();
  void Emit(int count);
  Affine Place() const { return local ? Affine::Of(*this) : Affine(); }

  std::vector<Particle> particles_;
  bool emitting_ = false, burstDue_ = false;
  float clock_ = 0, owed_ = 0;
};
