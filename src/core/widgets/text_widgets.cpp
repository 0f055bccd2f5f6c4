/*
 * Writes and animates labels: prices, running numbers, captions in the world and the wave banner.
 * TextTween and MainTextController hand their motion to tweens, while TextShowUpController counts
 * its own time in OnUpdate and ends in Del. The values a tween needs later are captured when it
 * starts.
 */
#include "core/widgets/text_widgets.h"

#include "core/constants/string_helper.h"
#include "core/patterns/simple_pool.h"

void ShowPrice(Text& label, std::string price, bool canPay) {
  // Parsed once, on the first call; the text must be a valid colour, since the result is used
  // without a test.
  static const Color kShort = *ParseColor("#ff5a6e");
  label.text = std::move(price);
  label.color = canPay ? kWhite : kShort;
}

COMPONENT(TextTween, Component, AutoPlay, startValue, endValue, time, textTween);
COMPONENT(TextShowUpController, Component, layerName, shadownText);
COMPONENT(MainTextController, Component, objUndo, txtWave, txtNumberWave);
OPERATIONS(MainTextController, ShowMainText);

void TextTween::OnEnable() {
  if (AutoPlay) PlayTween(0);
}

void TextTween::Init(int from, int to, float seconds) {
  startValue = from;
  endValue = to;
  time = seconds;
}

void TextTween::PlayTween(float delayTime) {
  if (!textTween) textTween = Get<Text>();
  // With no label given and none on the node there is nothing to count, so the component removes
  // itself.
  if (!textTween) return Remove();
  KillTweens(this);  // an older count would write over this one
  // The ends are captured as doubles, so a later Init leaves a running count alone and a wide
  // range cannot overflow an int. From 100 to 200, t = 0.25 shows 125.
  auto show = [this, from = double(startValue), to = double(endValue)](float t) {
    textTween->text = StringHelper::StringPretty(std::round(from + (to - from) * t));
  };
  // The start value stands during the delay; when both ends are equal, this is the only write.
  show(0);
  if (startValue != endValue) TweenValue(this, [] { return 0.f; }, show, 1.f, time).Delay(delayTime).RealTime();
}

void TextShowUpController::OnCreate() {
  MyText()->sortingLayer = layerName;
  MyText()->order = 0;
  if (!shadownText) return;
  shadownText->sortingLayer = layerName;
  // One below the text's 0 in the same layer, so the shadow lies behind it.
  shadownText->order = -1;
}

void TextShowUpController::Init(const std::string& text, Vec3 position, Color color, Ref<SceneObject> parent) {
  SetText(text);
  MyText()->color = color;
  SetParent(parent, Keep::Local);
  // Set after the parent, so that joining it cannot shift the caption from this place.
  SetPosition(position);
}

void TextShowUpController::SetText(const std::string& text) {
  MyText()->text = text;
  if (shadownText) shadownText->text = text;
}

void TextShowUpController::PlayAutoDel(float delTime, bool disActive) {
  count_ = delTime;
  isDisActive_ = disActive;
}

void TextShowUpController::OnUpdate() {
  if (Zelk::ManualCoutdown(count_) == 1) Del();
}

void TextShowUpController::Del() { isDisActive_ ? SetActive(false) : SimplePool::Despawn(this); }

void MainTextController::ShowMainText() {
  auto cross = [this] {
    Cross(txtWave, {-5, 0.35f});
    Cross(txtNumberWave, {5, -0.35f});
    // Ends together with the captions: 1.5 + 0.5 seconds here, 0.5 + 1 + 0.5 in Cross.
    objUndo->TweenAxis(Pose::Scale, Axis::Y, 0, 0.5f).Delay(1.5f);
  };
  // The captions start only once the backing is fully open.
  objUndo->TweenAxis(Pose::Scale, Axis::Y, 1, 0.25f).OnComplete({this, cross});
}

// The caption slides to the middle, waits a second and leaves on the far side: from -5 through 0
// to 5. It is then put back at its resting place, so that the next banner enters from the same
// side.
void MainTextController::Cross(Ref<Node> caption, Vec2 restingPlace) {
  Sequence(caption)
      .Append(caption->TweenAxis(Pose::Position, Axis::X, 0, 0.5f).SetEase(Ease::OutBack))
      .AppendInterval(1)
      .Append(caption->TweenAxis(Pose::Position, Axis::X, -restingPlace.x, 0.5f).SetEase(Ease::InBack))
      .OnComplete({caption, [=] { caption->SetLocalPosition(restingPlace); }});
}
