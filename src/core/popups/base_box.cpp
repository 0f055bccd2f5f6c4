/*
 * Each popup is built once per path, kept hidden, and shown by switching its node on. Activation
 * drives the rest: `OnEnable` starts the entry tween and hooks `ActionDoOff` into the `BackObj`.
 * `Close` hands over to that `BackObj`, which calls the hook, waits and switches the node off.
 */
#include "core/popups/base_box.h"

COMPONENT(BaseBox, Component, mainPanel, backObj, isAnim, isStack);
OPERATIONS(BaseBox, OnClickCloseButton);
COMPONENT(ShrinkingBox, BaseBox);
COMPONENT(SlidingBox, BaseBox);
COMPONENT(PopupsMadeAhead, Component, paths);

namespace {

constexpr float kAnimationTime = 0.5f;  // real seconds

/// The popup of this scene at `path`, made now if it is not yet.
Ref<Node>& MadePopup(const std::string& path) {
  // The map outlives the scene, so an entry whose node was destroyed with it tests empty and is
  // built again.
  static std::map<std::string, Ref<Node>> popups;
  Ref<Node>& popup = popups[path];
  if (!popup) popup = Instantiate(Template::LoadResource(path), {.inactive = true});
  return popup;
}

}  // namespace

Ref<Node> ShowPopupNode(const std::string& path) {
  Ref<Node>& popup = MadePopup(path);
  if (Ref box = popup->Get<BaseBox>()) box->ShowAfresh();
  popup->SetActive(true);
  return popup;
}

void BaseBox::Show() { ShowAfresh(); }

void BaseBox::ShowAfresh() {
  if (IsClosing()) {
    // The shrink tween is completed rather than dropped, so that its ending still belongs to this
    // closing. The node must then go off before it goes on, because only a real activation runs
    // `OnEnable` and clears the closing state.
    if (mainPanel) KillTweens(mainPanel->GetNode(), /*complete=*/true);
    SetActive(false);
  }
  SetActive(true);
}

void BaseBox::OnEnable() {
  if (!isStack) return;
  DoAppear();
  OnStart();
  isClose = false;
}

void BaseBox::OnDisable() {
  if (isStack) std::exchange(actionCloseBase, nullptr)();
}

void BaseBox::OnStart() {
  if (!backObj) backObj = Get<BackObj>();
  if (backObj) backObj->actionDoOff = {this, &BaseBox::ActionDoOff};
}

void BaseBox::DoAppear() {
  if (!isAnim || !mainPanel) return;
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalScale(0);
  mainPanel->TweenScale(1, kAnimationTime).SetEase(Ease::OutBack).RealTime().OnComplete({this, &BaseBox::OnArrived});
}

void BaseBox::Close() {
  if (backObj) backObj->DoOff();
}

void BaseBox::Answer(Action action) {
  // Tested before closing, since closing sets the flag: a second tap during the half second is
  // dropped and `action` runs once.
  if (IsClosing()) return;
  OnClickCloseButton();
  action();
}

void BaseBox::DestroyBox() {
  OnCloseBox();
  Destroy();
}

void ShrinkingBox::OnStart() {
  BaseBox::OnStart();
  // Matches the tween, so the node is not hidden before the panel has shrunk. The popup must have
  // a `BackObj`.
  backObj->timeAnimClose = kAnimationTime;
}

void ShrinkingBox::ActionDoOff() {
  // Without animation `OnShrunk` runs as closing starts, while the node stays on until
  // `timeAnimClose` has passed.
  if (!isAnim) return OnShrunk();
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalScale(1);
  mainPanel->TweenScale(0, kAnimationTime).SetEase(Ease::InBack).RealTime().OnComplete({this, &ShrinkingBox::OnShrunk});
}

void SlidingBox::OnStart() {
  BaseBox::OnStart();
  backObj->timeAnimClose = kAnimationTime;
}

void SlidingBox::DoAppear() {
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition(Vec3(0, slideBelow, 0));
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, slideShown, kAnimationTime)
      .SetEase(Ease::OutBack)
      .RealTime()
      .OnComplete({this, &SlidingBox::OnArrived});
}

void SlidingBox::ActionDoOff() {
  KillTweens(mainPanel->GetNode());
  mainPanel->SetLocalPosition(Vec3(0, slideLeaving, 0));
  // No completion hook here, unlike `ShrinkingBox`: the `BackObj` alone ends the closing.
  mainPanel->TweenAxis(Pose::LocalPosition, Axis::Y, slideBelow, kAnimationTime).SetEase(Ease::InBack).RealTime();
}

void PopupsMadeAhead::OnFirstFrame() {
  for (const std::string& path : paths) MadePopup(path);
}
