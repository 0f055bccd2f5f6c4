#pragma once

#include "platform/render/video_player.h"
#include "services/promotion/promotion_config.h"

/// One promoted app: its name over its creative, which is cached in the data folder until its version changes.
/// A tap opens the app's page.
class AppInfoItem : public Component {
 public:
  NESTED_ENUM(State, None, Loading, Playing);

  static constexpr WebLimits kCreativeLimits{.seconds = 15, .bytes = 8 << 20};

  Ref<Image> Icon;  // shows the picture or the frames
  Ref<Text> Name;
  Ref<VideoPlayer> videoPlayer;

  std::optional<PromotionConfig> config;
  TypeMoreGamePanel typeMoreGamePanel = TypeMoreGamePanel::SceneMainHome;
  State nowState = State::None;

  void LoadInfo(const PromotionConfig& info, TypeMoreGamePanel type);
  /// Starts loading the creative, unless it is loading or shown already.
  void LoadData();
  void OnOpenButtonClick();

 private:
  void OnEnable() override { LoadData(); }
  void OnDisable() override;
  void ShowCreative(bool shown);
  Routine LoadCreative();
  void OnDownloaded(const WebAnswer& answer);
  Routine TakeDownload(std::string draft);
  /// Leaves `nowState` Playing if the file could be shown.
  Routine Play(std::string file);

  int request_ = 0;
};
