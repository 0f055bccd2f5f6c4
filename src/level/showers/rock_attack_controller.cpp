/*
 * Drops a fixed mix of big and small rocks and pays for the broken ones in one sum. `Attack` feeds
 * `Rain`, waits until no rock is left among its children, then calls `PayScore`. Rocks report to
 * the controller from `OnBroken`, so one that falls off the bottom adds nothing. The wave itself
 * is ended by `Rain`, before the score is paid.
 */
#include "level/showers/rock_attack_controller.h"

#include "core/events/home_messages.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "level/flow/gameplay_config.h"
#include "level/flow/gameplay_controller.h"
#include "rewards/vip/vip_controller.h"

FIELDS(RockAttackData, totalRock, percentBigRock, offsetRock, speedRock, angleRock);
FIELDS(RockInfor, index, rockSprite, radius, HP);
COMPONENT(EnemyRock, FallingCharacter);
COMPONENT(RockAttackController, Component, rockPrefab, rockInfors, score_bigRock, score_smallRock);

void EnemyRock::Init(const RockInfor& rockInfor, Ref<RockAttackController> controller) {
  _index = rockInfor.index;
  _controller = controller;
  renderView->sprite = rockInfor.rockSprite;
  Get<CircleCollider>()->SetRadius(rockInfor.radius);
  Refill(rockInfor.HP);
}

void EnemyRock::OnBroken() { _controller->AddRockKill(_index); }

Routine RockAttackController::Attack(RockAttackData data, Ref<WaveEvent> wave) {
  // Rounds down, and the small rocks take the rest: 7 rocks at 50 percent are 3 big and 4 small.
  int bigLeft = data.totalRock * data.percentBigRock / 100;
  int smallLeft = data.totalRock - bigLeft;
  Make nextRock = [&] {
    // The draw only settles the order. Once one kind is used up the other fills the remaining
    // places, so the totals come out exact.
    bool big = bigLeft > 0 && (smallLeft <= 0 || Random::Range(1, 100) <= data.percentBigRock);
    --(big ? bigLeft : smallLeft);
    Ref rock = SimplePool::Spawn(rockPrefab);
    rock->Init(rockInfors.at(big ? 0 : 1), this);
    return rock;
  };
  co_await Rain({data.totalRock, data.offsetRock, data.speedRock, float(data.angleRock), 4}, nextRock, wave);
  while (!isEndRockWave()) co_await Seconds(0.5f);
  PayScore();
}

void RockAttackController::PayScore() {
  // Takes the counts and clears them together, so the next attack starts from zero.
  int big = std::exchange(_numKill_rockBig, 0), small = std::exchange(_numKill_rockSmall, 0);
  float vipFactor = 1 + VipController::PercentScoreEnemy.Get() / 100.f;
  // With the default scores, 3 big and 4 small rocks make 800, and a VIP bonus of 10 percent lifts
  // that to 880.
  int score = MathUtils::DecimalRoundingToInt(vipFactor * (big * score_bigRock + small * score_smallRock));
  std::string kills =
      fmt::format("{}{} {}{}", big, Localization::Get("s_BigRock"), small, Localization::Get("s_SmallRock"));
  std::string text = fmt::format(fmt::runtime(GameplayConfig::STRING_BIGSCORE()), score, kills);
  if (float percent = GameplayController::Instance->percentIncreeScore; percent > 0) {
    // Worked out on the score after the VIP factor: 25 percent of 880 adds 220. The text shows the
    // two apart, while the message below carries 1100.
    int bonus = SaturatedInt(percent * score / 100);
    text += fmt::format(" + {}", bonus);
    score += bonus;
  }
  GameUtils::RaiseMessage(GameEvent::InGameBigScore{text, Position(), 0});
  // Not as an enemy's death, to which the level would add both bonuses again.
  GameUtils::RaiseMessage(HomeMessages::ScoreMessage{score, Position()});
}

void RockAttackController::Validate(Validator& validator) const {
  // `Attack` picks by place and `AddRockKill` counts by `index`, so the two must agree on which
  // rock is big.
  validator.Require(rockInfors.size() == 2 && rockInfors[0].index == 0 && rockInfors[1].index != 0,
                    "rockInfors holds the big rock and then the small one");
}
