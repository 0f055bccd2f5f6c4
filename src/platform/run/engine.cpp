#include "platform/run/engine.h"

#include "platform/base/random.h"
#include "platform/content/asset.h"
#include "platform/input/input.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace {

EngineOptions options;
double fixedTime = 0;  // scaled seconds that the fixed steps have covered
bool paused = false;
bool quitRequested = false;

}  // namespace

void Engine::Open(const EngineOptions& chosen) {
  options = chosen;
  Content::Open(options.contentFolder.empty() ? Content::DefaultFolder() : options.contentFolder);
  // TODO(store): Store::Open(options.dataFolder);
  Random::Seed(options.seed);
}

void Engine::Close() {
  SetPaused(true);
  Lifecycle::DestroyScene(/*all=*/true);
  Task::StopAll();
  // TODO(store): Store::Commit();
  // TODO(store): Store::Close();
}

const EngineOptions& Engine::Options() { return options; }
const char* Engine::Version() { return DREVALON_VERSION; }
void Engine::Quit() { quitRequested = true; }
bool Engine::QuitRequested() { return quitRequested; }

void Engine::Step() {
  ++Time::frame_;
  Time::now_ += Time::kFrame * Time::scale_;
  Time::delta_ = static_cast<float>(Time::kFrame * Time::scale_);
  // TODO(store): Clock::Tick();
  Input::BeginFrame();

  Lifecycle::RunStarts();
  Lifecycle::SwapSceneIfAsked();
  // TODO(online): deliver the providers' answers

  RunFixedSteps();
  // TODO(physics): find contacts

  Lifecycle::RunStarts();
  // TODO(ui): deliver the finger

  Lifecycle::RunUpdates(Component::kUpdate);
  Task::Wake(Wait::Kind::Scaled);
  // TODO(tween): step the tweens

  Lifecycle::RunStarts();
  // TODO(animation): step skeletons and animators

  Lifecycle::RunUpdates(Component::kLateUpdate);
  // TODO(ui): lay out the canvases

  Task::Wake(Wait::Kind::EndOfFrame);
  // TODO(render): tell those that became invisible

  Lifecycle::RunStarts();
  Lifecycle::DestroyQueued();
  // TODO(audio): step the sources

  // TODO(store): Store::Commit();
}

void Engine::RunFixedSteps() {
  float frameDelta = std::exchange(Time::delta_, static_cast<float>(Time::kFixedStep));
  for (; fixedTime + Time::kFixedStep <= Time::now_ + 1e-9; fixedTime += Time::kFixedStep) {
    Lifecycle::RunUpdates(Component::kFixedUpdate);
    Task::Wake(Wait::Kind::FixedStep);
  }
  Time::delta_ = frameDelta;
}

void Engine::SetPaused(bool pause) {
  if (std::exchange(paused, pause) == pause) return;
  for (Component* component : Scene::ActiveComponents()) {
    if (component->IsActive()) Guarded(component, [&] { component->OnApplicationPause(pause); });
  }
  // TODO(store): Store::Commit();
}
