/*
 * Seats a wave's enemies in a grid and sets them moving once the flight groups are in.
 * OnFirstFrame reads the slots from text and wakes the groups; their reports count groupsToCome
 * down, and the last one starts the fly-out and the circling between slots. The fly-out gives the
 * seated enemies their holding move, then starts chases, follows and paths, and arms the jumpers
 * last. The lists slots and enemies share one index, and a vacated place stays in its list so that
 * configured slot numbers keep their meaning.
 */
#include "enemies/formations/enemy_house_controller.h"

#include "core/helpers/zelk.h"
#include "enemies/base_enemy.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/wave_contain_manager.h"

FIELDS(EnemyMoveInHouse, enemies, timeDelay, speedMove, rotate, numberLoop);
FIELDS(FlyoutInfor, startPosID, speedMove, delayPerEnemy, pathData);
FIELDS(ChaseInfor, EnemyIndex, StartTime, DelayTime, TimeMove, jumpOnStartMov);
FIELDS(FollowInfor, enemyIndex, delayPerLoopTime, followTime, speedMove);
COMPONENT(EnemyHouseController, Component, mapRoot, StandData, canTakeDamOnFlyIn, _MoveOnHouseRule, timeMove,
          _MoveOnHouseEase, MoveOn_StartOffset, MoveOn_EndOffset, listEnemyMoveInHouse, _FallOutMode, flyOuts,
          flyOutsChase, chaseEase, flyOutsFollow, listEnemyChaseByHP, hpChase);

using enum EnemyHouseController::MoveOnHouseRule;

