// The moves of a `BaseEnemy`.
#include "data/enemy_database.h"
#include "enemies/base_enemy.h"
#include "player/ship/player_container.h"

namespace {

bool ShipIsExposed() { return PlayerContainer::Instance && PlayerContainer::Instance->CanTakeDamage(); }
// Reads Instance unchecked, so a ship must exist.
Vec3 ShipPosition() { return PlayerContainer::Instance->Position(); }

}  // namespace

void BaseEnemy::LookAt(Vec3 targetPos) {
  // A target at the enemy's own place gives no direction, and the old rotation stays. For one
  // straight below, atan2 gives -90 and the added 90 makes 0, the unturned sprite; one to the
  // right gives 90.
  Vec2 dir = Normalized(Vec2(targetPos - Position()));
  // Enemies are drawn facing down.
  if (dir != Vec2(0)) targetRotation = RotationZ(std::atan2(dir.y, dir.x) * kRadToDeg + 90);
}

void BaseEnemy::TurnToHouse() {
  if (data_myData) targetRotation = FromEuler(data_myData->rotationOnHouse);
}

Tween BaseEnemy::FlyPath(const PathData& path) {
  std::vector<Vec3> route = path.pathArray;
  // The callers have already turned away empty paths, so front() has a point to read. The flight
  // begins where the enemy is, without a jump to the first point.
  if (route.front() != Position()) route.insert(route.begin(), Position());

  // A path reports the waypoint at the start of the stretch that it is on, whichever way it is flown.
  auto lookAhead = [this, route](int waypoint) {
    // Flying forward it looks at the end of the stretch, flying back at its start. The remainder
    // closes the ring: on the last of 4 points, 3 + 1 wraps to point 0.
    if (lookOnMove) LookAt(route[(waypoint + isMoveFoward) % route.size()]);
  };
  // Only a yoyo path changes direction at the end of a loop; for other kinds the xor with false
  // leaves the flag alone.
  auto turnRound = [this, yoyo = path.loopType == Loop::Yoyo] { isMoveFoward ^= yoyo; };

  // An earlier yoyo path may have been cut off on its way back.
  isMoveFoward = true;
  PlayTweens(GetNode());
  return TweenPath(route, speedMove, {.type = path.GetPathType(), .closed = path.isClosePath})
      .SpeedBased()
      .Delay(path.delay)
      .Loops(path.loopValue, path.loopType)
      .SetEase(path.easeType)
      .SetEase(path.easeCurve)
      .OnWaypoint({this, lookAhead})
      .OnStep({this, turnRound});
}

void BaseEnemy::MoveByPath(const PathData& pathSimple, OnArrive onCompletePath, bool flipX) {
  if (!isCanMove) return;
  // A stunned enemy has returned by now and keeps its path. An empty path stops the current one
  // and never calls onCompletePath.
  pathMoveTweener.Kill();
  if (pathSimple.pathArray.empty()) return;

  PathData path = pathSimple;
  if (flipX) path.pathArray = PathUtil::ListPointFlipX(path.pathArray);
  auto arrive = [this, onCompletePath] {
    TurnToHouse();
    onCompletePath(this);
  };
  pathMoveTweener = FlyPath(path).OnComplete({this, arrive});
}

void BaseEnemy::MoveByPath(const PathData& pathSimple, Vec3 endPathPos, OnArrive onCompletePath, bool flipX) {
  PathData path = pathSimple;
  // Added before the flip, so flipX mirrors the end point as well.
  path.pathArray.push_back(endPathPos);
  MoveByPath(path, onCompletePath, flipX);
}

void BaseEnemy::MovePathLoopExcludeStartPos(const PathData& pathSimple, OnArrive onCompletePath, bool flipX) {
  PathData once = pathSimple, looped = pathSimple;
  once.loopValue = 1;
  once.isClosePath = false;
  looped.delay = 0;
  // From S along A, B, C the first flight is S-A-B-C and the loop then runs C-A-B-C, so S is not
  // visited again. Both copies are handed over unflipped, because MoveByPath flips them itself.
  MoveByPath(once, {this, [=, this] { MoveByPath(looped, onCompletePath, flipX); }}, flipX);
}

