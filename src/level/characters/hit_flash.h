#pragma once

#include "platform/engine.h"

/// Turns a picture white for a moment. Under steady fire it blinks, so that the picture can still be made out.
class HitFlash : public Component {
 public:
  Optional<SpriteRenderer> picture;
  Optional<Skeleton> skeleton;  // in place of a picture

  void Flash();

 private:
  void OnDisable() override { SetFlash(0); }
  void Validate(Validator& validator) const override;
  void SetFlash(float whiteness);
  Routine Blink();

  Task blink_;
};
