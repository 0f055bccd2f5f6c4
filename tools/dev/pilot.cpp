// Ten times a second the pilot tries a fan of short moves against where everything would be if it kept its course,
// and takes the one that best weighs near misses against getting to its goal. A lane's warning stays in its mind for
// half a second after it goes, as a player's would while the ray is drawn.
#include "pilot.h"

#include <unordered_set>

#include "core/root/context.h"
#include "level/flow/gameplay_controller.h"
#include "player/control/input_manager.h"
#include "player/ship/player_container.h"

namespace {

// The pilot acts on the oldest glance it keeps, 12 frames back, and moves what it saw forward by
// that time.
constexpr int kReactionFrames = 12;
constexpr int kFramesPerDecision = 6;
constexpr float kFrame = Time::kFrame;
constexpr float kTopSpeed = 6;      // units a second
constexpr float kMoveTime = 0.3f;   // seconds for which a move is planned; then the ship stands
constexpr float kLookAhead = 0.9f;  // seconds
constexpr float kLookStep = 0.05f;
constexpr float kTouching = 0.22f;  // units from the ship's centre
constexpr float kComfortable = 0.65f;
constexpr float kHomeY = -3.3f;
constexpr int kBeamMemoryFrames = 30;  // a lane's warning goes a moment before its beam comes, as the ray is drawn

/// 0 inside.
float Distance(const Shape& shape, Vec2 point) {
  // A single corner stands for a circle around that point.
  if (shape.corners == 1) return std::max(0.f, glm::distance(point, shape.points[0]) - shape.radius);
  float nearest = INFINITY;
  int toTheLeft = 0;
  for (int i = 0; i < shape.corners; ++i) {
    Vec2 edge = shape.points[(i + 1) % shape.corners] - shape.points[i], way = point - shape.points[i];
    // The nearest point of an edge is the projection onto it, held between its two ends.
    nearest = std::min(nearest, glm::distance(way, edge * Clamp01(glm::dot(way, edge) / glm::dot(edge, edge))));
    toTheLeft += edge.x * way.y > edge.y * way.x;
  }
  // Inside a convex shape the point lies on the same side of all edges: for four corners the count
  // is 4 or 0, depending on the winding, and 1 to 3 means outside.
  return toTheLeft % shape.corners == 0 ? 0 : nearest;
}

Vec2 Clamped(Vec2 point, const Bounds& bounds) { return glm::clamp(point, bounds.min, bounds.max); }

}  // namespace

// Meant to run each frame. Looking happens every time, because speeds come from comparing
// neighbouring frames, while a new course is chosen every sixth frame and held in between.
void Pilot::Fly() {
  Ref level = GameplayController::Instance;
  if (!level || Time::Scale() == 0 || !level->inputManager->CanControlPermission ||
      !level->playerContainer->isPlayerLive() || !Camera::View().Contains(level->playerContainer->Position())) {
    // The glances go too, so that a later start does not measure speeds against, or react to, a
    // scene from before the break.
    LetGo();
    glances_.clear();
    return;
  }
  Look();
  if (Time::Frame() % kFramesPerDecision == 0) velocity_ = ChooseVelocity(*level->playerContainer);
  MoveFinger(level->playerContainer->Position(), velocity_ * kFrame);
}

// Returns whether a finger was down, and does nothing if none was. The course is dropped with it,
// so the ship is not steered again until the next decision.
bool Pilot::LetGo() {
  if (!finger_) return false;
  Input::Release();
  finger_.reset();
  velocity_ = Vec2(0);
  return true;
}

void Pilot::Look() {
  static const std::pair<Layer, Sighting::Kind> kKinds[] = {{Layer("Enemy"), Sighting::Enemy},
                                                            {Layer("EnemyBullet"), Sighting::Bullet},
                                                            {Layer("EnemyBeam"), Sighting::Bullet},
                                                            {Layer("Item"), Sighting::Pickup},
                                                            {Layer("Coin"), Sighting::Coin}};
  std::unordered_map<const Collider*, Vec2> before;
  if (!glances_.empty()) {
    for (const Sighting& seen : glances_.back()) before[seen.collider.Pointer()] = seen.position;
  }

  Glance glance;
  Bounds view = Camera::View().Grown(Vec2(0.3f));
  for (auto [layer, kind] : kKinds) {
    // The circle's radius is the view's full diagonal, so it reaches well past the corners; the
    // overlap test below trims the result to the view.
    for (Ref collider : Physics::OverlapCircle(view.Center(), glm::length(view.Size()), layer)) {
      Bounds bounds = collider->WorldBounds();
      if (!bounds.Overlaps(view)) continue;
      auto last = before.find(collider.Pointer());
      // A collider without an earlier sighting counts as standing still for its first frame.
      Vec2 moved = last == before.end() ? Vec2(0) : bounds.Center() - last->second;
      if (glm::length(moved) > 1) moved = Vec2(0);  // it was reused somewhere else
      glance.push_back({collider, collider->WorldShape(), bounds.Center(), moved / kFrame, kind,
                        layer == Layer("EnemyBeam"), collider.Pointer()});
    }
  }
  LookAtBeamLines(view, glance);
  LookAtWarnings(view, glance);
  // Has to come after everything has been looked at, to know which beams are gone, and before the
  // push, while back() is still the previous frame's glance.
  Remember(glance);
  glances_.push_back(std::move(glance));
  // Thirteen glances are kept, so the front one is 12 frames older than the back one.
  if (glances_.size() > kReactionFrames + 1) glances_.pop_front();
}

