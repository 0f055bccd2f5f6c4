/*
 * Keeps the tab bar matched to the pager and works out which tabs have news. A tap only moves the
 * pager; the pager's page report then runs `ChangeTab`, which restyles the tabs, records the page
 * and starts or leaves its content. Dots take a separate path: the `CHECK_NOTI_TAB_HOME` event
 * makes the controller ask `HasNews` for each tab.
 */
#include "menus/home/tab_view.h"

#include "core/events/event_dispatcher.h"
#include "core/root/root_parts.h"
#include "menus/home/home_panel.h"
#include "menus/home/home_scene.h"
#include "menus/quests/progress_panel.h"
#include "menus/quests/quest_panel.h"
#include "rewards/gifts/online_reward_controller.h"
#include "shop/choise_tab_shop_box.h"
#include "shop/events/event_controller.h"
#include "shop/events/recharge_events.h"
#include "shop/events/video_pack.h"

COMPONENT(TabViewHome, Component, indexTab, choiseTab_Btn, recTransform, iconTab, nameTab, notiTab, selectImg,
          EffectTab, eventInTab);
COMPONENT(TabViewController, Component, scrollViewController, listElement, homeScene, onlineReward);

namespace {
constexpr float kTabTime = 0.2f;  // seconds
}

void TabViewHome::Init(Ref<TabViewController> controller) {
  choiseTab_Btn->onClick.Add(
      {controller, [controller, page = indexTab] { controller->OnChooseElementFromSelection(page); }});
}

void TabViewHome::OnChoiceTab(HomePage chosen) {
  bool isChosen = chosen == indexTab;
  // Tweens still running from an earlier choice would pull the icon and highlight against the new
  // ones.
  KillTweens(iconTab);
  KillTweens(selectImg);
  iconTab->TweenAxis(Pose::LocalPosition, Axis::Y, isChosen ? 40 : -1.6f, kTabTime);
  iconTab->TweenScale(isChosen ? 1.1f : 0.8f, kTabTime);
  selectImg->TweenAlpha(isChosen ? 1 : 0, kTabTime);
  nameTab->SetActive(isChosen);
  // With one tab for each `HomePage` value, the widths add up to 190 + 4 * 133 = 722 whichever is
  // chosen.
  recTransform->size.x = isChosen ? 190 : 133;
  if (!eventInTab) return;
  // Cleared before the next line reads it, so choosing this tab hides its own mark at once.
  if (isChosen) GameController::IsHasNotiNewEventGame.Set(false);
  eventInTab->SetActive(GameController::IsHasNotiNewEventGame.Get());
}

void TabViewHome::CheckNotiTab(bool hasNews) {
  // The quests dot ignores `isOnNotify`; the other tabs need both news and that switch.
  notiTab->SetActive(hasNews && (Root().isOnNotify || indexTab == HomePage::Quests));
  if (EffectTab) EffectTab->SetActive(hasNews);
  if (eventInTab) eventInTab->SetActive(GameController::IsHasNotiNewEventGame.Get());
}

void TabViewController::Validate(Validator& validator) const {
  // One index serves both the pages and `listElement`, so the counts must agree.
  validator.Require(std::ssize(listElement) == scrollViewController->content->ChildCount(),
                    "needs a tab for each page");
}

void TabViewController::Init() {
  // Hooked up before the first choice below, so a page report that it causes is not missed.
  scrollViewController->onPage.Add({this, [this](int place) { ChangeTab(listElement.at(place)->indexTab); }});
  for (Ref tab : listElement) tab->Init(this);
  OnChooseElementFromSelection(HomePage::Home);
  EventDispatcher::RegisterListener(EventID::CHECK_NOTI_TAB_HOME, {this, &TabViewController::CheckNotiTabs});
}

void TabViewController::OnChooseElementFromSelection(HomePage page) {
  for (int place = 0; place < std::ssize(listElement); ++place) {
    // `currentIndexChooser` is left alone here; it changes when the pager reports the page.
    if (listElement[place]->indexTab == page) scrollViewController->GoTo(place);
  }
}

void TabViewController::ChangeTab(HomePage page) {
  for (Ref tab : listElement) tab->OnChoiceTab(page);
  // The new page is stored before the hooks below run, so `IsOn` already answers for it. A report
  // of the same page, such as Home at the start, restyles the tabs and does nothing more.
  HomePage left = std::exchange(currentIndexChooser, page);
  if (left == page) return;
  if (left == HomePage::Shop) homeScene->shopTabHome->OnLeftShopTab();
  if (page == HomePage::Missions) homeScene->ProgressPanel->Init();
  if (page == HomePage::Quests) homeScene->QuestPanel->InitState();
  if (page == HomePage::Shop) OnRoot<ShopGameController>::Instance()->OpenFromHomeTab(homeScene->shopTabHome);
  if (page == HomePage::Events) homeScene->EventPanel->InitState();
}

void TabViewController::CheckNotiTabs() {
  for (Ref tab : listElement) tab->CheckNotiTab(HasNews(tab->indexTab));
}

bool TabViewController::HasNews(HomePage page) const {
  if (page == HomePage::Events) {
    return OnRoot<QuestInappController>::Instance()->IsCompleteQuestInapp() ||
           OnRoot<DailyIapController>::Instance()->IsCompleteDailyIap() ||
           homeScene->HomePanel->IsHasNotiLuckyWheel() || homeScene->EventPanel->videoPackController->CheckNotify();
  }
  if (page == HomePage::Shop) return OnRoot<ShopGameController>::Instance()->IsShopHasNotifi();
  if (page == HomePage::Home) return HomePanel::HangarHasNews() || onlineReward->state == StateOnlineReward::CanClaim;
  // Missions has no source of news and ends up false here.
  return page == HomePage::Quests && GameUtils::CheckQuestComplete();
}