void BaseEnemy::MoveToPos(Vec3 pos, float moveTime, Ease ease, OnArrive onCompletePath) {
  if (!isCanMove) return;
  // Ends whatever tween moves this node, not just pathMoveTweener.
  KillTweens(GetNode());
  TweenMove(pos, moveTime).SetEase(ease).OnComplete({this, [=, this] { onCompletePath(this); }});
}

void BaseEnemy::DoMoveByArrayPath(std::vector<Vec3> movePath, float speed, float delay, int loop,
                                  Action onCompleteAction) {
  KillTweens(GetNode());
  // A negative speed stands for speedMove.
  TweenPath(std::move(movePath), speed < 0 ? speedMove : speed, {})
      .SpeedBased()
      .SetEase(Ease::Linear)
      .Loops(loop, Loop::Yoyo)
      .Delay(delay)
      .OnComplete(onCompleteAction);
}

void BaseEnemy::DoMoveToPoint(Vec3 point, float speed, float delay, int loop, Action onCompleteAction) {
  // A curve through one point is a straight line.
  BaseEnemy::DoMoveByArrayPath({point}, speed, delay, loop, onCompleteAction);
}

bool BaseEnemy::IsFlyingToHouse() const { return haveHouse && currentMovePhase == EnemyMovePhase::StartPhase; }

void BaseEnemy::FlyPointList(const PathData& path) {
  // Unlike MoveByPath, an empty path leaves the current move running.
  if (path.pathArray.empty()) return;
  auto arrive = [this] {
    // The phase is read on arrival, not at the start of the flight.
    if (IsFlyingToHouse()) TurnToHouse();
    currentCompleteAction(this);
  };
  KillTweens(GetNode());
  FlyPath(path).OnComplete({this, arrive});
}

void BaseEnemy::DoMoveByPathSimple(const PathData& path, float delay) {
  // Kept for DoTurnOtherWay, which mirrors this route later.
  pointList_ = path;
  pointList_.delay = delay;
  if (IsFlyingToHouse()) pointList_.pathArray.push_back(housePosition);
  FlyPointList(pointList_);
}

// The path is taken by value because the caller's copy may be gone when the delay is over. The
// wait happens here, so the flight itself gets a delay of 0.
Routine BaseEnemy::DoMovePyPathSimpleInvok(PathData path, float delay) {
  co_await Seconds(delay);
  DoMoveByPathSimple(path, 0);
}

void BaseEnemy::DoTurnOtherWay() {
  if (pointList_.pathArray.size() < 2) return;
  // pointList_ itself stays unmirrored, so a second call flies the same mirrored route again.
  // Delay and loops are not carried over.
  FlyPointList({.pathArray = PathUtil::ListPointFlipX(pointList_.pathArray),
                .pathType = pointList_.pathType,
                .easeType = pointList_.easeType});
}

void BaseEnemy::DoMoveByPath(const PathInfor& currentPath) {
  // A relative path is shifted by the enemy's place: the point (0, -2) seen from (1, 3) becomes
  // (1, 1).
  FlyPointList(
      {.pathArray = PathUtil::ListPointOffset(currentPath.getPath(), currentPath.relative ? Position() : Vec3(0)),
       .isClosePath = currentPath.isClosePath,
       .pathType = currentPath.pathType,
       .easeType = currentPath.easeType});
}

Routine BaseEnemy::StartJump(Vec2 start, Vec2 end, float timeMove) {
  // The control point of a quadratic curve, which pulls the path without lying on it. From (0, 0)
  // to (3, 0) it is (1, 4), and halfway through the enemy is at (1.25, 2).
  Vec2 control{(start.x + end.x) / 3, start.y + 4};
  for (float elapsed = 0; elapsed < timeMove;) {
    elapsed += Time::Delta();
    float t = elapsed / timeMove;
    SetPosition(ToVec3(Lerp(Lerp(start, control, t), Lerp(control, end, t), t)));
    co_await NextFrame();
  }
}

// The flag is set only if the first two tests pass, so a refused call can be tried again. Chase
// and Follow share it, since both loop without end and would fight over the position.
bool BaseEnemy::BeginChase() { return IsActive() && isCanMove && !std::exchange(IsChasingPlayer, true); }

