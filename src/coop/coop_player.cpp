/*
 * Depending on who owns the view id, this either writes the parent's x and y to the room at a
 * steady rate or eases the parent toward the last position heard.
 */
#include "coop/coop_player.h"

#include "platform/online/rooms/rooms.h"

COMPONENT(COOPPlayer, Component, sendRate);

void COOPPlayer::OnCreate() { Rooms::Listen({.onStream = {this, &COOPPlayer::OnStream}}); }

namespace {

constexpr double kTolerance = 1e-5;  // so that a period a hair above a whole count of frames still takes that many

}  // namespace

void COOPPlayer::SetView(int viewId, bool isMine) {
  // A position heard under the old id must not pull the parent.
  if (viewId_ != viewId) hasHeard_ = false;
  if (isMine && !isMine_) sendAt_ = Time::Precise(true) + 1 / sendRate;
  viewId_ = viewId;
  isMine_ = isMine;
}

void COOPPlayer::OnStream(int viewId, Vec2 position) {
  if (viewId != viewId_ || isMine_) return;
  heard_ = position;
  hasHeard_ = true;
}

void COOPPlayer::OnUpdate() {
  Ref parent = Parent();
  if (!parent || viewId_ < 0) return;
  if (isMine_) {
    double now = Time::Precise(true);
    if (sendAt_ - now > kTolerance) return;
    sendAt_ = now + 1 / sendRate;
    return Rooms::WriteStream(viewId_, Vec2(parent->Position()));
  }
  if (!hasHeard_) return;
  // A 0.02 s frame closes a fifth of the remaining gap; from 0.1 s on, the clamp lands exactly on
  // the target.
  float c = std::clamp(Time::Delta() * 10, 0.f, 1.f);
  Vec3 at = parent->Position();
  parent->SetPosition(Vec3(at.x + (heard_.x - at.x) * c, at.y + (heard_.y - at.y) * c, at.z - at.z * c));
}
