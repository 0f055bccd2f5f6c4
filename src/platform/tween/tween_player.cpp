/*
 * Builds a tween from a component's fields on first use and keeps it, so that autoplay, restarts
 * and outside callers share the one in `tween_` for as long as it lives.
 */
#include "platform/tween/tween_player.h"

#include "platform/core.h"
#include "platform/render/tinted.h"

COMPONENT(BaseTweenPlayer, Component, duration, delay, ease, loops, loop, relative, realTime, autoPlay, onComplete);
OPERATIONS(BaseTweenPlayer, Restart);
COMPONENT(TweenPlayer, BaseTweenPlayer, position, rotation, scale, alpha, color);
COMPONENT(PathPlayer, BaseTweenPlayer, points, path);

void BaseTweenPlayer::OnFirstFrame() {
  if (autoPlay) GetTween().Play();
}

void BaseTweenPlayer::Restart() { GetTween().Restart(); }

Tween BaseTweenPlayer::GetTween() {
  // A dead tween is built anew from the fields as they are by then; changing them does not reach
  // one that still lives.
  if (tween_.IsAlive()) return tween_;
  tween_ = Make().Delay(delay).SetEase(ease).Loops(loops, loop).RealTime(realTime).KeepAlive().Pause();
  if (relative) tween_.Relative();
  return tween_.OnComplete({this, [this] { onComplete(); }});
}

void TweenPlayer::Validate(Validator& validator) const {
  // Counts which are present, not their values, so an alpha of 0 is a given end value.
  int given = !!position + !!rotation + !!scale + !!alpha + !!color;
  validator.Require(given == 1, "needs exactly one of position, rotation, scale, alpha and color");
  validator.Require(!(alpha || color) || Get<Tinted>(), "has nothing to colour");
}

Tween TweenPlayer::Make() {
  if (position) return TweenLocalMove(*position, duration);
  if (rotation) return TweenPose(Pose::LocalEuler, {0, 0, *rotation}, duration);
  if (scale) return TweenScale(*scale, duration);
  return alpha ? Get<Tinted>()->TweenAlpha(*alpha, duration) : Get<Tinted>()->TweenColor(color.value(), duration);
}
