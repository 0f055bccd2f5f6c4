#pragma once

#include <deque>

#include "platform/engine.h"

class PlayerContainer;

/// Plays a level through the finger, as a careful human would: it sees the field a moment late, moves at a thumb's
/// pace, dodges, lines up on enemies and fetches pickups. It lifts the finger whenever there is nothing to fly.
class Pilot {
 public:
  /// Before each frame.
  void Fly();
  /// False if it was not touching the screen.
  bool LetGo();

 private:
  struct Sighting {
    Ref<Collider> collider;
    Shape shape;
    Vec2 position, velocity;
    enum Kind { Enemy, Bullet, Pickup, Coin } kind;
    bool isBeam = false;
    const void* source = nullptr;  // the collider, or the warning that drew it
    int segment = -1;              // of a drawn line
    int framesUnseen = 0;          // a lane's warning is kept in mind for a moment after it goes, until the beam comes
  };
  using Glance = std::vector<Sighting>;

  void Look();
  /// The beams that a ray draws have no trigger of their own: the pilot sees their lines.
  static void LookAtBeamLines(const Bounds& view, Glance& glance);
  /// A laser's warning may be only a drawn line: the pilot sees where it lies.
  static void LookAtWarnings(const Bounds& view, Glance& glance);
  /// A drawn line that moves, as a lunging frame's edges do, comes on as fast as its part nearest the ship.
  void SeeLinesMove(Glance& glance) const;
  /// What was seen of a lane a moment ago and is not seen now.
  void Remember(Glance& glance) const;
  Vec2 Goal(Vec2 ship) const;
  Vec2 ChooseVelocity(const PlayerContainer& player) const;
  void MoveFinger(Vec2 ship, Vec2 step);

  std::deque<Glance> glances_;  // one a frame; it acts on the oldest
  Vec2 velocity_{0};
  std::optional<Vec2> finger_;  // canvas pixels
};
