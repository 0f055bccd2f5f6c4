/*
 * Loads a promoted app's creative into a tile, from the cache when its version matches and else
 * from the web. nowState guards the path: LoadData starts only from None, and Play moves it to
 * Playing once the file is ready. A download goes first to a draft, which replaces the cached file
 * only after it could be played.
 */
#include "services/promotion/app_info_item.h"

#include <filesystem>

#include "platform/base/files.h"

COMPONENT(AppInfoItem, Component, Icon, Name, videoPlayer);
OPERATIONS(AppInfoItem, OnOpenButtonClick);

void AppInfoItem::LoadInfo(const PromotionConfig& info, TypeMoreGamePanel type) {
  // An answer still on its way belongs to the previous app and would be stored under the new one's
  // name.
  Web::Cancel(std::exchange(request_, 0));
  config = info;
  typeMoreGamePanel = type;
  nowState = State::None;
  Name->text = info.Name;
  ShowCreative(false);
  videoPlayer->Stop();
  LoadData();
}

void AppInfoItem::LoadData() {
  // On an inactive tile nothing starts; OnEnable calls this again.
  if (config && nowState == State::None && IsActive()) Start(LoadCreative());
}

void AppInfoItem::OnOpenButtonClick() {
  if (!config) return;
  Web::OpenUrl(fmt::format("{0}&c={1}&af_adset={2}", config->Url, NameOf(typeMoreGamePanel), NameOf(config->Type)));
}

void AppInfoItem::OnDisable() {
  // What was under way starts again when the tile is shown again.
  Web::Cancel(std::exchange(request_, 0));
  // Playing is kept, so showing the tile again does not load the creative twice.
  if (nowState == State::Loading) nowState = State::None;
}

void AppInfoItem::ShowCreative(bool shown) {
  Name->SetActive(shown);
  Icon->SetActive(shown);
  Icon->color = Color(1);
}

Routine AppInfoItem::LoadCreative() {
  nowState = State::Loading;
  std::string file = Promotion::CacheFile(*config);
  if (DataFiles::Exists(file) && Store::GetInt(Promotion::VersionKey(config->PackageName)) == config->Version) {
    co_await Play(DataFiles::PathOf(file));
    // A cached file that could not be played falls through to a fresh download.
    if (nowState == State::Playing) co_return;
  }
  if (config->Creative.empty()) co_return;  // nothing to show, until the list has something
  request_ = Web::Get(config->Creative, {this, &AppInfoItem::OnDownloaded}, kCreativeLimits);
}

void AppInfoItem::OnDownloaded(const WebAnswer& answer) {
  request_ = 0;
  std::string draft = Promotion::CacheFile(*config) + ".download";
  if (!answer.Succeeded() || !DataFiles::Write(draft, answer.body)) {
    nowState = State::None;  // another showing of the tile tries again
    return Log::Info("no creative for {}: {}", config->PackageName,
                     answer.Succeeded() ? "cannot write it" : answer.error);
  }
  Start(TakeDownload(draft));
}

/// Only a creative that could be shown takes the place of the one cached before.
Routine AppInfoItem::TakeDownload(std::string draft) {
  co_await Play(DataFiles::PathOf(draft));
  if (nowState != State::Playing) {
    DataFiles::Delete(draft);
    nowState = State::None;
    co_return;
  }
  std::error_code error;
  std::filesystem::rename(DataFiles::PathOf(draft), DataFiles::PathOf(Promotion::CacheFile(*config)), error);
  if (error) co_return Log::Info("cannot keep the creative of {}: {}", config->PackageName, error.message());
  // The version is stored only after the rename, so a failed rename leaves the old number and a
  // later load downloads again.
  Store::SetInt(Promotion::VersionKey(config->PackageName), config->Version);
}

Routine AppInfoItem::Play(std::string file) {
  videoPlayer->Play(file);
  co_await Until([this] { return videoPlayer->GetState() != VideoPlayer::State::Preparing; });
  if (!videoPlayer->IsPrepared()) co_return;
  nowState = State::Playing;
  ShowCreative(true);
}
