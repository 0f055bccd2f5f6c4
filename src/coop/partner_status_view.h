#pragma once

#include "level/partner/coop_data.h"
#include "platform/engine.h"

/// The co-op partner's name, ship and state, on the search panel and in the level's heads-up display. It hides
/// itself in a game played alone. In a level, a change of the partner's state is also called out on screen.
class PartnerStatusView : public Component {
 public:
  Ref<Node> content;
  Ref<Text> nameText, statusText;
  Ref<Image> shipIcon;

  /// The partner's name, made from its user id: there is no name on the wire.
  static std::string PartnerName();
  /// The text key of a state, or of having left.
  static std::string_view StatusKey(StatusConnect status, bool hasLeft);

 private:
  void OnUpdate() override;

  std::string shown_;
};