namespace {

constexpr Vec2 kCell{0.75f, 0.5f};
constexpr Vec3 kDown{0, -0.5f, 0}, kRight{0.5f, 0, 0};  // the steps of the simple holding patterns
constexpr float kFollowReturnTime = 2;                  // seconds

// A zero offset counts as not set.
Vec3 OrElse(Vec3 offset, Vec3 usual) { return offset == Vec3(0) ? usual : offset; }

/// Somewhere within a unit of the point, and on screen.
Vec3 Near(Vec3 point) {
  // Half the scene less a margin of 0.1: a scene 6 wide keeps x between -2.9 and 2.9.
  Vec2 limit = GameplayController::Instance->sceneSize / 2.f - 0.1f;
  Vec2 step{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
  return ToVec3(glm::clamp(Vec2(point) + step, -limit, limit), point.z);
}

}  // namespace

std::vector<Vec3> EnemyHouseController::ReadSlots(std::string text, Vec3 middle) {
  std::erase_if(text, [](unsigned char letter) { return std::isspace(letter); });
  std::vector<Vec3> slots;
  std::vector<std::string> rows = Split(text, '.');
  for (size_t row = 0; row < rows.size(); ++row) {
    std::vector<std::string> cells = Split(rows[row], ',');
    for (size_t column = 0; column < cells.size(); ++column) {
      // An empty or 0 cell gets no slot number but still takes up room, so gaps in the text are
      // gaps in the grid.
      if (cells[column].empty() || cells[column] == "0") continue;
      // Three cells in a row lie at x 0.75, 0 and -0.75, so the first is on the right. Two rows
      // lie at y 0 and -0.5 from the middle.
      Vec2 place{(cells.size() - 1) / 2.f - column, rows.size() / 2.f - 1 - row};
      slots.push_back(middle + ToVec3(place * kCell));
    }
  }
  return slots;
}

void EnemyHouseController::OnFirstFrame() {
  if (!Get<WaveContainManager>()) {
    Log::Error("{}: a grid without a WaveContainManager would never end", Path());
    return Destroy();
  }
  if (!mapRoot) mapRoot = GameplayController::Instance->mapRoot;
  slots = ReadSlots(StandData, mapRoot->Position());
  enemies.resize(slots.size());
  // Set before a group wakes, since a group may report as soon as it is active.
  groupsToCome = ChildCount();
  for (Ref child : Children()) {
    // Bound while still inactive, so that a group knows its grid and its number, counted from 1,
    // when it wakes.
    child->Get<EnemyMoveController>()->Bind(this, child->SiblingIndex() + 1, ChildCount());
    child->SetActive(true);
  }
}

void EnemyHouseController::Seat(Ref<BaseEnemy> enemy, int slot) {
  // Both lists have the same length, so at() throws on a bad slot before the unchecked slots[slot]
  // is reached.
  enemies.at(slot) = enemy;
  enemy->inHouseIndex = slot;
  enemy->housePosition = slots[slot];
}

void EnemyHouseController::Unseat(Ref<BaseEnemy> enemy) { std::ranges::replace(enemies, enemy, Ref<BaseEnemy>()); }

void EnemyHouseController::OnEnemyMoveCtrlEnd() {
  // Only the report that brings the count to exactly 0 starts anything.
  if (--groupsToCome != 0) return;
  Start(FlyOut());
  for (const EnemyMoveInHouse& loop : listEnemyMoveInHouse) {
    for (size_t place = 0; place < loop.enemies.size(); ++place) Start(CircleSlots(loop, place));
  }
}

Routine EnemyHouseController::FlyOut() {
  co_await NextFrame();
  StartHolding();
  for (const ChaseInfor& chase : flyOutsChase) {
    if (Ref enemy = At(chase.EnemyIndex))
      enemy->ChasePlayer(chase.StartTime, chase.DelayTime, chase.TimeMove, chase.jumpOnStartMov, chaseEase);
  }
  for (const FollowInfor& follow : flyOutsFollow) {
    if (Ref enemy = At(follow.enemyIndex))
      enemy->FollowPlayer(follow.delayPerLoopTime, follow.speedMove, follow.followTime, kFollowReturnTime);
  }
  co_await FlyPaths();
  for (int slot : listEnemyChaseByHP) {
    if (Ref enemy = At(slot)) {
      enemy->isCanJump = true;
      enemy->hpJump = hpChase;
    }
  }
}

void EnemyHouseController::StartHolding() {
  std::vector<Vec3> swapPlaces;
  // Places are gathered before any enemy moves. A vacant slot adds a filler to keep the list in
  // step with the slots.
  for (Ref enemy : enemies) swapPlaces.push_back(enemy ? enemy->Position() : Vec3(0));
  // Of four slots, 0 trades places with 3 and 1 with 2.
  std::ranges::reverse(swapPlaces);
  if (_MoveOnHouseRule == RANDOMSWITCH) Zelk::Shuffle(swapPlaces);
  for (int slot = 0; slot < std::ssize(enemies); ++slot) {
    if (enemies[slot]) Hold(enemies[slot], slot, swapPlaces[slot]);
  }
}

void EnemyHouseController::Hold(Ref<BaseEnemy> enemy, int slot, Vec3 swapPlace) {
  const Vec3 here = enemy->Position();
  // Mirrored through the middle of the map: with the root at (0, 1), an enemy at (2, 3) gets (-2,
  // -1).
  const Vec3 opposite = 2.f * mapRoot->Position() - here;
  auto move = [&](Vec3 to, float seconds) { return enemy->TweenMove(to, seconds).SetEase(_MoveOnHouseEase); };
  auto swing = [&](Vec3 to, float seconds, float delay = 0) {
    // An enemy that is still stunned starts its swing when the stun is over.
    move(to, seconds).Delay(delay + enemy->StunLeft()).Loops(kForever, Loop::Yoyo);
  };
  auto tour = [&](Loop kind, float delay, std::initializer_list<Tween> legs) {
    // Stored in MySequence, which PauseMoves and ResumeMoves use to hold the tour during a chase.
    enemy->MySequence = Sequence(enemy->GetNode());
    for (Tween leg : legs) enemy->MySequence.Append(leg);
    enemy->MySequence.Delay(delay).Loops(kForever, kind);
  };

  switch (_MoveOnHouseRule) {
    case NOTMOVE:
      return;
    case STAYANDJUMP:
      return swing(here + kDown, timeMove);
    case TWOPARTX:
      // The two halves part: enemies right of 0 swing to the right, the others to the left.
      return swing(here.x > 0 ? here + kRight : here - kRight, timeMove);
    case TWOPARTY:
      return swing(here.y > opposite.y ? here - kDown : here + kDown, timeMove);
    case WAVEJUMP:
      // Slot 5 starts a second after slot 0, which makes the wave.
      return swing(here + kDown, timeMove, slot * 0.2f);
    case RANDOM: {
      // timeMove is capped at 3 before the draw, so a value of 5 gives between 3 and 6 seconds.
      float seconds = std::min(timeMove, 3.f) * Random::Range(1.f, 2.f);
      return swing(Near(here), seconds);
    }
    case SWITCH:
    case RANDOMSWITCH:
      return swing(swapPlace, timeMove);
    case AROUND: {
      auto along = [&](Axis axis, float to) { return enemy->TweenAxis(Pose::Position, axis, to, 1); };
      // Runs round the rectangle between here and the opposite point, one second a side whatever
      // timeMove is, then back the other way. Enemies further from x = 0 set off later.
      return tour(Loop::Yoyo, enemy->StunLeft(),
                  {along(Axis::X, opposite.x).Delay(std::abs(here.x)), along(Axis::Y, opposite.y),
                   along(Axis::X, here.x), along(Axis::Y, here.y)});
    }
    case MOVEX: {
      Vec3 side = OrElse({MoveOn_StartOffset.x, 0, 0}, kRight);
      // The middle leg is twice as long and gets twice the time, which keeps the pace even.
      return tour(
          Loop::Restart, enemy->StunLeft(),
          {move(here + side, timeMove), move(here - side, 2 * timeMove), move(here - Vec3(0.05f, 0, 0), timeMove)});
    }
    case MOVEXY:
      // The tour ends where it began, so the restart shows no jump.
      return tour(Loop::Restart, 0,
                  {move(here + OrElse(MoveOn_StartOffset, {1, 1, 0}), timeMove), move(here, timeMove),
                   move(here + OrElse(MoveOn_EndOffset, {-1, -1, 0}), timeMove), move(here, timeMove)});
  }
}

Routine EnemyHouseController::FlyPaths() {
  for (const FlyoutInfor& flyOut : flyOuts) {
    // A copy, because the flips and the offset below must not change the configured path.
    PathData path = flyOut.pathData;
    if (_FallOutMode == FallOutMode::ByPath)
      path.pathArray = PathUtil::GetListPoint(path.pathArray, path.flipX, path.flipY, path.offet);
    for (int slot : flyOut.startPosID) {
      Ref enemy = At(slot);
      if (!enemy || path.pathArray.empty()) continue;
      if (_FallOutMode == FallOutMode::ByPath) {
        enemy->speedMove = flyOut.speedMove;
        // The enemy's own slot becomes the last point, so it flies home. These flights start
        // together; only looped ones wait between enemies.
        enemy->MoveByPath(path, slots[slot], nullptr, false);
      } else if (_FallOutMode == FallOutMode::ByPathLoop) {
        enemy->speedMove = flyOut.speedMove;
        enemy->MovePathLoopExcludeStartPos(path, nullptr, false);
        co_await Seconds(flyOut.delayPerEnemy);
      }
    }
  }
}

// The loop is taken by value, as this routine outlives the call that starts it.
Routine EnemyHouseController::CircleSlots(EnemyMoveInHouse loop, size_t place) {
  int slot = loop.enemies[place];
  std::vector<Vec3> others;
  for (size_t step = 1; step < loop.enemies.size(); ++step) {
    // In a ring of slots 4, 7 and 9, the enemy of slot 7 visits 9 and then 4, and the closed path
    // brings it back. A negative slot turns into a huge number here and fails the range test
    // below.
    size_t other = loop.enemies[(place + step) % loop.enemies.size()];
    if (other < slots.size()) others.push_back(slots[other]);
  }
  for (int laps = 0;; ++laps) {
    // With a numberLoop of 2 it flies two laps one way, then two the other.
    if (loop.rotate && laps >= loop.numberLoop) {
      std::ranges::reverse(others);
      laps = 0;
    }
    if (loop.timeDelay > 0) co_await Seconds(loop.timeDelay);
    // Looked up again for each lap, after the wait, because the enemy may have left its slot by
    // then.
    Ref enemy = At(slot);
    if (!enemy) co_return;
    // The holding move would otherwise pull against the lap.
    KillTweens(enemy->GetNode());
    Tween lap = enemy->TweenPath(others, loop.speedMove, {.type = PathType::Linear, .closed = true});
    co_await lap.SetEase(Ease::Linear).Finished();
    co_await NextFrame();
  }
}

void EnemyHouseController::Validate(Validator& validator) const {
  validator.Require(bool(Get<WaveContainManager>()), "needs a WaveContainManager on its node");
  // Only the number of slots matters here, so the middle can be anything.
  std::vector<bool> taken(ReadSlots(StandData, Vec3(0)).size());
  for (Ref child : Children()) {
    Ref group = child->Get<EnemyMoveController>();
    if (!validator.Require(bool(group), child->Name() + " is no flight group")) continue;
    for (size_t slot : group->houseAssetPosition) {
      // The range is tested first, so taken is never read outside its bounds. Two groups naming
      // one slot would overwrite each other's enemy in Seat.
      if (validator.Require(slot < taken.size() && !taken[slot], fmt::format("slot {} is missing or taken", slot)))
        taken[slot] = true;
    }
  }
}
