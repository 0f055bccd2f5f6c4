/*
 * Stands in for an advertising network by showing a card copied from a template. `card` is shared
 * by all services, and while it is set no further advertisement is ready. `ShowCard` hooks up the
 * closing report, and its callers then adjust the card before its countdown reads `skippable`.
 * Events go through `Report`, which puts them off to the next frame.
 */
#include "platform/online/ads.h"

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/tween/tween.h"

COMPONENT(HouseAdCard, Component, seconds, countdown, ring, waiting, finished);
OPERATIONS(HouseAdCard, Close);

namespace {
Ref<HouseAdCard> card;
}

Routine HouseAdCard::CountDown() {
  waiting->SetActive(skippable);
  ring->TweenFill(0, static_cast<float>(seconds)).SetEase(Ease::Linear).RealTime();
  for (int left = seconds; left > 0; --left) {
    countdown->text = std::to_string(left);
    co_await RealSeconds(1);
  }
  // Unlocks `Close` before the finished state is shown.
  skippable = true;
  countdown->text.clear();
  waiting->SetActive(false);
  finished->SetActive(true);
  onFinished();
}

void HouseAdCard::OnUpdate() {
  if (Input::KeyWentUp(Input::kBackKey)) Close();
}

void HouseAdCard::Close() {
  if (!skippable) return;
  // Ends the countdown, so a card closed early never calls `onFinished`.
  StopRoutines();
  Destroy();
}

bool HouseAds::IsShowing() { return bool(card); }

void HouseAds::Report(AdEvent event) {
  After(NextFrame(), {this, [this, event] { onEvent(event, 0); }});
}

Ref<HouseAdCard> HouseAds::ShowCard(AdEvent opened, AdEvent closed) {
  card = Instantiate(TemplateOf<HouseAdCard>(Template::Load("templates/ads/house_ad")));
  card->KeepAcrossScenes();
  // `OnDisable` takes this callback out as it calls it, so closing is reported once.
  card->onClosed = {this, [this, closed] { Report(closed); }};
  Report(opened);
  return card;
}

void HouseAds::LoadInterstitial() {
  loaded_ = true;
  Report(AdEvent::InterstitialReady);
}

void HouseAds::ShowInterstitial(const std::string&) {
  if (!IsInterstitialReady()) return Report(AdEvent::InterstitialShowFailed);
  ShowCard(AdEvent::InterstitialOpened, AdEvent::InterstitialClosed)->skippable = false;
}

void HouseAds::ShowVideo(const std::string&) {
  if (!IsVideoReady()) return Report(AdEvent::VideoShowFailed);
  ShowCard(AdEvent::VideoOpened, AdEvent::VideoClosed)->onFinished = {this, [this] { Report(AdEvent::VideoRewarded); }};
}
