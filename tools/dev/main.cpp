/*
 * Parses the command line of the developers' tool, starts one session on a simulated clock and
 * hands it to the chosen command, or to the window if there is none. Content is opened before
 * parsing, because the help and the ship check quote its ship list. Exceptions from the session or
 * a command end in one line on standard error and exit code 1. A command that finishes still gives
 * 1 if errors were logged on the way.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/root/game_controller.h"
#include "level/flow/gameplay_controller.h"
#include "platform/online/rooms/rooms.h"
#include "platform/render/screen.h"
#include "platform/run/window.h"
#include "session.h"

namespace {

// The whole range of a count, said in digits that a person reads.
const CLI::Range kCount(0, std::numeric_limits<int>::max());
// CLI11 takes an empty string from a validator as approval and any other text as the message to
// show. The limit is captured by value, since the validator outlives this call.
CLI::Validator UpTo(double most) {
  return {[most](std::string& text) { return OutOfRange(text, most); }, fmt::format("FLOAT in [0 - {}]", most)};
}

void Script(Session& session, const std::string& file) {
  if (file == "-") return RunScript(session, std::cin);
  // On some platforms a folder opens as a stream without complaint and fails only when read, so it
  // is refused by name first.
  if (std::filesystem::is_directory(file)) throw std::runtime_error(file + " is a folder, not a script");
  std::ifstream script(file);
  if (!script) throw std::runtime_error("cannot read " + file);
  RunScript(session, script);
  // A read error ends the input just as the end of the file does; bad() tells a script that was
  // cut short from one that ran to its end.
  if (script.bad()) throw std::runtime_error("cannot read " + file);
}

/// A level's scene needs the root and the launch that `level` gives it, unless it brings a root of its own.
void RefuseLevelScene(const Template& scene, const std::string& path) {
  if (scene && scene->GetInChildren<GameplayController>(Among::All) &&
      !scene->GetInChildren<GameController>(Among::All))
    throw std::invalid_argument(path + " is a level's scene: play a level with `level INDEX` (see `level --help`)");
}

// Unused classes are only listed on standard output; being listed does not change the exit code.
void CheckContent() {
  Content::CheckAll();
  for (const std::string& name : Content::UnusedClasses()) fmt::print("unused: {}\n", name);
}

// The template is loaded and checked before the session begins, so a mistyped path fails at once,
// with a suggestion.
void Show(Session& session, const std::string& path, const std::string& file, double after) {
  Template source = Template::Load(path);
  if (!source) throw std::runtime_error("no template " + path + DidYouMean(path, Content::List()));
  RefuseLevelScene(source, path);
  session.Begin();
  // A piece of a screen needs a canvas to be drawn on.
  bool isWidget = source->GetInChildren<Graphic>(Among::All) && !source->GetInChildren<Canvas>(Among::All);
  // With a null parent the template stands at the root of the scene, as a whole screen or a world
  // object does.
  Ref<Node> canvas = isWidget ? Node::Create("Canvas")->Add<Canvas>()->GetNode() : nullptr;
  // A template may be stored inactive, and would then be missing from the picture.
  Instantiate(source, {.parent = canvas})->SetActive(true);
  // At least one frame runs, even with the default of 0 seconds, so that the new objects get a
  // step before the picture.
  session.Wait(std::max(after, Time::kFrame));
  Screen::SaveScreenshot(file);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Content::Open(Content::DefaultFolder());  // for the lists that the help gives
  } catch (const std::exception& failure) {
    fmt::print(stderr, "drevalon-dev: {}\n", failure.what());
    return 1;
  }
  // A fixed default seed makes two runs with the same arguments draw the same numbers.
  Session::Options options{.engine = {.seed = 1}};
  std::string path, file;
  double after = 0, minutes = 1;
  bool verbose = false;

  CLI::App flags("Drevalon for developers: the game on a simulated clock. With --window and no command, play it.");
  // Falling through lets the general flags follow a command, as in `level 3 --seed 5`. No command
  // at all is allowed here for the sake of --window; the check after parsing refuses the rest.
  flags.fallthrough()->require_subcommand(0, 1);
  flags.add_option("--data-dir", options.engine.dataFolder, "Default: a fresh temporary folder");
  flags.add_option("--seed", options.engine.seed)->capture_default_str();
  flags.add_option("--now", options.now, "The clock at the start")->capture_default_str();
  // Kept so that a scene given on the command line can be told from the default one.
  CLI::Option* scene = flags.add_option("--scene", options.scene, "The first scene")->capture_default_str();
  flags.add_option("--remote-config", options.engine.remoteConfigUrl);
  flags.add_option("--content-host", options.engine.contentHost);
  flags.add_option("--coop-server", options.engine.coopServers, "Default: one on this machine")
      ->check(CLI::Validator(Rooms::ServersProblem, ""));
  flags.add_option("--coop-credentials", options.engine.coopCredentials, "For --coop-server")
      ->check(CLI::Validator(Rooms::CredentialsProblem, ""));
  flags.add_option("--coop-port", options.engine.coopPort, "Of the one on this machine")->capture_default_str();
  flags.add_option("--promo-host", options.engine.promoHost);
  std::string locale;
  flags.add_option("--locale", locale, "The machine's locale, such as vi_VN: its language picks the prices' country");
  flags.add_flag("--window", options.window, "Show it, in real time, and pass on every key");
  flags.add_flag("--verbose", verbose, "Print the game's ordinary log lines too");

  CLI::App* script = flags.add_subcommand("script", "Run a script of commands");
  script->add_option("FILE", file, "- for standard input")->required();
  CLI::App* content = flags.add_subcommand("content", "Check all content, and list the classes that it never uses");
  CLI::App* show = flags.add_subcommand("show", "Take a picture of one template");
  show->add_option("TEMPLATE", path)->required();
  show->add_option("FILE", file)->required();
  show->add_option("--after", after, "Seconds to let it run first")->check(UpTo(kMostWaitSeconds));
  CLI::App* monkey = flags.add_subcommand("monkey", "Play at random");
  monkey->add_option("--minutes", minutes)->capture_default_str()->check(UpTo(kMostWaitSeconds / 60));
  LevelRun run;
  CLI::App* level = flags.add_subcommand("level", "Let the pilot play one level, and print how it went");
  // The upper end depends on the mode, so it is checked at launch, when the level lists are at
  // hand.
  level->add_option("INDEX", run.index, "From 0")->required()->check(kCount);
  level->add_option("--mode", run.mode)->check(CLI::IsMember({"mission", "boss", "endless"}))->capture_default_str();
  level->add_option("--difficulty", run.difficulty)->check(CLI::Range(1, 3))->capture_default_str();
  auto [ships, shipCount] = ShipList();
  CLI::Validator aShip(
      [ships, shipCount](std::string& text) {
        // Text that is no number fails the cast and is refused. With 5 ships, 0 to 4 pass, while 5
        // and "x" get the list of ships.
        int id = -1;
        bool fits = CLI::detail::lexical_cast(text, id) && id >= 0 && id < shipCount;
        return fits ? std::string() : "there is no ship " + text + ": the ships are " + ships;
      },
      fmt::format("INT in [0 - {}]", shipCount - 1));
  level->add_option("--ship", run.ship, "By its ID: " + ships)->check(aShip)->capture_default_str();
  // How far a ship can be upgraded depends on the ship, so EquipShip checks the top.
  level->add_option("--ship-level", run.shipLevel, "Upgrades bought in the hangar")->check(kCount);
  level->add_flag("--idle", run.idle, "Never touch the screen");
  level->add_flag("--invulnerable", run.invulnerable, "Nothing hurts the ship, and the pilot uses its supporter");
  CLI::Option* screenshot = level->add_option("--screenshot", run.screenshot);
  // Each of the two flags needs the other: a picture has to have a time, and a time has to have a
  // picture.
  screenshot->needs(level->add_option("--at", run.screenshotAt, "Seconds into the level")
                        ->check(UpTo(kLevelSeconds))
                        ->needs(screenshot));
  // Returns from main on a bad argument, and also after printing the help.
  CLI11_PARSE(flags, argc, argv);

  if (flags.get_subcommands().empty() && !options.window) return flags.exit(CLI::RequiredError("A command"));
  // A level loads its own scene, so it drops even a scene that was asked for; `show` drops just
  // the default one and keeps an explicit --scene behind its template.
  if (*level || (*show && !*scene)) options.scene.clear();
  Log::SetThreshold(verbose ? Log::Level::Info : Log::Level::Warning);
  try {
    if (!locale.empty()) Device::SetLocale(locale);
    // Made inside the try, so that a failure to start is reported like any other, and destroyed at
    // its end, so that errors logged while it closes still count in the exit code.
    Session session(options);
    if (!options.scene.empty()) RefuseLevelScene(Template::Load("scenes/" + options.scene), "--scene " + options.scene);
    // At most one of these runs, as parsing accepts no more than one command.
    if (*script) Script(session, file);
    if (*content) CheckContent();
    if (*show) Show(session, path, file, after);
    if (*level) RunLevel(session, run);
    if (*monkey) RunMonkey(session, minutes, options.engine.seed);
    if (flags.get_subcommands().empty()) Window::Run(Window::Keys::All);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "drevalon-dev: {}\n", failure.what());
    return 1;
  }
  return Log::TakeErrors().empty() ? 0 : 1;
}
