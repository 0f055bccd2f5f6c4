#pragma once

#include "platform/engine.h"

/// Carries the position of what it is a child of to the other phone: the ship, the partner's copy or the boss. The
/// player who made its view id writes; on the other phone the parent eases toward the last position heard.
class COOPPlayer : public Component {
 public:
  float sendRate = 20;  // positions a second

  /// `isMine`: this phone made the view id, and writes.
  void SetView(int viewId, bool isMine);
  int ViewId() const { return viewId_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnStream(int viewId, Vec2 position);

  int viewId_ = -1;
  bool isMine_ = false, hasHeard_ = false;
  Vec2 heard_{0};
  double sendAt_ = 0;  // real seconds at which the next position goes out
};
