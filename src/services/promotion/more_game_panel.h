#pragma once

#include "services/promotion/app_info_item.h"

/// Tiles of our other apps, chosen at random from the promotion server's list, which is asked for once a run.
/// With no promotion host the panel shows nothing and asks nothing. It is hidden until it has something to show.
class MoreGamePanel : public Component {
 public:
  std::vector<Ref<AppInfoItem>> listGames;
  TypeMoreGamePanel type = TypeMoreGamePanel::SceneMainHome;
  Ref<Node> txtTitle;

  /// The list, once one has been read in this run.
  static inline std::optional<AppPromotion> data;

  /// Reads a list and fills the tiles; an empty text changes nothing.
  void OnLoadAdData(const std::string& jsonData);
  void HandleData();

 private:
  void OnCreate() override;
  void OnDestroy() override { Web::Cancel(request_); }
  void OnAnswer(const WebAnswer& answer);

  int request_ = 0;
};