void Pilot::LookAtBeamLines(const Bounds& view, Glance& glance) {
  for (Ref line : Scene::FindAll<LineRenderer>()) {
    if (line->GetLayer() != Layer("EnemyBeam") || !line->IsEnabled() || !line->WorldBounds().Overlaps(view)) continue;
    for (size_t i = 1; i < line->points.size(); ++i) {
      auto world = [&](Vec2 point) { return line->local ? Vec2(line->ToWorld(ToVec3(point))) : point; };
      Vec2 from = world(line->points[i - 1]), to = world(line->points[i]);
      // Two points this close give no reliable direction for the band's sides.
      if (glm::distance(from, to) < 0.01f) continue;
      // A quarter turn of the segment, half the line's width long: from (0, 0) to (0, 4) with
      // width 0.4 it is (-0.2, 0), and the band spans x from -0.2 to 0.2.
      Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * (line->line.width / 2);
      Shape band{.corners = 4, .points = {from - side, to - side, to + side, from + side}};
      glance.push_back({nullptr, band, (from + to) / 2.f, Vec2(0), Sighting::Bullet, true, line.Pointer()});
    }
  }
}

void Pilot::LookAtWarnings(const Bounds& view, Glance& glance) {
  for (Ref warning : Scene::FindAll<Particles>()) {
    if (!warning->sprite || warning->sprite->Name() != "beam_warning_line" || !warning->IsEnabled()) continue;
    for (const Particles::Particle& line : warning->Live()) {
      // Local particles move with their node, so its transform goes first; the others are already
      // in world units.
      Affine node = warning->local ? Affine::Of(*warning) : Affine();
      Affine place = node * Affine::From(line.position, line.angle, Vec2(line.size));
      Bounds area = warning->sprite->Area();
      Shape band{.corners = 4,
                 .points = {place * area.min, place * Vec2(area.max.x, area.min.y), place * area.max,
                            place * Vec2(area.min.x, area.max.y)}};
      Vec2 middle = place * area.Center();
      // Kept if its middle or either of two opposite corners is in view.
      if (!view.Contains(middle) && !view.Contains(band.points[0]) && !view.Contains(band.points[2])) continue;
      glance.push_back({nullptr, band, middle, Vec2(0), Sighting::Bullet, true, warning.Pointer()});
    }
  }
}

void Pilot::Remember(Glance& glance) const {
  if (glances_.empty()) return;
  std::unordered_set<const void*> seen;
  for (const Sighting& now : glance) seen.insert(now.source);
  for (const Sighting& earlier : glances_.back()) {
    // A source that is seen again replaces its remembered bands. One that is gone is copied from
    // glance to glance, its count rising from 1 to 30, and is then dropped.
    if (!earlier.isBeam || !earlier.source || seen.contains(earlier.source) ||
        earlier.framesUnseen >= kBeamMemoryFrames)
      continue;
    glance.push_back(earlier);
    ++glance.back().framesUnseen;
  }
}

Vec2 Pilot::Goal(Vec2 ship) const {
  constexpr float kShotSpeed = 10;
  Vec2 goal(0, kHomeY);
  float least = INFINITY;
  for (const Sighting& seen : glances_.front()) {
    // Where it should be now, since the glance is 12 frames old.
    Vec2 place = seen.position + seen.velocity * (kReactionFrames * kFrame);
    float effort;
    if (seen.kind == Sighting::Enemy && place.y > ship.y + 1) {
      // Aims ahead of the enemy by the flight time of a shot: 5 units up and drifting at 2 units a
      // second, it is met 1 unit further along. The ship waits at its home height.
      place = {place.x + seen.velocity.x * (place.y - ship.y) / kShotSpeed, kHomeY};
      // The lowest effort wins. A still enemy straight above at height 4 costs 4.6, a coin 2 units
      // away 4.5 and a pickup 5 units away 1.5, so pickups usually come first.
      effort = 4 + std::abs(place.x - ship.x) + 0.15f * seen.position.y + 0.3f * std::abs(seen.velocity.x);
    } else if (seen.kind == Sighting::Pickup && place.y < 0) {
      effort = 0.3f * glm::distance(place, ship);
    } else if (seen.kind == Sighting::Coin && place.y < -1) {
      effort = 2.5f + glm::distance(place, ship);
    } else {
      continue;
    }
    if (effort < least) {
      least = effort;
      goal = place;
    }
  }
  return goal;
}

