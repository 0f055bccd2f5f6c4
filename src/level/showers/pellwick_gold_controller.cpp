/*
 * Runs the visit of an enemy that pays coins for hits. `PlayAttack` brings it in from above the
 * field and `Wander` moves it from stop to stop. The time limit or the coin count leads to
 * `EndAttack`, and `Leave` takes it home, ends the wave and hides it. `_canSpawnCoin` is true only
 * between the first stop and `EndAttack`, so hits on the way in or out pay nothing.
 */
#include "level/showers/pellwick_gold_controller.h"

#include "core/audio/music_manager.h"
#include "core/patterns/simple_pool.h"
#include "level/characters/player_ships.h"
#include "level/flow/gameplay_controller.h"
#include "level/hud/game_scene.h"
#include "level/pickups/item_game_interface.h"
#include "level/pickups/item_game_manager.h"
#include "level/waves/wave_event.h"

FIELDS(GoldAttackData, maxCoin, maxTime, speed);
COMPONENT(PellwickGoldController, BaseCharacter, item_gold, viewBody, DistanceMinToPlayer, moveEaseType);

namespace {

constexpr Vec3 kHomePosition{0, 8, 0}, kFirstStop{0, 1.5f, 0};
constexpr Bounds kRange{{-2.4f, -2.4f}, {2.4f, 4}};

Vec3 Scattered(Vec3 point) { return point + Vec3{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), 0}; }

}  // namespace

void PellwickGoldController::OnCreate() {
  Instance = this;
  SetActive(false);
}

void PellwickGoldController::PlayAttack(Ref<WaveEvent> waveEvent, GoldAttackData limits) {
  // With both limits negative there is no visit, and the wave is ended at once so that it does not
  // wait for one.
  if (limits.maxCoin < 0 && limits.maxTime < 0) {
    if (waveEvent) waveEvent->ManualKill();
    return;
  }
  _waveEvent = waveEvent;
  limits_ = limits;
  _indexCoin = 0;
  SetPosition(kHomePosition);
  SetActive(true);
  GameplayController::Instance->gameScene->ResetSkill();
  Start(Wander());
  if (limits.maxTime > 0) Start(EndInTime());
}

Routine PellwickGoldController::Wander() {
  co_await TweenMove(kFirstStop, 1).Finished();
  _canSpawnCoin = true;
  while (true) co_await TweenMove(GetNextPos(), limits_.speed).SpeedBased().SetEase(moveEaseType).Finished();
}

Vec3 PellwickGoldController::GetNextPos() const {
  // Draws again until the stop is far enough from both. `DistanceMinToPlayer` must be small
  // against `kRange`, which is 4.8 by 6.4 units, or no point will pass.
  while (true) {
    Vec3 stop = ToVec3(kRange.At({Random::Range(0.f, 1.f), Random::Range(0.f, 1.f)}));
    float nearest = std::min(glm::distance(stop, Position()), glm::distance(stop, PlayerShips::Player->Position()));
    if (nearest >= DistanceMinToPlayer) return stop;
  }
}

Routine PellwickGoldController::EndInTime() {
  co_await Seconds(limits_.maxTime);
  EndAttack();
}

void PellwickGoldController::EndAttack() {
  _canSpawnCoin = false;
  // Stops `Wander` first, or it would start another move against the one in `Leave`. This also
  // cuts `PlayAnim` short, which is why "indam" is cleared by hand below.
  StopRoutines();
  KillTweens(GetNode());
  viewBody->SetBool("indam", false);
  Start(Leave());
}

Routine PellwickGoldController::Leave() {
  co_await TweenMove(kHomePosition, 1).Finished();
  if (_waveEvent) _waveEvent->ManualKill();
  SetActive(false);
}

void PellwickGoldController::TakeDamage(float, bool) {
  if (!_canSpawnCoin || limits_.maxCoin < 0) return;
  DropCoin();
  if (Random::Range(0, 2) == 0) PlaySound(MusicDatabase::Instance()->Au_GoldEnemy());
  if (!viewBody->GetInt("indam")) Start(PlayAnim());
  // Raised before the comparison, so a limit of 100 ends the visit on the 100th coin, and 0 is
  // never matched.
  if (limits_.maxTime > 0 && ++_indexCoin == limits_.maxCoin) EndAttack();
}

void PellwickGoldController::DropCoin() {
  Vec3 start = Scattered(Position());
  float side = Random::Range(0, 2) ? 1 : -1;
  Vec3 toss{side * Random::Range(0.8f, 1.5f), Random::Range(-1.5f, 0.5f), 0};
  Ref coin = SimplePool::Spawn(item_gold, start);
  coin->SetParent(ItemContain::Instance);
  // The coin is tossed for 0.3 seconds first; `Init` then lets it fall from near where it landed.
  coin->TweenMove(start + toss, 0.3f).OnComplete({coin, [coin] { coin->Init(Scattered(coin->Position())); }});
}

Routine PellwickGoldController::PlayAnim() {
  viewBody->SetBool("indam", true);
  co_await Seconds(1);
  viewBody->SetBool("indam", false);
}
