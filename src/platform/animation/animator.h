#pragma once

#include "platform/animation/clip.h"

/// Chooses a clip when a parameter has a value.
struct AnimatorRule {
  std::string parameter;
  std::optional<int> equals;  // a bool is 0 or 1; left out, the parameter is a trigger
  std::string play;
};

/// Plays clips on the nodes under it: keys go by node name ("" for its own) and replace the node's local values.
/// A clip's event calls the operation of that name on the animator's node.
class Animator : public Component {
 public:
  OrderedMap<std::string, Clip> clips;
  OrderedMap<std::string, std::string> next;  // what follows a clip; itself, to loop. Others hold their last pose
  std::string first;                          // plays at each activation
  std::vector<AnimatorRule> rules;
  float speed = 1;
  bool realTime = false;

  /// From its beginning. Throws for a clip that it lacks.
  void Play(const std::string& clip);
  const std::string& Playing() const { return playing_; }

  // A parameter that no rule names is kept, and does nothing.
  void SetInt(const std::string& parameter, int value);
  void SetBool(const std::string& parameter, bool value) { SetInt(parameter, value); }
  void SetTrigger(const std::string& parameter);
  int GetInt(const std::string& parameter) const;

 private:
  void Validate(Validator& validator) const override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  void ShowPose(const Clip& clip, float time);
  Ref<Node> Target(const std::string& name) const { return name.empty() ? GetNode() : Find(name); }

  OrderedMap<std::string, int> parameters_;
  std::string playing_;
  double time_ = -1;  // below 0 until the clip has begun
};
