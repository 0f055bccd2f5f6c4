#include "platform/engine.h"

/// Leans a ship's picture into its sideways movement.
class ShipBanking : public Component {
 public:
  float fullSpeed = 5;  // units a second at which it banks fully
  float width = 0.85f;  // of its own, at full bank
  float tilt = 5;       // degrees, at full bank
  float response = 14;  // how quickly it follows, a second

 private:
  void OnEnable() override {
    lastX = Position().x;
    bank = 0;
  }

  void OnLateUpdate() override {
    if (Time::Delta() == 0) return;
    float speed = (Position().x - lastX) / Time::Delta();
    lastX = Position().x;
    bank = Lerp(bank, std::clamp(speed / fullSpeed, -1.f, 1.f), response * Time::Delta());
    SetLocalScale({Lerp(1.f, width, std::abs(bank)), 1, 1});
    SetLocalRotation(RotationZ(-tilt * bank));
  }

  float lastX = 0;
  float bank = 0;  // from -1, left, to 1
};

COMPONENT(ShipBanking, Component, fullSpeed, width, tilt, response);
