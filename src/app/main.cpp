/*
 * Turns the command line into engine options, opens the engine, the window and the sound in that
 * order, loads the first scene and runs the window's loop. Failures while parsing or opening are
 * only printed, as there may be no window yet. Those from the loop are also shown on screen, and
 * the engine is closed before the exit. Both give exit code 1.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "platform/audio/audio_device.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/online/rooms/rooms.h"
#include "platform/render/screen.h"
#include "platform/run/engine.h"
#include "platform/run/window.h"
#include "platform/scene/scene.h"

namespace {

// Empty text gives a size of zero by zero, so leaving the flag out is no error. Otherwise 720x1280
// gives (720, 1280), while 80x600 throws because its smaller side is below 90.
glm::ivec2 ParseSize(const std::string& text) {
  if (text.empty()) return {};
  std::vector<std::string> sides = Split(text, 'x');
  // A missing or unreadable side counts as 0, so the range check below refuses it too: "720" alone
  // has one part, and both sides become 0.
  auto side = [&](size_t i) { return sides.size() == 2 ? ParseInt(sides[i]).value_or(0) : 0; };
  if (std::min(side(0), side(1)) < 90 || std::max(side(0), side(1)) > 8192) {
    throw std::invalid_argument("--size takes a width and a height from 90 to 8192, such as 720x1280");
  }
  return {side(0), side(1)};
}

}  // namespace

int main(int argc, char** argv) {
#ifdef M_MMAP_THRESHOLD
  // Blocks of 1 MiB (1 << 20 bytes) or more get mappings of their own, which return to the system
  // when freed. Setting the threshold also stops glibc from raising it by itself.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);  // or the heap keeps the buffers in which pictures and music were decoded
#endif
  EngineOptions options{.seed = std::random_device()(), .usesDesktop = true};
  std::string size;
  CLI::App flags("Drevalon, a one-finger space shoot-'em-up. Drag to fly; Escape goes back.", "drevalon");
  flags.set_version_flag("--version", fmt::format("Drevalon {}", Engine::Version()));
  flags.add_option("--data-dir", options.dataFolder, "Where progress is kept (default: your data folder)")
      ->type_name("DIR");
  flags.add_option("--size", size, "The window's size")->type_name("WxH");
  flags.add_option("--remote-config", options.remoteConfigUrl, "Fetch the game's tuning from here")->type_name("URL");
  flags.add_option("--content-host", options.contentHost, "The server for news and promotions")->type_name("URL");
  // The checks of this flag and the next run during the parse, so a bad value ends the program
  // before the engine opens.
  flags
      .add_option("--coop-server", options.coopServers,
                  "Play together through this server or cluster (default: one on this machine)")
      ->type_name("nats://[USER:PASSWORD@]HOST:PORT[,...]")
      ->check(CLI::Validator(Rooms::ServersProblem, ""));
  flags
      .add_option("--coop-credentials", options.coopCredentials,
                  "The credentials for --coop-server: its own file of a user's, or a line USER:PASSWORD")
      ->type_name("FILE")
      ->check(CLI::Validator(Rooms::CredentialsProblem, ""));
  flags.add_option("--promo-host", options.promoHost, "The server of the panel of other games")->type_name("URL");

  try {
    flags.parse(argc, argv);
    glm::ivec2 windowSize = ParseSize(size);
    if (options.dataFolder.empty()) options.dataFolder = Device::DefaultDataFolder();
    Log::SetThreshold(Log::Level::Warning);
    Engine::Open(options);
    Screen::OpenWindow(windowSize);
  } catch (const CLI::Success& done) {
    // Asking for help or the version leaves the parse as an exception too. This handler must stand
    // before the general one, since CLI::Success is also a std::exception and would be reported as
    // a failure.
    return flags.exit(done);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "drevalon: %s\n", failure.what());
    return 1;
  }

  AudioDevice::Open();
  Scene::Load("MainHome");
  try {
    Window::Run(Window::Keys::BackOnly);
  } catch (const std::exception& failure) {  // such as art that cannot be loaded; progress is already stored
    std::fprintf(stderr, "drevalon: %s\n", failure.what());
    Screen::ShowError(failure.what());
    Engine::Close();
    return 1;
  }
  Engine::Close();
}
