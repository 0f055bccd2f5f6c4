#pragma once

#include "platform/engine.h"

/// On every popup and panel that the back key can close. It is on the back stack from being shown until it starts
/// closing.
class BackObj : public Component {
 public:
  Optional<Button> closeBtn;
  Optional<Node> heading;  // the title banner and the close button, shown only while no popup is over this one
  bool allowBack = true;
  bool isPopup = true;      // whether it is drawn over those opened before it
  float timeAnimClose = 0;  // real seconds from the start of closing until it is hidden

  Action delegateOnThisPopUpShow, delegateOnThisPopUpHide;  // each runs once
  Action actionDoOff, lateActionDoOff;                      // as closing starts
  Action actionChangeLayer;                                 // after its order has been set
  bool isDoOffed = false;                                   // it is closing
  int indexSortingLayerPopup = 0;

  /// Starts closing, unless it has already.
  void DoOff();
  /// With no animation and no actions.
  void DoOffNotDelay();
  void ShowStack() { SetActive(true); }
  /// Plays a clip of its node's animator, if there is such a clip. "Show" and "Hide" play by themselves.
  void PlayAnim(const std::string& name);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Close();
};

/// The title of a screen that is not a popup, such as a page of the home or a view at the end of a level: it gives way
/// while a popup is shown over the screen, so that one title is on the screen at a time.
class HeadingUnderPopups : public Component {
 public:
  Ref<Node> heading;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// The root of a scene. It gives the back key to the top popup, or answers it itself.
class BaseScenes : public Component {
 public:
  static constexpr int BASE_INDEX_LAYER = 20;  // the order of the lowest popup

  bool isLockEscape = false;
  inline static Signal<> actionStackEmty;

  static void AddNewBackObj(Ref<BackObj> member);
  static void Remove(Ref<BackObj> member);
  static bool IsShowingPopup();
  /// Waits until no popup is shown: what a routine awaits before it brings the next one.
  static Routine PopupsClosed() {
    return Until([] { return !IsShowingPopup(); });
  }

  static std::string PrevScene() { return Store::GetText(keyScene + Scene::Name()); }
  static void LoadSceneSavePrev(const std::string& sceneName) { Store::SetText(keyScene + sceneName, Scene::Name()); }
  /// Quits when there is no scene before this one.
  void LoadPrevScene();

  virtual void ProcessBackBtn();
  /// The back key with no popup open.
  virtual void OnBaseBack() {}

 protected:
  /// Makes the root when the game starts in this scene. True on the very first run, which goes straight into the first
  /// level instead.
  static bool StartsFirstLevel();
  /// Waits for the root to start, drops the handlers of the scene before, and on the first menu scene of a run starts
  /// what the first run left out.
  static Routine AwaitRoot();

  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override { actionStackEmty.Clear(); }

 private:
  friend class BackObj;
  friend class HeadingUnderPopups;
  static constexpr char keyScene[] = "PrevOf";
  static void SettingOderLayerPopup();
  /// Shows each title that no popup covers, and hides the others.
  static void ShowUncoveredHeadings();
  /// Drops a member that was switched off without closing, and orders the rest again; the stack's emptying is not
  /// announced, since it may be the scene that is ending.
  static void Forget(Ref<BackObj> member);
};

/// A screen inside a scene.
class BaseScene : public Component {
 public:
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnPressEscape() = 0;
  virtual void OnPressMenu() {}
};

/// A panel of a screen.
class BaseSubPanel : public Component {
 public:
  /// True when it has dealt with the key.
  virtual bool OnPressEscape() = 0;
};

/// For buttons that lead to a scene.
class ChangeScene : public Component {
 public:
  void DoChangeScene(const std::string& sceneName);
};
