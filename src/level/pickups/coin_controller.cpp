/*
 * Runs a pooled coin from its throw to its end. Enabling it throws it at random and starts a timer
 * that despawns it. `MoveToPlayer` takes it out of the physics, pays for it at once and starts the
 * short flight that ends in the pool.
 */
#include "level/pickups/coin_controller.h"

#include "core/audio/music_manager.h"
#include "core/events/home_messages.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "level/flow/gameplay_controller.h"

COMPONENT(CoinController, Component, coinAnimator, circleCollider, _timeToStop, coinReward);

namespace {

constexpr float kThrowForce = 30;
constexpr float kFlightTime = 0.15f;  // seconds
constexpr int kScore = 2;

}  // namespace

void CoinController::Validate(Validator& validator) const {
  validator.Require(bool(Get<Body>()), "a coin needs a Body");
  validator.Require(GetLayer() == Layer("Coin"), "the ship looks for coins on the layer Coin");
}

void CoinController::OnEnable() {
  circleCollider->SetEnabled(true);
  Ref body = Get<Body>();
  // A collected coin went back to the pool with its body and collider off and perhaps some speed
  // left, so each life starts by resetting them.
  body->SetEnabled(true);
  body->velocity = Vec2(0);
  // The force lies within 15 to either side and 30 up or down.
  body->AddForce(Vec2{Random::Range(-0.5f, 0.5f), Random::Range(-1.f, 1.f)} * kThrowForce);
  coinAnimator->speed = Random::Range(0.75f, 1.35f);  // so that a shower does not spin in step
  Start(Helper::StartAction({this, [this] { SimplePool::Despawn(this); }}, _timeToStop));
}

void CoinController::MoveToPlayer(Ref<Node> player) {
  Get<Body>()->SetEnabled(false);
  circleCollider->SetEnabled(false);  // so that the ship finds it only once

  Ref level = GameplayController::Instance;
  // Paid before the flight, so a flight cut short costs the player nothing.
  level->bonusCoin += coinReward * (1 + level->percentIncreeCoin / 100);
  GameUtils::RaiseMessage(HomeMessages::ScoreMessage{kScore, Position()});
  MusicManager::Instance()->PlaySingle(MusicDatabase::Instance()->Au_coinCollect, MusicManager::SourceAudio::Coin);
  Start(FlyTo(player));
}

Routine CoinController::FlyTo(Ref<Node> player) {
  Vec3 start = Position();
  // The target is read anew each frame, so the coin follows a moving ship. If the ship goes away,
  // the loop ends and the coin despawns where it is.
  for (float time = 0; time < kFlightTime && player; time += Time::Delta()) {
    SetPosition(glm::mix(start, player->Position(), time / kFlightTime));
    co_await NextFrame();
  }
  SimplePool::Despawn(this);
}
