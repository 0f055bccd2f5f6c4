// What rock and gift showers share.
#pragma once

#include "level/characters/base_character.h"

class HitFlash;
class WaveEvent;

/// A pooled thing that falls across the screen until it is shot to pieces.
class FallingCharacter : public BaseCharacter {
 public:
  Ref<SpriteRenderer> renderView;
  Ref<HitFlash> hitFlash;
  float spin = 0;  // degrees a second, of `rotationObject`

  void Fall(float angle, float speed) { velocity_ = Rotated({speed, 0}, angle); }
  void TakeDamage(float dame, bool directDam) override;
  void OnDeath() override { OnKill(); }
  /// Breaks it; once a life.
  void OnKill();

 protected:
  /// Makes it whole again.
  void Refill(float hitPoints);
  virtual void OnBroken() = 0;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Validate(Validator& validator) const override;
  void LeavePlay();

  Vec2 velocity_{0};
};

/// The parent of what it lets fall.
class Shower : public Component {
 public:
  /// Breaks all that is still falling.
  void KillAll();

 protected:
  struct Stream {
    int count;
    float gap;     // seconds
    float speed;   // units a second
    float angle;   // degrees
    float margin;  // how far the stream reaches to the side of its middle
  };
  using Make = std::function<Ref<FallingCharacter>()>;

  /// Lets them fall one by one, and ends the wave after the last.
  Routine Rain(Stream stream, Make make, Ref<WaveEvent> wave);
};
