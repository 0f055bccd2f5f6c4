// For developers. Nothing in the game's own flow leads to these.
#pragma once

#include "core/developer/developer_mode.h"
#include "core/popups/base_scenes.h"

/// The root of the scene "Workshop", whose buttons open each common popup.
class Workshop : public BaseScenes {
 public:
  void Open(const std::string& what);

 private:
  void OnFirstFrame() override;
};

/// A cheat panel. The game stands still while it shows.
class HackController : public Component {
 public:
  /// Leaves no enemy and no wave.
  void WinLevel();

  void ClearData() { Store::DeleteAll(); }

 private:
  void OnEnable() override;
  void OnDisable() override { Time::SetScale(cache_); }

  float cache_ = 1;
};

/// A panel whose buttons give the player each wingman. It destroys itself, so take that out to use it.
class HackSpawnMiniShip : public Component {
 public:
  std::vector<Ref<Button>> buttonsSpawnWS;  // by wingman ID
  Ref<Node> panelHackWS;

  void Inits();
  void OpenHackSpawnWS() { panelHackWS->SetActive(!panelHackWS->IsActiveSelf()); }

 private:
  void OnCreate() override { Destroy(); }
};

/// Three hidden buttons. Pressed so many times each, in order and with no slip, they open the developer panel.
class CScript : public Component {
 public:
  std::vector<int> presses{3, 2, 4};

  void OnClickB1() { Press(0); }
  void OnClickB2() { Press(1); }
  void OnClickB3() { Press(2); }

 private:
  void Press(int button);

  std::vector<int> counts_{0, 0, 0};
  bool isPass_ = true;
};

/// A button that checks the text table. It hides itself.
class TestLanguage : public Component {
 public:
  void Onclick();

 private:
  void OnCreate() override { SetActive(false); }
};

/// Shakes its object at the space key.
class TriggerTest : public Component {
 public:
  Vec3 vectorPunch{1, 0, 0};
  float durationPunch = 0.2f, delay = 1;
  int vibrato = 10;

 private:
  void OnUpdate() override;
};

/// Tints the bone "body" of its node's skeleton, and pulses the whole to red.
class SkeletonColorTest : public Component {
 public:
  Color inputColor = kWhite;

 private:
  void OnFirstFrame() override { Get<Skeleton>()->TweenColor(kRed, 0.2f).Loops(kForever, Loop::Yoyo); }
  void OnUpdate() override { Get<Skeleton>()->SetBoneColor("Body", inputColor); }
};
