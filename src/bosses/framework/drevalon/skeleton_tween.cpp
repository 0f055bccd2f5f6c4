/*
 * Drives the heart's colour with a single endless tween, made when first needed and reused by
 * every control.
 */
#include "bosses/framework/drevalon/skeleton_tween.h"

COMPONENT(SkeletonTween, Component, myColor, skeAnimtor);

namespace {

constexpr float kBeat = 0.2f;  // seconds from white to the full colour

}  // namespace

void SkeletonTween::OnFirstFrame() {
  skeAnimtor->color = kWhite;
  Pulse();
  Pause();
}

Tween SkeletonTween::Pulse() {
  if (!t.IsAlive()) t = skeAnimtor->TweenColor(myColor, kBeat).Loops(kForever, Loop::Yoyo).KeepAlive();
  return t;
}

void SkeletonTween::Play() { Pulse().Play(); }

void SkeletonTween::Pause() {
  // The tween is paused first, so that it can't colour over the white set next.
  Pulse().Pause();
  skeAnimtor->color = kWhite;
}

void SkeletonTween::Restart() { Pulse().Restart(); }
