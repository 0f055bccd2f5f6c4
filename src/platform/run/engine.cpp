/*
 * Advances the game by frames of fixed length, over options and flags that the whole process
 * shares. Open prepares the services that Step relies on, and Close shuts the store, sound and
 * screen only after the scene is gone. The order within Step matters: time and input move first,
 * then come deliveries, fixed steps, updates and late updates, with destruction, layout and saving
 * at the end.
 */
#include "platform/run/engine.h"

#include "platform/animation/skeleton.h"
#include "platform/audio/audio_device.h"
#include "platform/base/random.h"
#include "platform/content/asset.h"
#include "platform/input/input.h"
#include "platform/online/messages.h"
#include "platform/online/rooms/room_server.h"
#include "platform/online/rooms/rooms.h"
#include "platform/online/web.h"
#include "platform/physics/physics.h"
#include "platform/render/screen.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/text/font.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer.h"

namespace {

EngineOptions options;
double fixedTime = 0;  // scaled seconds that the fixed steps have covered
bool paused = false;
bool quitRequested = false;

}  // namespace

void Engine::Open(const EngineOptions& chosen) {
  options = chosen;
  Content::Open(options.contentFolder.empty() ? Content::DefaultFolder() : options.contentFolder);
  Font::FaceOf("", true);  // or the start names the package of the missing typeface
  Store::Open(options.dataFolder);
  Random::Seed(options.seed);
  Notifications::Start();
  Rooms::SetServers(options.coopServers, options.coopCredentials);
  RoomServer::SetPort(options.coopPort);
}

void Engine::Close() {
  // The pause hooks need the scene and the store, so they come first; a game paused already does
  // not run them again.
  SetPaused(true);
  Rooms::Close();
  Lifecycle::DestroyScene(/*all=*/true);
  Task::StopAll();
  Store::Close();
  AudioDevice::Close();
  Screen::Close();
}

const EngineOptions& Engine::Options() { return options; }
const char* Engine::Version() { return DREVALON_VERSION; }
void Engine::Quit() { quitRequested = true; }
bool Engine::QuitRequested() { return quitRequested; }

void Engine::Step() {
  ++Time::frame_;
  Time::now_ += Time::kFrame * Time::scale_;
  Time::delta_ = static_cast<float>(Time::kFrame * Time::scale_);
  Clock::Tick();
  Input::BeginFrame();

  Lifecycle::RunStarts();
  Lifecycle::SwapSceneIfAsked();
  Web::Deliver();
  Rooms::Deliver();

  RunFixedSteps();
  // At a time scale of 0 the delta is 0, so a frozen game looks for no contacts.
  if (Time::Delta() > 0) Physics::FindContacts();
  Lifecycle::RunStarts();
  Pointer::Deliver();

  Lifecycle::RunUpdates(Component::kUpdate);
  Task::Wake(Wait::Kind::Scaled);
  Tween::StepAll();
  Lifecycle::RunStarts();
  Skeleton::StepAll();

  Lifecycle::RunUpdates(Component::kLateUpdate);
  Task::Wake(Wait::Kind::EndOfFrame);
  Drawable::ReportInvisible();
  Lifecycle::RunStarts();
  Lifecycle::DestroyQueued();
  Canvas::LayOutAll();
  Store::Commit();
  Content::ThrowIfDamaged();
}

void Engine::RunFixedSteps() {
  // Hooks in fixed steps read the step's length as the delta; the frame's own is put back
  // afterwards.
  float frameDelta = std::exchange(Time::delta_, static_cast<float>(Time::kFixedStep));
  // A remainder shorter than one step stays owed to later frames. The tolerance keeps rounding
  // from putting off a step that is due exactly now.
  for (; fixedTime + Time::kFixedStep <= Time::now_ + 1e-9; fixedTime += Time::kFixedStep) {
    Lifecycle::RunUpdates(Component::kFixedUpdate);
    Task::Wake(Wait::Kind::FixedStep);
  }
  Time::delta_ = frameDelta;
}

void Engine::SetPaused(bool pause) {
  if (std::exchange(paused, pause) == pause) return;
  AudioDevice::SetPaused(pause);
  for (Component* component : Scene::ActiveComponents()) {
    if (component->IsActive()) Guarded(component, [&] { component->OnApplicationPause(pause); });
  }
  // A minimised window takes no steps, so the commit at the end of Step may be long in coming.
  Store::Commit();
}
