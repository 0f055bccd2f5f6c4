// Volleys that rise from the bottom edge of the screen, a bullet at a time.
#pragma once

#include "player/wingmen/volleys/base_wave.h"

/// It uses each of its launch points once, in random order, before any again.
class RainWave : public BaseWave {
 public:
  int numPosSpawn = 16;
  int amountBullet = 21;       // it fires one more than this
  float timerShootEnd = 3.5f;  // seconds for `amountBullet` of them

  /// Starts afresh if it is under way.
  void Shoot(float damage);

 protected:
  void Validate(Validator& validator) const override;
  /// The share of the screen's width, about its middle, that it rises from.
  virtual float Spread() const { return 1; }
  /// Each kind's own starting figures.
  void SetVolley(int points, int bullets, float seconds) {
    numPosSpawn = points;
    amountBullet = bullets;
    timerShootEnd = seconds;
  }

 private:
  Routine Rain(float damage);
};

class MassiveMissileWave : public RainWave {
 public:
  MassiveMissileWave() { SetVolley(25, 50, 4); }

 private:
  bool Fits(Ref<Node> bullet) const override;
};

class LightingBallWave : public RainWave {
 public:
  LightingBallWave() { SetVolley(14, 7, 3.5f); }

 private:
  void Validate(Validator& validator) const override;
  bool Fits(Ref<Node> bullet) const override;
  float Spread() const override { return 0.5f; }
};

class WingWave : public RainWave {
  bool Fits(Ref<Node> bullet) const override;
};
