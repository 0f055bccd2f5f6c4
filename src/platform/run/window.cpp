/*
 * Drives the engine from SDL's events and the real clock. Run handles the waiting events, turns
 * the time since its last pass into a number of frames owed, steps the engine that often and then
 * draws once. Window events set a flag that both pauses the engine and keeps Run from stepping.
 * The Device functions stand apart from the loop and ask SDL or ICU about the machine.
 */
#include "platform/run/window.h"

#include <SDL.h>
#include <unicode/locid.h>

#include <chrono>
#include <thread>

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/run/engine.h"

namespace {

constexpr int kMostCatchUpSteps = 5;

bool minimised = false;

void OnKey(const SDL_KeyboardEvent& key, Window::Keys keys) {
  SDL_Keycode code = key.keysym.sym;
  if (code == SDLK_BACKSPACE) Input::Type("\b");
  if (code == SDLK_RETURN) Input::Type("\n");
  // A held key goes on typing backspaces and line breaks, but counts as pressed only once.
  if (key.repeat) return;
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
    Input::PressKey(Input::kBackKey);
  } else if (keys == Window::Keys::All) {
    Input::PressKey(SDL_GetKeyName(code));
  }
}

void OnWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
    minimised = true;
    Input::Release();
  } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
    minimised = false;
  }
  // This runs for every window event, moves and resizes included; SetPaused ignores a state that
  // has not changed.
  Engine::SetPaused(minimised);
}

}  // namespace

void Window::PumpEvents(Keys keys) {
  // SDL reports the first finger of a touch screen as the mouse.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        Engine::Quit();
        break;
      case SDL_WINDOWEVENT:
        OnWindow(event.window);
        break;
      case SDL_KEYDOWN:
        OnKey(event.key, keys);
        break;
      case SDL_TEXTINPUT:
        Input::Type(event.text.text);
        break;
      case SDL_MOUSEWHEEL:
        Input::Scroll(event.wheel.preciseY);
        break;
      case SDL_MOUSEMOTION:
        Input::Move(Screen::ToCanvas(Vec2(event.motion.x, event.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          Input::Press(Screen::ToCanvas(Vec2(event.button.x, event.button.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
        break;
    }
  }
}

void Window::Run(Keys keys) {
  using std::chrono::steady_clock;
  auto last = steady_clock::now();
  double owed = kMostCatchUpSteps;  // the first picture shows the scene that start-up settles on
  for (PumpEvents(keys); !Engine::QuitRequested(); PumpEvents(keys)) {
    auto now = steady_clock::now();
    double elapsed = std::chrono::duration<double>(now - std::exchange(last, now)).count() / Time::kFrame;
    if (minimised) {
      // With no event to fill in, SDL leaves the one that ends the wait in the queue for
      // PumpEvents. Resetting the clock afterwards keeps the time spent minimised from being owed.
      SDL_WaitEventTimeout(nullptr, 250);
      last = steady_clock::now();
      continue;
    }
    // On a 60 Hz display, jitter would otherwise make some frames take no step and others two.
    if (std::abs(elapsed - 1) < 0.03) elapsed = 1;
    // After a stall of one second, 60 frames would be owed; 5 are kept and the rest dropped, so
    // the game falls behind real time instead of racing.
    owed = std::min<double>(owed + elapsed, kMostCatchUpSteps);
    if (owed < 0.75) {
      std::this_thread::sleep_for(std::chrono::duration<double>((1 - owed) * Time::kFrame));
      continue;
    }
    // The debt may go slightly below zero: 1.8 owed gives two steps and leaves -0.2, which the
    // next pass makes up.
    for (; owed >= 0.75; --owed) Engine::Step();
    Screen::Present();
  }
}

std::string Device::DefaultDataFolder() {
  // SDL allocates the path, so SDL must free it; the returned string is a copy.
  std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, "drevalon"), &SDL_free);
  if (!folder) throw std::runtime_error("there is no folder for the player's progress: give one with --data-dir");
  return folder.get();
}

std::string Device::Language() {
  icu::UnicodeString name;
  std::string text;
  return icu::Locale::getDefault().getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

void Device::SetLocale(const std::string& name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale::createFromName(name.c_str()), status);
  if (U_FAILURE(status)) throw std::runtime_error("no such locale: " + name);
}

void Device::CopyToClipboard(const std::string& text) {
  // The engine can run without a window, and then this does nothing.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}
