#pragma once

#include "core/kinds.h"

/// The shop's page of free crystals: 8 to 12 for a video, a few times a day, and the way to the offer wall.
class VideoTab : public Component {
 public:
  Ref<Text> turnFreeDiamodTxt;  // videos left today
  Ref<Button> watchVideoFreeDiamod;
  Optional<Button> buttonOfferWall;
  bool isWatchVideoSuccess = false;  // a video has earned its crystals, and they are due

  void Init();
  void ShowOfferWall();
  /// Today's cap and count, starting a new day's count when the stored day is over.
  void InitStateFree();
  void OnClickWatchVideo();
  void HandleWatchVideoSuccess() { isWatchVideoSuccess = true; }
  void HandleWatchVideoFail() { Time::SetScale(1); }

 private:
  void OnUpdate() override;
  void Grant();
};
