/*
 * Drives a line and a box from one tweened size, so that the picture and the harm swell together.
 * ResetLazer is the resting state that shots start from and shrinks end in.
 */
#include "enemies/beams/lazer_custom_shoot.h"

#include "enemies/beams/beam_look.h"

COMPONENT(LazerCustomShoot, BossCustomShoot, startSize, maxSize, colliderWidthMultiper, _collider, _line);

void LazerCustomShoot::Validate(Validator& validator) const { beam_look::CheckLayer(validator, _collider->GetLayer()); }

void LazerCustomShoot::OnFirstFrame() {
  lineWidth_ = _line->line.width;
  _line->local = true;
  ResetLazer();
  // Centred half its length down, at -7.5 for a length of 15, the box reaches from the gun to the
  // line's far end.
  _collider->SetOffset({0, -startSize.y / 2});
}

void LazerCustomShoot::ResetLazer() {
  KillTweens(this);
  isShooting = false;
  _collider->SetEnabled(false);
  _collider->SetSize(startSize);
  _line->points = {Vec2(0), Vec2(0)};
  _line->line.width = lineWidth_ * startSize.x;
}

void LazerCustomShoot::SetLazerSize(Vec2 size) {
  _line->line.width = lineWidth_ * size.x;
  _collider->SetSize({size.x * colliderWidthMultiper, size.y});
}

void LazerCustomShoot::TweenSize(Vec2 to, Action then) {
  TweenField(this, _currentSize, to, 0.5f).OnUpdate({this, [this] { SetLazerSize(_currentSize); }}).OnComplete(then);
}

void LazerCustomShoot::Shoot() {
  BossCustomShoot::Shoot();
  if (isShooting) return;
  // Ends a shrink still under way, whose completion would otherwise switch this new shot off.
  ResetLazer();
  isShooting = true;
  _line->points[1] = {0, -startSize.y};
  _collider->SetEnabled(true);
  TweenSize(maxSize);
  OnGunShoot();
}

// It is done firing at once, though it takes half a second to shrink, so that a new shot in that time is not lost.
void LazerCustomShoot::StopShoot() {
  BossCustomShoot::StopShoot();
  isShooting = false;
  _collider->SetEnabled(false);
  TweenSize(startSize, {this, [this] { ResetLazer(); }});
}
