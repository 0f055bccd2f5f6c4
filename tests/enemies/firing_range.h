#pragma once

#include "level/characters/heath.h"
#include "support/engine_test.h"

/// Stands in for whatever enemy fire can hurt.
struct Dummy : Component, IHeath {
  float damage = 0;

  void TakeDamage(float dame, bool) override { damage += dame; }
};

/// An empty field with a bullet container.
class FiringRange : public EngineTest {
 protected:
  FiringRange() { container = Spawn("templates/level/bullets"); }

  Ref<Dummy> PlaceDummy(Vec2 position, std::string tag = "") {
    Ref node = Make(R"({"layer": "Player", "CircleCollider": {"radius": 0.2}})");
    node->SetPosition(position);
    node->SetTag(tag);
    return node->Add<Dummy>();
  }

  /// The enemy bullets in flight, oldest first until one is reused.
  static std::vector<Ref<Collider>> Bullets() { return Physics::OverlapCircle({0, 0}, 100, Layer("EnemyBullet")); }

  /// Where they point: whole degrees counter-clockwise from up.
  static std::vector<int> Headings() {
    std::vector<int> headings;
    for (Ref bullet : Bullets()) headings.push_back(std::lround(bullet->Angle()) % 360);
    return headings;
  }

  /// Destroys rather than pools, so that the next bullets are in the order fired.
  void ClearField() {
    for (Ref bullet : Bullets()) bullet->Destroy();
    Step();
  }

  Ref<Node> container;
};
