// What a wave event tells the actors that it calls.
#pragma once

struct RockAttackData {
  int totalRock = 50;
  int percentBigRock = 50;
  float offsetRock = 0.1f;  // seconds between two rocks
  float speedRock = 3;      // units a second
  int angleRock = -90;      // degrees; -90 is straight down
};

struct GiftAttackData {
  int totalGift = 50;
  float offset = 0.1f;  // half the seconds between two gifts
  float speed = 3;
  int angle = -90;
};

struct GoldAttackData {
  int maxCoin = 100;  // 0 for no limit
  int maxTime = 10;   // seconds
  float speed = 2;    // units a second
};

// For an event that brings no shower data of its own.
inline constexpr RockAttackData kUsualRocks{.speedRock = 2};
inline constexpr GiftAttackData kUsualGifts{.offset = 1, .speed = 2};
