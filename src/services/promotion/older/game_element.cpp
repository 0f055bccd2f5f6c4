/*
 * Fills a promotion tile and pays coins for installing its app. SetInfo sets the texts and starts
 * loading the icon, which is cached under a name made from its address. Clicks move the app's
 * state on from NotInstall to Installing, and with the payment to Removed.
 */
#include "services/promotion/older/game_element.h"

#include "data/data_manager.h"
#include "platform/base/files.h"
#include "platform/online/utilities.h"
#include "services/analytics.h"
#include "services/framework.h"
#include "services/promotion/promotion_config.h"

COMPONENT(GameElement, Component, Icon, Title, Description, Price, ButtonText, iconPlayer, claimSprite);
OPERATIONS(GameElement, OnClick);
COMPONENT(FreeCoinBox, Component, content, item);

void GameElement::SetInfo(const std::string& title, const std::string& description, const std::string& iconURL,
                          int price, const std::string& url, const std::string& packageName) {
  Title->text = title;
  Description->text = description;
  Price->text = fmt::format("+{}", price);
  URL = url;
  PackageName = packageName;
  gold = price;
  Start(LoadIcon(iconURL));
}

std::string GameElement::IconFile(const std::string& iconURL) {
  // The file-safe alphabet, as the plain one holds "/".
  std::string name = ToBase64(iconURL);
  std::ranges::replace(name, '+', '-');
  std::ranges::replace(name, '/', '_');
  return name;
}

void GameElement::OnClick() {
  switch (DataManager::GetAppState(PackageName)) {
    case AppInstallSate::Removed:
      return;
    case AppInstallSate::Installing:
      // A click before the app is installed opens its page again and leaves the state at
      // Installing.
      if (!PackageUtils::CheckInstalled(PackageName)) return void(Web::OpenUrl(URL));
      DataManager::AddGolds(gold, {this, [this] {
                                     // The state changes in the callback handed to AddGolds, not
                                     // ahead of the payment; once it is Removed, further clicks
                                     // return at the top and pay nothing.
                                     DataManager::SetAppState(PackageName, AppInstallSate::Removed);
                                     SetActive(false);
                                     Analytics::LogClickCrossPromotion(PackageName);
                                   }});
      return;
    case AppInstallSate::NotInstall:
      Web::OpenUrl(URL);
      DataManager::SetAppState(PackageName, AppInstallSate::Installing);
  }
}

Routine GameElement::LoadIcon(std::string iconURL) {
  std::string file = IconFile(iconURL);
  if (DataFiles::Exists(file)) {
    co_await ShowIcon(DataFiles::PathOf(file));
    if (iconPlayer->IsPrepared()) co_return;
    // A cached file that cannot be shown is deleted, so the next SetInfo with this address
    // downloads it afresh instead of failing on it again.
    DataFiles::Delete(file);
    co_return SetActive(false);
  }
  if (!Promotion::IsWebAddress(iconURL)) co_return SetActive(false);
  // The routine and the callback share this holder, so it lives until both have let go of it,
  // whichever ends first.
  auto answer = std::make_shared<std::optional<WebAnswer>>();
  Web::Get(iconURL, {this, [answer](const WebAnswer& got) { *answer = got; }});
  co_await Until([answer] { return answer->has_value(); });
  const WebAnswer& got = **answer;
  if (!got.Succeeded() || !DataFiles::Write(file, got.body)) co_return SetActive(false);
  co_await ShowIcon(DataFiles::PathOf(file));
  if (!iconPlayer->IsPrepared()) SetActive(false);
}

Routine GameElement::ShowIcon(std::string file) {
  iconPlayer->Play(file);
  co_await Until([this] { return iconPlayer->GetState() != VideoPlayer::State::Preparing; });
  if (iconPlayer->IsPrepared()) Icon->color = Color(1);
}
