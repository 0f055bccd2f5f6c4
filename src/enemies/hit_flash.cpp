/*
 * Lights the picture for 0.06 seconds, then rests 0.09, ignoring calls meanwhile.
 */
#include "enemies/hit_flash.h"

COMPONENT(HitFlash, Component, picture);

void HitFlash::Flash() {
  if (!blink_.IsRunning()) blink_ = Start(Blink());
}

Routine HitFlash::Blink() {
  picture->flash = 0.8f;
  co_await Seconds(0.06f);
  picture->flash = 0;
  co_await Seconds(0.09f);
}
