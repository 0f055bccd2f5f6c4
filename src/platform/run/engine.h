#pragma once

#include <cstdint>
#include <string>

struct EngineOptions {
  std::string dataFolder = "";
  std::string contentFolder = "";    // empty: the one beside the program
  std::string remoteConfigUrl = "";  // empty: the document shipped in content
  std::string contentHost = "";      // empty: no request is made
  std::string coopServers = "";      // empty: the co-op server on loopback, started when none answers
  std::string coopCredentials = "";  // a file, for the servers of `coopServers`
  int coopPort = 4297;               // of the co-op server on loopback
  std::string promoHost = "";        // of the panel of other games; empty: no panel and no request
  uint64_t seed = 0;
  bool usesDesktop = false;  // whether links open in a browser and notifications are shown
};

/// The frame loop's logic. It needs no window: whoever runs it decides when frames come and whether they are drawn.
class Engine {
 public:
  /// Throws, with a line for the player, when the content or the data folder cannot be used.
  static void Open(const EngineOptions& options);
  /// Runs the pause hooks, destroys everything and closes the store.
  static void Close();
  static const EngineOptions& Options();
  static const char* Version();

  /// One frame: 1/60 s.
  static void Step();
  /// Tells every active component that the player has left the game or come back.
  static void SetPaused(bool paused);

  /// Asks whoever runs the loop to end it.
  static void Quit();
  static bool QuitRequested();

 private:
  static void RunFixedSteps();
};
