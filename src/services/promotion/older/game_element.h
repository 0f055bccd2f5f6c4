// The older offer of coins for installing one of our apps. No screen builds it.
#pragma once

#include "platform/render/video_player.h"

/// One app of the offer, with its price in coins.
class GameElement : public Component {
 public:
  Ref<Image> Icon;
  Ref<Text> Title, Description, Price, ButtonText;
  Ref<VideoPlayer> iconPlayer;
  Optional<Sprite> claimSprite;
  std::string URL, PackageName;
  int gold = 0;

  void SetInfo(const std::string& title, const std::string& description, const std::string& iconURL, int price,
               const std::string& url, const std::string& packageName);
  /// The install button.
  void OnClick();
  /// Where the icon of that address is kept in the data folder.
  static std::string IconFile(const std::string& iconURL);

 private:
  Routine LoadIcon(std::string iconURL);
  Routine ShowIcon(std::string file);
};

/// The list of the offer's apps. It builds none.
class FreeCoinBox : public Component {
 public:
  Ref<Node> content;
  TemplateOf<GameElement> item;
};
