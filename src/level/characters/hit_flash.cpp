/*
 * Whitens a picture or a skeleton briefly, with a dark gap before the next flash can begin.
 */
#include "level/characters/hit_flash.h"

COMPONENT(HitFlash, Component, picture, skeleton);

void HitFlash::Validate(Validator& validator) const {
  validator.Require(bool(picture) != bool(skeleton), "a flash needs a picture or a skeleton, not both");
}

void HitFlash::Flash() {
  if (!blink_.IsRunning()) blink_ = Start(Blink());
}

void HitFlash::SetFlash(float whiteness) {
  if (picture) picture->flash = whiteness;
  if (skeleton) skeleton->flash = whiteness;
}

Routine HitFlash::Blink() {
  SetFlash(0.8f);
  co_await Seconds(0.06f);
  SetFlash(0);
  // The blink still counts as running in this gap, so a hit here starts nothing.
  co_await Seconds(0.09f);
}
