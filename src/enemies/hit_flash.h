#pragma once

#include "platform/engine.h"

/// Turns a picture white for a moment. Under steady fire it blinks, so that the picture can still be made out.
class HitFlash : public Component {
 public:
  Ref<SpriteRenderer> picture;

  void Flash();

 private:
  void OnDisable() override { picture->flash = 0; }
  Routine Blink();

  Task blink_;
};
