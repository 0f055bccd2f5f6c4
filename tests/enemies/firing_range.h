#pragma once

#include <bitset>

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

  /// What a ship in a row below would meet over the next seconds of fire: whether any of it reaches the row, and in
  /// how many thirds of the row an unhurried ship could stay unhurt. It only slides sideways, a cell a frame (3 units
  /// a second), and needs more room than its trigger takes; each third must have a way of its own. `everyFrame` runs
  /// before each frame, with its number.
  struct Way {
    bool threatened = false;
    int openThirds = 0;
  };
  Way WayThrough(Duration time, const std::function<void(int)>& everyFrame = {}) {
    constexpr int kCells = 102, kThird = kCells / 3;
    constexpr float kCell = 0.05f, kRoom = 0.26f;
    using Row = std::bitset<kCells>;
    Row reached[3], threatened;
    for (int i = 0; i < 3; ++i) reached[i].set(i * kThird + kThird / 2);
    for (int frame = 0; frame < std::lround(time.count() * 60); ++frame) {
      if (everyFrame) everyFrame(frame);
      Step();
      Row hurt;
      for (Ref bullet : Bullets()) {
        for (int cell = 0; cell < kCells; ++cell) {
          if (glm::distance(Vec2(bullet->Position()), {(cell - kCells / 2) * kCell, kRow}) < kRoom) hurt.set(cell);
        }
      }
      threatened |= hurt;
      for (int i = 0; i < 3; ++i) {
        Row third = ~Row() >> 2 * kThird << i * kThird;
        reached[i] = (reached[i] | reached[i] << 1 | reached[i] >> 1) & third & ~hurt;
      }
    }
    return {threatened.any(),
            static_cast<int>(std::ranges::count_if(reached, [](const Row& row) { return row.any(); }))};
  }
  static constexpr float kRow = -3;  // where that ship flies

  /// Destroys rather than pools, so that the next bullets are in the order fired.
  void ClearField() {
    for (Ref bullet : Bullets()) bullet->Destroy();
    Step();
  }

  Ref<Node> container;
};
