/*
 * One static list of active members decides the drawing order of popups, which titles show and who
 * gets the back key. A member enters in `OnEnable` and leaves through `Remove` as closing starts,
 * or through `Forget` when it is just switched off. Both paths then number the canvases again and
 * refresh the titles. The scene root polls the key and passes it to the top member, or to
 * `OnBaseBack` when the list is empty.
 */
#include "core/popups/base_scenes.h"

#include "core/developer/developer_mode.h"
#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"
#include "platform/online/ads.h"

COMPONENT(BackObj, Component, closeBtn, heading, allowBack, isPopup, timeAnimClose);
COMPONENT(HeadingUnderPopups, Component, heading);
OPERATIONS(BackObj, DoOff, ShowStack);
COMPONENT(BaseScenes, Component);
COMPONENT(BaseScene, Component);
COMPONENT(BaseSubPanel, Component);
COMPONENT(ChangeScene, Component);
OPERATIONS(ChangeScene, DoChangeScene);

namespace {

std::vector<Ref<BackObj>>& Members() {
  static std::vector<Ref<BackObj>> members;
  return members;
}

/// Bottom first. Members that were destroyed or switched off behind its back are dropped.
std::vector<Ref<BackObj>>& BackStack() {
  // Every read prunes the list, so an iterator or index must not be kept across another call of
  // `BackStack`.
  std::erase_if(Members(), [](Ref<BackObj> member) { return !member || !member->IsActive(); });
  return Members();
}

bool IsOrdered(Ref<BackObj> member) { return member->isPopup && member->Get<Canvas>(); }

std::vector<Ref<HeadingUnderPopups>>& ScreenHeadings() {
  static std::vector<Ref<HeadingUnderPopups>> screens;
  std::erase_if(screens, [](Ref<HeadingUnderPopups> screen) { return !screen; });
  return screens;
}

}  // namespace

void BackObj::OnEnable() {
  isDoOffed = false;
  PlayAnim("Show");
  BaseScenes::AddNewBackObj(this);
  if (closeBtn) {
    closeBtn->SetEnabled(true);
    closeBtn->onClick.Add({this, &BackObj::DoOff});
  }
  std::exchange(delegateOnThisPopUpShow, nullptr)();
}

// After a normal close `Remove` has already taken the member out, so `Forget` finds nothing and
// the order is not set twice.
void BackObj::OnDisable() {
  isDoOffed = false;
  if (closeBtn) closeBtn->onClick.Remove({this, &BackObj::DoOff});
  // Switched off without closing, as a notice inside a popup is: the one below gets its title and close button back.
  BaseScenes::Forget(this);
  std::exchange(delegateOnThisPopUpHide, nullptr)();
}

void BackObj::PlayAnim(const std::string& name) {
  if (Ref animator = Get<Animator>(); animator && animator->clips.Find(name)) animator->Play(name);
}

void BackObj::DoOff() {
  if (!isDoOffed) Start(Close());
}

Routine BackObj::Close() {
  isDoOffed = true;
  if (closeBtn) closeBtn->SetEnabled(false);
  // Leaves the stack before the wait: with `timeAnimClose` at 0.5 the popup is still visible for
  // half a second, but the back key already goes to the one below and `IsShowingPopup` no longer
  // counts it.
  BaseScenes::Remove(this);
  PlayAnim("Hide");
  actionDoOff();
  lateActionDoOff();
  co_await RealSeconds(timeAnimClose);
  SetActive(false);
}

void BackObj::DoOffNotDelay() {
  if (isDoOffed) return;
  BaseScenes::Remove(this);
  SetActive(false);
}

void BaseScenes::AddNewBackObj(Ref<BackObj> member) {
  // Erased first, so a member shown again moves to the top instead of being listed twice.
  std::erase(BackStack(), member);
  BackStack().push_back(member);
  SettingOderLayerPopup();
}

void BaseScenes::Remove(Ref<BackObj> member) {
  // A member that is not listed changes nothing, so the emptying is announced once for the popup
  // that caused it.
  if (!std::erase(Members(), member)) return;
  if (BackStack().empty()) actionStackEmty();
  SettingOderLayerPopup();
}

void BaseScenes::Forget(Ref<BackObj> member) {
  // Erases from `Members()` directly: the member may already be inactive here, and `BackStack()`
  // would prune it first, leaving nothing to erase and the rest not reordered.
  if (std::erase(Members(), member)) SettingOderLayerPopup();
}

void BaseScenes::SettingOderLayerPopup() {
  int order = BASE_INDEX_LAYER;
  // Walks a copy, because `actionChangeLayer` may run code that changes the stack.
  for (Ref member : std::vector(BackStack())) {
    if (!IsOrdered(member)) continue;
    // Members that are not ordered use up no number: for a panel, popup A and popup B, A gets 20
    // and B gets 21.
    member->Get<Canvas>()->order = member->indexSortingLayerPopup = order++;
    member->actionChangeLayer();
  }
  ShowUncoveredHeadings();
}

void BaseScenes::ShowUncoveredHeadings() {
  // One title and one close button on the screen: those of the popup on top. A panel's are hidden while a popup is
  // over it, and a screen's while any popup is.
  bool covered = false;
  std::vector<Ref<BackObj>>& stack = BackStack();
  // Goes from the top down, setting each title before the member itself counts as cover. With a
  // panel, popup A and popup B, B keeps its title while those of A, the panel and the screens are
  // hidden.
  for (auto member = stack.rbegin(); member != stack.rend(); ++member) {
    if ((*member)->heading) (*member)->heading->SetActive(!covered);
    covered = covered || IsOrdered(*member);
  }
  for (Ref screen : ScreenHeadings()) screen->heading->SetActive(!covered);
}

void HeadingUnderPopups::OnEnable() {
  ScreenHeadings().push_back(this);
  BaseScenes::ShowUncoveredHeadings();
}

void HeadingUnderPopups::OnDisable() { std::erase(ScreenHeadings(), Ref<HeadingUnderPopups>(this)); }

bool BaseScenes::IsShowingPopup() { return std::ranges::any_of(BackStack(), IsOrdered); }

void BaseScenes::LoadPrevScene() {
  if (PrevScene().empty()) Engine::Quit();
}

void BaseScenes::ProcessBackBtn() {
  if (BackStack().empty()) return OnBaseBack();
  // A top member with `allowBack` off swallows the key; it is not passed on to the one below.
  if (Ref top = BackStack().back(); top->allowBack) top->DoOff();
}

void BaseScenes::OnUpdate() {
  // An advertisement on screen has the key to itself.
  if (!isLockEscape && Input::KeyWentUp(Input::kBackKey) && !HouseAds::IsShowing()) ProcessBackBtn();
  if (!isDeveloperTool || !Input::KeyWentDown("A")) return;
  for (size_t i = BackStack().size(); i-- > 0;) Log::Info("_backObjs {}", BackStack()[i]->Name());
}

// The list is static and would otherwise carry this scene's members into the next.
void BaseScenes::OnDisable() { BackStack().clear(); }

void ChangeScene::DoChangeScene(const std::string& sceneName) { Context::LoadLevelAsyn(sceneName); }

// The left test comes first, so a controller that exists is neither made again nor asked.
bool BaseScenes::StartsFirstLevel() { return !GameController::instance && GameController::Create()->FirstInstall(); }

Routine BaseScenes::AwaitRoot() {
  co_await Until([] { return Root().isInited; });
  GameUtils::EventHandlerIni();
  Root().InitLateOnce();
}
