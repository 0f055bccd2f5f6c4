#pragma once

#include "support/engine_test.h"

/// What has happened, in order.
namespace Journal {
void Note(std::string line);
/// A callback that notes the line.
Action Noting(std::string line);
/// The lines since the last call, joined with blanks.
std::string Take();
}  // namespace Journal

/// Notes its hooks in the journal, as "Node.hook", and runs what a test has hung on them.
class HookProbe : public Component {
 public:
  /// The hooks to note.
  std::vector<std::string> notes = {"create", "enable", "start", "disable", "destroy"};
  std::map<std::string, std::function<void()>> on;
  std::map<std::string, int> calls;

  /// An operation for templates to call.
  void Ping(std::string word) { Hear("ping", word); }

  void OnCreate() override { Hear("create"); }
  void OnEnable() override { Hear("enable"); }
  void OnFirstFrame() override { Hear("start"); }
  void OnFixedUpdate() override { Hear("fixed"); }
  void OnUpdate() override { Hear("update"); }
  void OnLateUpdate() override { Hear("late"); }
  void OnDisable() override { Hear("disable"); }
  void OnDestroy() override { Hear("destroy"); }
  void OnTriggerEnter(Ref<Collider> other) override { Hear("enter", other->Name()); }
  void OnTriggerStay(Ref<Collider> other) override { Hear("stay", other->Name()); }
  void OnTriggerExit(Ref<Collider> other) override { Hear("exit", other->Name()); }
  void OnBecameInvisible() override { Hear("invisible"); }
  void OnSceneLoaded() override { Hear("loaded"); }
  void OnApplicationPause(bool paused) override { Hear(paused ? "pause" : "resume"); }

 private:
  void Hear(const std::string& hook, const std::string& detail = "");
};
