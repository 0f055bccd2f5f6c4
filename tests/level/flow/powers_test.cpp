/*
 * Uses the player's powers in a running level: bombs, upgrades, maximum power, the squad bonus and
 * slow motion, and then the pause that has to freeze them. Several of these write the shared time
 * scale and fire rate, so the tests read those globals to see when a power starts, ends or is cut
 * short by leaving.
 */
#include "core/root/context.h"
#include "data/ships/shop_data.h"
#include "enemies/base_enemy.h"
#include "level/flow/in_level.h"
#include "level/waves/enemies_contain.h"
#include "rewards/vip/vip_controller.h"

namespace {

using Powers = InLevel;
using Pause = InLevel;

TEST_F(Powers, TheEquippedBombGoesFirstAndTheLastLeavesTheButtonDead) {
  PellwickDataManager::SetHasPrenium(true);
  Context::CurrentSelectItem = ItemType::Bomb;
  PlayEmptySky();
  // The equipped bomb shows as the +1 and is spent first: 2+1, then 2, then 1, and 0 after the
  // loop.
  for (const char* count : {"2+1", "2", "1"}) {
    EXPECT_EQ(view->bomb_UI_num->text, count);
    Ref bullet = Make(R"({"layer": "EnemyBullet", "position": [2, 4], "CircleCollider": {"radius": 0.1}})");
    Tap("BombButton");
    Step();
    EXPECT_FALSE(bullet);
    EXPECT_FALSE(Shows("BombButton"));
    // The button is hidden after a blast, so the next tap has to wait until it is back.
    Run(3.1s);
  }
  EXPECT_EQ(view->bomb_UI_num->text, "0");
  EXPECT_FALSE(view->bomb_UI_Button->interactable);

  VipController::NumBoomAddWhenRespawn.Set(2);
  DieAndWaitForChoice();
  Tap("RespawnCrystals");
  EXPECT_EQ(view->bomb_UI_num->text, "1");
  EXPECT_TRUE(view->bomb_UI_Button->interactable);
}

TEST_F(Powers, AnEquippedUpgradeRaisesAMissionsWeaponButNeverLowersBossModes) {
  Context::CurrentSelectItem = ItemType::Upgrade;
  Play(GameMode::MISSION, 0);
  EXPECT_EQ(view->UI_text_currentWeaponPower->text, "2");
  // The equipped item is used up by the start of the level, so it has to be chosen again for the
  // next one.
  EXPECT_EQ(Context::CurrentSelectItem, ItemType::None);

  Context::CurrentSelectItem = ItemType::Upgrade;
  PlayEmptySky(GameMode::BOSS_MODE);
  EXPECT_EQ(level->weaponLevel, InfinityItemData::POWER_MIN);
}

TEST_F(Powers, MaxPowerLastsItsTimeAndThenGivesTheUpgradeTakenMeanwhile) {
  VipController::IncreeRageTime.Set(3);
  PlayEmptySky();
  level->PlayerActiveMaxPowerBuff();
  level->PlayerUpgrade();
  // Maximum power ends about eight seconds after its start. The wings are slowed at 6 seconds and
  // normal again by 7.9, with the raised fire rate still on; by 8.1 the rate is normal and the
  // upgrade taken meanwhile has been applied.
  Run(6s);
  EXPECT_EQ(level->wingAnim->speed, 0.5f);
  Run(1.9s);
  EXPECT_EQ(level->wingAnim->speed, 1);
  EXPECT_EQ(Context::firerate, Context::FIRERATE_INACTION);
  Run(0.2s);
  EXPECT_EQ(Context::firerate, Context::FIRERATE_NORMAL);
  EXPECT_EQ(Ship()->currentLevel, 1);
  EXPECT_EQ(view->UI_text_currentWeaponPower->text, "2");
}

TEST_F(Powers, TheSquadsFireRateBonusDoesNotCompoundAndCanBeUndone) {
  PlayEmptySky();
  level->SetPercentIncreeASSquad(-20);
  // The second call replaces the first: the rate stays at 0.8, where compounding would give 0.64.
  level->SetPercentIncreeASSquad(-20);
  EXPECT_FLOAT_EQ(Context::firerate, 0.8f);
  level->SetPercentIncreeASSquad(0);
  EXPECT_FLOAT_EQ(Context::firerate, 1);
}

TEST_F(Powers, KillingTheMarkedEnemiesEndsSlowMotionInABlast) {
  Play(GameMode::MISSION, 0);
  Tap("SlowMotionButton");
  EXPECT_EQ(Time::Scale(), 0.5f);
  std::vector marked = level->enemiesContain->GetListEnemyActive();
  std::erase_if(marked, [](Ref<BaseCharacter> enemy) { return !enemy->isSlowMotion; });
  ASSERT_THAT(marked.size(), testing::AnyOf(1u, 2u, 3u));
  for (Ref enemy : marked) {
    EXPECT_FALSE(level->slowMotionObject->IsActive());
    enemy->TakeDamage(1000, true);
  }
  EXPECT_TRUE(level->slowMotionObject->IsActive());
  EXPECT_EQ(Time::Scale(), 1);

  Tap("SlowMotionButton");
  EXPECT_EQ(Time::Scale(), 1) << "it is still recharging";
}

TEST_F(Powers, TheirTimersEndWithTheLevel) {
  PlayEmptySky();
  level->ActiveMaxPower(true);
  Tap("SlowMotionButton");
  Leave();
  EXPECT_EQ(Time::Scale(), 1);
  // Neither timer would leave these odd values behind, so one that outlived the level would show
  // by overwriting them.
  Time::SetScale(2);
  Context::firerate = 7;
  Run(6s);
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_EQ(Context::firerate, 7);
}

TEST_F(Pause, ResumesAfterACountdownAtTheSpeedThatItStopped) {
  PlayEmptySky();
  Tap("SlowMotionButton");
  PressBack();
  // The twenty seconds pass with time stopped and must not use up the slow motion, which is still
  // on after the resume and ends within ten seconds of play.
  Run(20s);
  EXPECT_EQ(Time::Scale(), 0);
  PressBack();
  Run(1s);

  // Leaving the game during the countdown pauses it again.
  Engine::SetPaused(true);
  Engine::SetPaused(false);
  Run(5s);
  EXPECT_EQ(Time::Scale(), 0);
  Tap("Resume");
  // The countdown is still holding time at 2.3 seconds and has let go by 2.7.
  Run(2.3s);
  EXPECT_EQ(Time::Scale(), 0);
  Run(0.4s);
  EXPECT_EQ(Time::Scale(), 0.5f);
  Run(10s);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
