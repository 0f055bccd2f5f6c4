#include "level/flow/level_test_controller.h"

#include "core/root/game_controller.h"
#include "data/user_profile.h"
#include "level/waves/wave_spawn_manager.h"

COMPONENT(LevelTestController, Component, level, mode, IdShip, isTestDPS, txtDebugTime);
OPERATIONS(LevelTestController, LoadScene);

void LevelTestController::OnCreate() {
  Instance = this;
  if (GameController::instance) Root().Destroy();  // the scene brings a root of its own
  // A placed level only says which one to play: it is switched off before it starts, and then loaded afresh.
  for (Node* root : std::vector(Scene::Roots())) {
    if (!root->Get<WaveSpawnManager>()) continue;
    if (root->IsActiveSelf()) level = ParseInt(root->Name().substr(root->Name().find('_') + 1)).value_or(level);
    root->SetActive(false);
    root->Destroy();
  }
}

void LevelTestController::Init() { Wallet().SetModeChoose(static_cast<int>(mode)); }

void LevelTestController::StartDebugTime() {
  if (!timeStart_) timeStart_ = Time::Now();
}

void LevelTestController::OnUpdate() {
  if (timeStart_) txtDebugTime->text = fmt::format("{:.2f}", Time::Now() - *timeStart_);
}

void LevelTestController::DoneDebugTime() {
  if (!timeStart_) return;
  float seconds = std::max(Time::Now() - *std::exchange(timeStart_, std::nullopt), Time::RealDelta());
  txtDebugTime->text = fmt::format("{:.2f}\nDPS : {:.1f}", seconds, 1000 / seconds);
  Log::Info("DPS : {}", 1000 / seconds);
}
