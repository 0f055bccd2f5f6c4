#pragma once

#include "platform/ui/graphics.h"

/// What an advertising service reports, always in a later frame than the call that led to it.
enum class AdEvent {
  InterstitialReady,
  InterstitialLoadFailed,
  InterstitialOpened,
  InterstitialShowFailed,
  InterstitialClosed,
  VideoOpened,
  VideoRewarded,
  VideoClosed,
  VideoShowFailed,
  OfferWallAvailability,  // with 1 or 0
  OfferWallOpened,
  OfferWallCredited,  // with the credits
  OfferWallShowFailed,
};

class AdService : public Object {
 public:
  Signal<AdEvent, int> onEvent;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsVideoReady() const = 0;
  virtual bool IsOfferWallReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void ShowVideo(const std::string& placement) = 0;
  virtual void ShowOfferWall(const std::string& placement) = 0;
};

/// A full-screen card that counts down in real time.
class HouseAdCard : public Component {
 public:
  int seconds = 5;
  Ref<Text> countdown;
  Ref<Image> ring;
  Ref<Node> waiting, finished;  // shown before and after the countdown ends

  Action onFinished, onClosed;
  /// Whether the player may close it before the countdown ends.
  bool skippable = true;

  void Close();

 private:
  void OnFirstFrame() override { Start(CountDown()); }
  void OnUpdate() override;
  void OnDisable() override { std::exchange(onClosed, nullptr)(); }
  Routine CountDown();
};

/// The game's own advertisement, the template "templates/ads/house_ad", in place of a network's. It has no offer wall.
/// A video can be closed early, and then earns nothing; an interstitial runs to its end.
class HouseAds : public AdService {
 public:
  static bool IsShowing();

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return loaded_ && !IsShowing(); }
  bool IsVideoReady() const override { return !IsShowing(); }
  bool IsOfferWallReady() const override { return false; }
  void ShowInterstitial(const std::string& placement) override;
  void ShowVideo(const std::string& placement) override;
  void ShowOfferWall(const std::string&) override { Report(AdEvent::OfferWallShowFailed); }

 private:
  void Report(AdEvent event);
  Ref<HouseAdCard> ShowCard(AdEvent opened, AdEvent closed);

  bool loaded_ = false;
};