void BaseEnemy::ChasePlayer(float startTime, float delay, float timeMove, bool jumpOnStartMove, Ease ease) {
  if (BeginChase()) Start(Chase(startTime, delay, timeMove, jumpOnStartMove, ease));
}

void BaseEnemy::FollowPlayer(float delayPerLoop, float speed, float followTime, float moveBackTime) {
  if (BeginChase()) Start(Follow(delayPerLoop, speed, followTime, moveBackTime));
}

// Paused, not killed: the holding move goes on from the same point once the enemy is back home.
void BaseEnemy::PauseMoves() {
  PauseTweens(GetNode());
  MySequence.Pause();
}

void BaseEnemy::ResumeMoves() {
  PlayTweens(GetNode());
  MySequence.Play();
}

Routine BaseEnemy::UntilFree() {
  return Until([this] { return isCanMove; });
}

// Home is a local position, so the enemy returns to its place even if its parent has moved
// meanwhile.
Routine BaseEnemy::GoBack(Vec3 localPosition, float seconds, Ease ease) {
  co_await UntilFree();
  co_await TweenLocalMove(localPosition, seconds).SetEase(ease).Finished();
}

Routine BaseEnemy::Chase(float startTime, float delay, float timeMove, bool jumps, Ease ease) {
  // startTime is waited once, delay before each attempt.
  co_await Seconds(startTime);
  while (true) {
    co_await UntilFree();
    co_await Seconds(delay);
    if (!jumps) {
      co_await Dash(timeMove, ease);
    } else if (ShipIsExposed()) {
      co_await Jump(timeMove, ease);
    }
  }
}

Routine BaseEnemy::Dash(float timeMove, Ease ease) {
  constexpr float kShortestDash = 0.5f, kRest = 0.1f;
  PauseMoves();
  // Read after the pause, so that home is exactly where the holding move will resume.
  Vec3 home = LocalPosition();
  if (timeMove > kShortestDash) {
    co_await UntilFree();
    // Aims at where the ship is now and does not follow it.
    Tween dash = TweenMove(ShipPosition(), timeMove).SetEase(ease);
    // With a timeMove of 1 this ends after 1.1 seconds, or sooner if the ship can no longer be
    // hurt; the enemy then turns back from wherever it is.
    co_await Until([end = Time::Now() + timeMove + kRest] { return Time::Now() >= end || !ShipIsExposed(); });
    dash.Kill();
  }
  co_await GoBack(home, timeMove, ease);
  co_await Seconds(kRest);
  ResumeMoves();
}

Routine BaseEnemy::Jump(float speed, Ease ease) {
  PauseMoves();
  Vec3 home = LocalPosition();
  Vec2 from = Position(), ship = ShipPosition();
  // Here the chase's timeMove serves as a speed: 10 units at 2 take 10 / 2 * 0.8 = 4 seconds, and
  // the way back takes as long.
  float seconds = glm::distance(from, ship) / speed * 0.8f;

  co_await UntilFree();
  co_await TweenJump(ToVec3(ship), curveJumpower.Evaluate(from.y - ship.y), 1, seconds)
      .SetEase(Ease::OutQuad)
      .Finished();
  co_await Seconds(0.25f);
  co_await GoBack(home, seconds, ease);
  ResumeMoves();
}

Routine BaseEnemy::Follow(float delayPerLoop, float speed, float followTime, float moveBackTime) {
  while (true) {
    co_await Seconds(delayPerLoop + 0.1f);
    isCheckFollow = true;
    PauseMoves();
    Vec3 home = LocalPosition();

    co_await UntilFree();
    float followed = 0;
    for (; followed < followTime && ShipIsExposed(); followed += Time::Delta()) {
      // Time spent stunned still counts towards followTime, though the enemy stands still.
      if (isCanMove) Move(Normalized(ShipPosition() - Position()) * speed * Time::Delta());
      co_await NextFrame();
    }

    // The way back takes as long as the pursuit did, up to a limit: with a moveBackTime of 2, one
    // second out means one second back, and five seconds out mean 2.1.
    co_await GoBack(home, followed < moveBackTime ? followed : moveBackTime + 0.1f, Ease::Linear);
    isCheckFollow = false;
    ResumeMoves();
  }
}
