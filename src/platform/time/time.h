#pragma once

#include <cstdint>

/// Game time. "Real" time ignores the time scale, but like all of it moves by 1/60 s a frame.
class Time {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kFixedStep = 0.02;

  /// Scaled seconds that this frame lasts; in a fixed step, that step's length.
  static float Delta() { return delta_; }
  static float RealDelta() { return static_cast<float>(kFrame); }
  static float Now() { return static_cast<float>(now_); }
  static float RealNow() { return static_cast<float>(Precise(true)); }
  static double Precise(bool real) { return real ? static_cast<double>(frame_) * kFrame : now_; }
  static int64_t Frame() { return frame_; }

  static float Scale() { return scale_; }
  /// 0 pauses. It counts from the next frame.
  static void SetScale(float scale) { scale_ = scale > 0 ? scale : 0; }

 private:
  friend class Engine;
  inline static double now_ = 0;
  inline static int64_t frame_ = 0;
  inline static float delta_ = static_cast<float>(kFrame);
  inline static float scale_ = 1;
};
