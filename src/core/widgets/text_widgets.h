#pragma once

#include "core/helpers/zelk.h"

/// Writes a price, in the warm colour of what hurts when the player has too little to pay it.
void ShowPrice(Text& label, std::string price, bool canPay);

/// Counts a label from one number to another, in real time.
class TextTween : public Component {
 public:
  bool AutoPlay = false;  // each time it is shown
  int startValue = 0, endValue = 0;
  float time = 1;
  Optional<Text> textTween;  // the one on its node unless given

  void Init(int from, int to, float seconds);
  void PlayTween(float delayTime);

 private:
  void OnEnable() override;
};

/// A caption in the world that can remove itself after a while.
class TextShowUpController : public Component {
 public:
  SortingLayer layerName{"GUI0"};
  Optional<WorldText> shadownText;

  Ref<WorldText> MyText() const { return Get<WorldText>(); }
  void Init(const std::string& text, Vec3 position, Color color, Ref<SceneObject> parent);
  void SetText(const std::string& text);
  void SetSize(float width, float height) { SetLocalScale({width, height, 1}); }
  /// After so many seconds it is switched off, or else returned to its pool.
  void PlayAutoDel(float delTime, bool disActive);
  void Del();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float count_ = Zelk::StopValue;
  bool isDisActive_ = false;
};

/// The wave banner: a backing opens, and two captions cross it from opposite sides.
class MainTextController : public Component {
 public:
  Ref<Node> objUndo, txtWave, txtNumberWave;

  void ShowMainText();

 private:
  void Cross(Ref<Node> caption, Vec2 restingPlace);
};
