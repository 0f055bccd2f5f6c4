#pragma once

#include "platform/engine.h"

class BackObj;

/// The choice after a death: fly on for crystals, coins or a video, or close it and lose.
class RespawnPanel : public Component {
 public:
  Ref<BackObj> backObj;
  Ref<Button> btnRespawnGem;
  Ref<Text> UI_text_hearth2Replay;
  Ref<Node> buttonReplay_video, buttonReplay_coin;
  Ref<Text> textCoinPrice;
  Ref<Text> textTurnRetryWithHeight;  // respawns left
  int coin2Relay = 1000;

  void Open();
  /// Without giving up.
  void Close();

  void RetryWithHearth();
  void RetryWithCoin();
  void RetryWithVideo();

 private:
  void OnLateUpdate() override { ShowPrices(); }  // the shop may be visited from here
  void ShowPrices();
  Routine HandleShowReplayWithVideoSuccess();
  void Retry();

  bool isWatching_ = false;
  bool isRetry_ = false;  // a video pays for the first respawn only
};
