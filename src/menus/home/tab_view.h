#pragma once

#include "platform/engine.h"

class HomeScene;
class OnlineRewardController;
class TabViewController;

ENUM(HomePage, Missions, Events, Home, Quests, Shop);

/// One button of the tab bar.
class TabViewHome : public Component {
 public:
  HomePage indexTab = HomePage::Home;
  Ref<Button> choiseTab_Btn;
  Ref<Rect> recTransform;
  Ref<Node> iconTab, nameTab, notiTab;
  Ref<Image> selectImg;
  Optional<Node> EffectTab;   // shows with the dot's condition, even while dots are turned off
  Optional<Node> eventInTab;  // on the events tab: says that an event is new, until the tab is chosen

  void Init(Ref<TabViewController> controller);
  void OnChoiceTab(HomePage chosen);
  void CheckNotiTab(bool hasNews);
};

/// Keeps the pager and the tab bar in step.
class TabViewController : public Component {
 public:
  Ref<Pager> scrollViewController;
  std::vector<Ref<TabViewHome>> listElement;  // one for each of the pager's pages, in their order
  Ref<HomeScene> homeScene;
  Ref<OnlineRewardController> onlineReward;

  HomePage currentIndexChooser = HomePage::Home;

  void Init();
  bool IsOn(HomePage page) const { return currentIndexChooser == page; }
  void OnChooseElementFromSelection(HomePage page);
  void CheckNotiTabs();

 private:
  void Validate(Validator& validator) const override;
  void ChangeTab(HomePage page);
  bool HasNews(HomePage page) const;
};
