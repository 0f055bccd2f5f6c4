#pragma once

#include "level/patterns/trel_base_shot.h"

/// Draws a picture in bullets, bottom row first. In its text "*" is a bullet, and "#" begins a comment line.
class TrelPaintShot : public TrelTimedShot {
 public:
  Optional<TextAsset> _PaintDataText;
  float _PaintCenterAngle = 180;
  float _BetweenAngle = 3;
  float _NextLineDelay = 0.1f;

  void Validate(Validator& validator) const override;

 private:
  const char* Problem() const override;
  Routine Pattern() override;
  /// In the order fired.
  std::vector<std::string> Rows() const;
};
