#pragma once

#include "core/constants/popup_path.h"
#include "core/popups/base_scenes.h"

/// The base of every popup. Its template extends "templates/popups/base_box".
class BaseBox : public Component {
 public:
  Optional<Rect> mainPanel;  // grows in when the popup is shown
  Optional<BackObj> backObj;
  bool isAnim = true;
  bool isStack = true;  // whether showing it runs `DoAppear` and `OnStart`

  bool isClose = false;    // cleared at each showing; for the popups' own use
  Action actionCloseBase;  // runs once, when it is next hidden
  Action OnCloseBox;       // runs when it is destroyed through `DestroyBox`

  /// One that is closing finishes that at once, and then shows afresh.
  virtual void Show();
  virtual void OnClickCloseButton() { CloseCurrentBox(); }
  virtual void CloseCurrentBox() { Close(); }
  virtual void Close();
  void DestroyBox();
  bool IsClosing() const { return backObj && backObj->isDoOffed; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// At each showing.
  virtual void OnStart();
  virtual void DoAppear();
  /// Once the panel has come to rest, when it came in moving.
  virtual void OnArrived() {}
  /// As closing starts.
  virtual void ActionDoOff() {}
  /// What a button that ends the popup does: closes it and then runs `action`, unless it is closing already.
  void Answer(Action action);

 private:
  friend Ref<Node> ShowPopupNode(const std::string& path);
  void ShowAfresh();
};

/// A popup that shrinks away as it closes.
class ShrinkingBox : public BaseBox {
 protected:
  void OnStart() override;
  void ActionDoOff() override;
  virtual void OnShrunk() {}
};

/// A popup whose panel rises from below the screen, and sinks back as it closes, in half a second of real time.
class SlidingBox : public BaseBox {
 protected:
  // The panel's local height: below the screen, at rest, and where it starts sinking from.
  float slideBelow = -1260, slideShown = 0, slideLeaving = 0;

  void OnStart() override;
  void DoAppear() override;
  void ActionDoOff() override;
};

/// Shows the popup at a resource path. It is made on first use in a scene, and kept until the scene ends.
Ref<Node> ShowPopupNode(const std::string& path);

/// Makes a scene's large popups, hidden, as the scene starts, so that the tap that first opens one does not wait
/// for it to be built.
class PopupsMadeAhead : public Component {
 public:
  std::vector<std::string> paths;  // resource paths

 private:
  void OnFirstFrame() override;
};

template <class T>
Ref<T> ShowPopup(const std::string& path) {
  return ShowPopupNode(path)->Get<T>();
}

/// A popup's opening: `Setup()` shows the popup at `path`. Each box names itself: `class RateBox : public
/// ShrinkingBox, public PopupAt<RateBox, PopupPath::RATE_BOX>`.
template <class Box, const char* path>
class PopupAt {
 public:
  static Ref<Box> Setup() { return ShowPopup<Box>(path); }
};

/// The same for a popup that callers reach again while it is up: `Setup()` also keeps it as `instance`.
template <class Box, const char* path>
class KeptPopup {
 public:
  inline static Ref<Box> instance;

  static Ref<Box> Setup() { return instance = ShowPopup<Box>(path); }
};
