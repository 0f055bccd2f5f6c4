#pragma once

#include "core/kinds.h"

class LevelDatabase;

/// One level's node on a map.
class Warp : public Component {
 public:
  Ref<Text> levelText;
  Ref<Image> mainImage;
  Ref<Sprite> lockSprite, currentSprite, unlockedSprite;  // for `mainImage`: ahead, reached and passed
  Ref<Node> lockIcon;
  Optional<Image> shipIcon;  // in boss mode, the ship that the level is flown with
  Optional<Node> starsContent;
  std::vector<Ref<Node>> stars;  // one for each difficulty cleared
  Ref<LevelDatabase> levelDatabase;
  float timeScale = 0.125f;  // seconds of each half of the pop that a tap gives

  // A node rests at this scale, which its template keeps; a tap pops it to the other and back.
  static constexpr float kRestScale = 0.75f, kPopScale = 0.9f;

  /// The highest level open on either map.
  static int Unlocked(bool isBossMode);
  /// A boss-mode level also waits for the campaign to reach the level that it asks for; until then it looks locked,
  /// though a tap on it still says how far the campaign must go.
  static bool LooksOpen(int level, bool isBossMode);

  void InitWarpLevel(int level, bool isBossMode);
  void OnClickWarp();
  /// The pictures of the enemies that its campaign level sends most, most sent first.
  const std::vector<Ref<Sprite>>& Enemies() const;

 private:
  void OnDisable() override { SetLocalScale(kRestScale); }
  Routine ScaleMainImage();
  /// Why the level cannot be played although it has been reached, or nothing.
  std::string Obstacle() const;
  std::string LevelName() const;

  int level_ = 0;
  bool isBossMode_ = false;
};

/// A boss's portrait on a map, which is black until its level is reached.
class ChangeBossUISprite : public Component {
 public:
  GameMode modeGame = GameMode::MISSION;
  int level = 0;
  Ref<Image> mainImage;

 private:
  void OnEnable() override;
};
