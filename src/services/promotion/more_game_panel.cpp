#include "services/promotion/more_game_panel.h"

#include "services/framework.h"

COMPONENT(MoreGamePanel, Component, listGames, type, txtTitle);

void MoreGamePanel::OnCreate() {
  for (Ref<AppInfoItem> tile : listGames) tile->SetActive(false);
  txtTitle->SetActive(false);
  SetActive(false);                              // until it has tiles to show, so that it takes no room in a layout
  type = TypeMoreGamePanel::EndGame_SceneLevel;  // so every panel reports itself, as the server has always been told
  if (data) return HandleData();
  std::string url = Promotion::ListUrl();
  if (url.empty()) return;
  if (!TarvelIO::IntenetAvaiable()) return OnLoadAdData(Promotion::kJsonCache.Get());
  request_ = Web::Get(url, {this, &MoreGamePanel::OnAnswer}, {.bytes = 512 << 10});
}

/// The list is stored only once it has been read, so that a bad answer leaves the last good one.
void MoreGamePanel::OnAnswer(const WebAnswer& answer) {
  request_ = 0;
  std::optional<AppPromotion> read = answer.Succeeded() ? AppPromotion::Parse(answer.body) : std::nullopt;
  if (!read) {
    Log::Info("no promotion list: {}", answer.Succeeded() ? "the answer cannot be read" : answer.error);
    return OnLoadAdData(Promotion::kJsonCache.Get());
  }
  Promotion::kJsonCache.Set(answer.body);
  data = std::move(read);
  HandleData();
}

void MoreGamePanel::OnLoadAdData(const std::string& jsonData) {
  if (jsonData.empty()) return;
  if (std::optional<AppPromotion> read = AppPromotion::Parse(jsonData)) data = std::move(read);
  HandleData();
}

void MoreGamePanel::HandleData() {
  if (!data || data->App.empty()) return;
  std::vector<PromotionConfig> apps = data->App;
  for (size_t i = apps.size(); i-- > 0;) {
    if (PackageUtils::CheckInstalled(apps[i].PackageName)) apps.erase(apps.begin() + static_cast<ptrdiff_t>(i));
  }
  txtTitle->SetActive(!apps.empty());
  if (!apps.empty()) SetActive(true);
  for (Ref<AppInfoItem> tile : listGames) {
    if (apps.empty()) break;
    auto pick = apps.begin() + Random::Range(0, static_cast<int>(apps.size()));
    tile->SetActive(true);
    tile->LoadInfo(*pick, type);
    apps.erase(pick);
  }
}