Vec2 Pilot::ChooseVelocity(const PlayerContainer& player) const {
  Vec2 ship = player.Position();
  Bounds room = player.Reach().Grown(Vec2(-0.2f));
  Vec2 goal = Clamped(Goal(ship), room);

  auto cost = [&](Vec2 velocity) {
    // The ship moves for 0.3 seconds and then stands, kept inside the room throughout.
    auto shipAt = [&](float time) { return Clamped(ship + velocity * std::min(time, kMoveTime), room); };
    float danger = 0;
    for (const Sighting& seen : glances_.front()) {
      if (seen.kind != Sighting::Enemy && seen.kind != Sighting::Bullet) continue;
      float worst = 0;
      // In a beam's warning every move begins as badly, so only where it ends can tell them apart.
      bool isInside = seen.isBeam && Distance(seen.shape, ship) < kTouching;
      for (float time = isInside ? kMoveTime : kLookStep; time < kLookAhead; time += kLookStep) {
        // Instead of moving the shape, the ship's point is shifted back by the shape's travel,
        // reaction time included. For a bullet falling at 5 units a second, 0.1 seconds ahead,
        // that is 0.3 seconds of travel, or 1.5 units up.
        float gap = Distance(seen.shape, shipAt(time) - seen.velocity * (time + kReactionFrames * kFrame));
        float closeness = InverseLerp(kComfortable, kTouching, gap);
        // Trouble that comes sooner weighs more: the same gap is divided by 0.2 at the first step
        // and by about 1 at the last. Actual contact adds a jump on top of the closeness.
        worst = std::max(worst, (closeness * closeness + (gap < kTouching ? 2 : 0)) / (time + 0.15f));
      }
      // One sighting counts by its worst moment, and several add up, so a gap in a crowd beats a
      // place near many bullets.
      danger += worst;
    }
    // The last term is small and favours the present course, which keeps the ship from dithering
    // between moves of nearly equal cost.
    return 4 * danger + glm::distance(shipAt(kMoveTime), goal) + 0.02f * glm::distance(velocity, velocity_);
  };

  // Standing still, and heading straight for the goal so as to arrive in 0.3 seconds: 0.9 units
  // away means 3 units a second, with 6 the most. The loop adds 12 directions at three speeds, 38
  // moves in all.
  std::vector<Vec2> moves = {Vec2(0), MoveTowards(Vec2(0), (goal - ship) / kMoveTime, kTopSpeed)};
  for (int angle = 0; angle < 360; angle += 30) {
    for (float share : {0.2f, 0.5f, 1.f}) moves.push_back(Rotated({share * kTopSpeed, 0}, angle));
  }
  std::vector<float> costs;
  std::ranges::transform(moves, std::back_inserter(costs), cost);
  Vec2 best = moves[std::ranges::min_element(costs) - costs.begin()];
  // Cut to what the room allows: at full speed but 0.3 units from the edge, 1.8 units become 0.3,
  // a speed of 1. Otherwise the finger would run on while the ship stood at the edge.
  return (Clamped(ship + best * kMoveTime, room) - ship) / kMoveTime;
}

void Pilot::MoveFinger(Vec2 ship, Vec2 step) {
  constexpr Bounds kScreen{{0, 0}, kCanvasSize};
  constexpr Bounds kClearOfButtons{{200, 40}, {520, 1000}};
  Vec2 belowShip = Camera::WorldToScreen(ship + step - Vec2(0, InputManager::kFingerClearance));
  if (!finger_) {
    // A new touch starts in the middle of the screen, where it does not press a button.
    finger_ = Clamped(belowShip, kClearOfButtons);
    return Input::Press(*finger_);
  }
  // When the ship follows the finger, the finger goes to an absolute place below it. Otherwise its
  // movement counts, so the step is scaled: a tenth of the view's width becomes a tenth of the
  // canvas's.
  if (GameplayController::Instance->inputManager->inputType == InputType::Follow) {
    finger_ = Clamped(belowShip, kScreen);
  } else {
    *finger_ += step * kCanvasSize / Camera::View().Size();
  }
  // A drag that runs off the screen is lifted and begun again.
  if (kScreen.Contains(*finger_)) {
    Input::Move(*finger_);
  } else {
    LetGo();
  }
}
