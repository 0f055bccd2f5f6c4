/*
 * Tests a boss's life from its arrival to its death: when it can be hurt, how it picks attacks,
 * how a clone follows the partner's boss, what it drops and what it leaves behind. Many steps are
 * timed against the plain boss of BossArena, which moves in for 1 s, roars for 0.5 s and idles for
 * 1 s before it attacks. The King Crab tests use the game's own boss, and the last test fires a
 * beam with no boss at all.
 */
#include "bosses/boss_arena.h"
#include "bosses/framework/guns/boss_shot_controller.h"
#include "enemies/guns/boss_custom_shoot.h"
#include "level/patterns/trel_base_shot.h"
#include "level/waves/enemies_contain.h"

namespace {

using BossTest = BossArena;
// Names no gun, so it takes up an attack's turn for 1 s without putting bullets in the way of a
// test.
const std::string kPause = R"({"class": "BossCustomShootStateA", "attackAnim": "loop", "attackTime": 1})";

TEST_F(BossTest, CannotBeHurtUntilItHasArrivedAndThenOpensWithItsChosenAttack) {
  PlayUnharmed();
  Summon(Attacks(kPause + "," + kPause) + R"(, "startAttackStateIndex": 1)");
  EXPECT_TRUE(Shows("BossBar") && Shows("WarningPanel"));
  // At 1.3 s the move is over, hence the final position checked below, but the roar lasts until
  // 1.5 s and still shields the boss.
  Run(1.3s);
  boss->TakeDamage(10, true);
  boss->TakeDameClone(10);  // the partner's boss has arrived already: its hit waits for this one
  EXPECT_EQ(boss->currentHP, boss->HP);
  EXPECT_THAT(boss->Position(), IsNear(Vec2(2, 3)));

  Run(0.4s);
  EXPECT_EQ(boss->currentHP, boss->HP - 10) << "the partner's hit counts once it has arrived, and its own does not";
  boss->TakeDamage(boss->HP / 4, false);
  // The partner's 10 and this quarter are both gone: with 100 HP, 65 would be left and the bar
  // would show 0.65.
  EXPECT_FLOAT_EQ(level->gameScene->percentHealthBoss, 0.75f - 10 / boss->HP);
  Run(0.1s);
  EXPECT_LT(boss->skeletonAnimation->color.g, 0.5f);
  boss->TakeDamage(1, false);  // too soon for another flash
  // This is 0.25 s after the first hit, whose flash is over by now. Had the second hit, at 0.1 s,
  // begun another, the colour would still be off.
  Run(0.15s);
  EXPECT_EQ(boss->skeletonAnimation->color.g, 1);
  // The waits add up to 2.65 s, just past the 2.5 s at which arrival, roar and idling are over.
  Run(0.7s);
  EXPECT_TRUE(IsAttacking(1));
}

TEST_F(BossTest, EveryOtherPickWalksTheAttacksBackwards) {
  PlayUnharmed();
  Summon(Attacks(kPause + "," + kPause + "," + kPause));
  for (int expected : {2, 1, 0, 2}) {
    // Only every second pick is fixed, so the first of each pair is thrown away. The fixed ones
    // run 2, 1, 0 and then start again from 2.
    boss->GetMixedRandomActionIndex();
    EXPECT_EQ(boss->GetMixedRandomActionIndex(), expected);
  }
  // An index beyond either end is brought to the nearest attack: with three attacks, 7 becomes 2
  // and -1 becomes 0.
  boss->CallActionAttack(7);
  EXPECT_TRUE(IsAttacking(2));
  boss->CallActionAttack(-1);
  EXPECT_TRUE(IsAttacking(0));
}

TEST_F(BossTest, DiesOnceStaysDeadAndEndsTheLevelInRealTime) {
  PlayUnharmed();
  Summon(Attacks(kPause));
  Run(2s);
  boss->TakeDamage(boss->HP, false);
  // A second death, an attack order and a call to idle must all bounce off a dead boss. Had the
  // second death counted, the score would be 1000.
  boss->OnBossDeathPublic();
  boss->CallActionAttack(0);
  boss->BossMoveIdle(nullptr, 1);
  EXPECT_TRUE(IsIn(boss->deathState));
  EXPECT_EQ(level->gameScene->score, 500);

  // Slowed to a tenth, a death timed by the game's clock would have barely begun when the boss is
  // expected to be gone.
  Time::SetScale(0.1f);
  Run(2.9s);
  EXPECT_FALSE(boss->IsActive());
  EXPECT_EQ(level->GameplayPhase, Phase::PLAY);
  Run(0.2s);
  Time::SetScale(1);
  EXPECT_TRUE(RunUntil([&] { return level->HasWon(); }));
}

TEST_F(BossTest, AHitOrADeathBeforeItsFirstFrameIsHarmless) {
  PlayUnharmed();
  for (bool dies : {false, true}) {
    // Being open to damage from the start lets the hit land before any frame has run, when the
    // boss has not yet begun its arrival.
    boss = Make(R"({"extends": "test/boss", "active": false, "BaseBossFSM": {"canTakeDamage": true}})")
               ->Get<BaseBossFSM>();
    boss->Init(nullptr, false, 0, false);
    boss->SetActive(true);
    boss->TakeDamage(dies ? boss->HP : 1, false);
    Run(3s);
    EXPECT_EQ(IsIn(boss->deathState), dies);
  }
}

TEST_F(BossTest, AnAttackThatGoesIdleAtOnceKeepsItsFollowUp) {
  PlayUnharmed();
  Summon(Attacks(R"({"class": "BossPhaseShoot", "attackAnim": "swing", "isAttackByAnimEvent": true,
                     "eventAttack": "go", "timeShoot": 1, "isLoopAnim": false})"));
  int swings = 0;
  boss->skeletonAnimation->onEvent.Add({boss, [&](Ref<TrackEntry>, std::string event) { swings += event == "go"; }});
  Run(5.2s);
  // Each swing raises "go" once. A boss that lost its follow-up on going idle would stop after the
  // first swing.
  EXPECT_EQ(swings, 3);
}

TEST_F(BossTest, ACloneWaitsForItsOrdersAndDiesWithThePartnersBoss) {
  PlayUnharmed();
  Summon(Attacks(kPause), /*isClone=*/true);
  boss->CallActionAttack(0);
  EXPECT_TRUE(boss->canTakeDamage);
  // The ordered attack lasts 1 s and is over by now. An ordinary boss would attack again after 1 s
  // of idling, but this one must wait for the next order.
  Run(1.1s);
  EXPECT_FALSE(RunUntil([&] { return IsAttacking(); }, 4s));
  // With five million HP the boss shows that the fatal damage kills however much health is left.
  boss->currentHP = 5e6f;
  boss->TakeDameClone(BaseBossController::kFatalDamage);
  EXPECT_TRUE(boss->isDead);
}

TEST_F(BossTest, DropsItemsByTheClockButInBossModeOnlyTheOneBroughtAlong) {
  PlayUnharmed();
  std::map<ItemDropInGame, int> drops;
  GameUtils::AddHandler<GameEvent::SpawnItem>({level, [&](const auto& drop) { ++drops[ItemDropInGame(drop.type)]; }});
  Summon(R"("SpawnItemValue": 0.1)");
  Run(10s);
  EXPECT_THAT(drops, testing::ElementsAre(testing::Key(ItemDropInGame::Upgrade1)));
  // Anything from 25 to 65 passes, so the rate is pinned down only loosely.
  EXPECT_NEAR(drops[ItemDropInGame::Upgrade1], 45, 20);

  PlayUnharmed(GameMode::BOSS_MODE);
  drops.clear();
  // The first handler belongs to the level before, so the new level needs its own.
  GameUtils::AddHandler<GameEvent::SpawnItem>({level, [&](const auto& drop) { ++drops[ItemDropInGame(drop.type)]; }});
  level->isHasPow = true;
  Summon(R"("SpawnItemValue": 0.1)");
  Run(2s);
  EXPECT_THAT(drops, testing::ElementsAre(testing::Pair(ItemDropInGame::PowerMax, 1)));
  // The flag yields one drop and no more, as the 2 s above show, so a second drop needs it raised
  // again.
  level->isHasPow = true;  // set again in the middle of the fight
  Run(1s);
  EXPECT_THAT(drops, testing::ElementsAre(testing::Pair(ItemDropInGame::PowerMax, 2)));
}

TEST_F(BossTest, TheEndOfATimedFightTakesItAndItsBulletsAway) {
  PlayUnharmed();
  Summon();
  boss->Find("Ring")->Get<TrelBaseShot>()->Shot();
  GameUtils::RaiseMessage(GameEvent::OnGameEnd{});
  // No frame runs after the message, so the boss and its bullets must go while it is being
  // handled.
  EXPECT_FALSE(boss->IsActive());
  EXPECT_EQ(CountOn("EnemyBullet"), 0);
}

TEST_F(BossTest, APatternGunKeepsItsBeatAndCanGoBackToItsOwnSettings) {
  PlayUnharmed();
  Summon();
  Run(1.5s);
  Ref gun = boss->GetInChildren<BossShotController>();
  gun->_baseShot->_BulletSpeed = 0.01f;
  gun->setParentBoss(boss);
  gun->SetConfig(BossShotConfig{.timeBetweenShot = 1, .overrideBulletNum = true, .bulletNum = 3});
  gun->StartShot();
  // The second start must not set a second beat going, which would double every count below.
  gun->StartShot();
  // The checks fall at about 2.9, 3.1, 5.4 and 5.6 s and so enclose a volley near 3 s and another
  // near 5.5 s, each of the 3 bullets set above.
  for (auto [wait, bullets] : {std::pair{2.9s, 0}, {0.2s, 3}, {2.3s, 3}, {0.2s, 6}}) {
    Run(wait);
    EXPECT_EQ(CountOn("EnemyBullet"), bullets);
  }
  gun->StopShotRoutine();
  // Without a config the ring is back to its own volley of 24, which joins the 6 slow bullets
  // still in place.
  gun->SetConfig(std::nullopt);
  gun->StartShotRoutine();
  Run(1.1s);
  EXPECT_EQ(CountOn("EnemyBullet"), 6 + 24);
}

TEST_F(BossTest, TheContentCheckFindsANameThatTheSkeletonLacks) {
  Ref node =
      Make(R"({"extends": "test/boss", "active": false, "BaseBossFSM": {"idleState": {"idleAnimation": "nap"}}})");
  Validator("boss").CheckObject(*node->Get<BaseBossFSM>());
  ExpectError("no animation \"nap\"");
}

TEST_F(BossTest, TheKingCrabsWaveScalesItAndEndsWithIt) {
  constexpr int kLevel = 5;
  PlayUnharmed(GameMode::MISSION, kLevel, /*withWaves=*/true);
  // The level's own wave brings this boss, so it is looked up in the scene and not summoned.
  boss = Scene::FindAll<BaseBossFSM>().at(0);
  float own = Template::LoadResource("Veldspur/Prefabs/Boss_new/Boss1")->Get<BaseBossFSM>()->HP;
  // The expected health starts from the untouched prefab, since the boss in the scene has already
  // been scaled.
  EXPECT_FLOAT_EQ(boss->HP,
                  own * GameController::instance->configHP->HealthFactor(kLevel) * level->GetPercentRestLevel());
  EXPECT_EQ(level->enemiesContain->GetListEnemyActive().size(), 1);

  ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }));
  boss->TakeDamage(boss->HP, false);
  EXPECT_TRUE(RunUntil([&] { return level->HasWon(); }, 15s));
}

TEST_F(BossTest, TheKingCrabLeavesNothingHarmfulWheneverItDies) {
  PlayUnharmed();
  for (int attack = 0; attack < 6; ++attack) {
    for (auto moment : {0.5s, 1.5s, 3.4s}) {
      SCOPED_TRACE(fmt::format("attack {} at {} s", attack, moment.count()));
      boss = Spawn("resources/Veldspur/Prefabs/Boss_new/Boss1")->Get<BaseBossFSM>();
      boss->Init(nullptr, false, 0, false);
      ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
      boss->CallActionAttack(attack);
      Run(moment);
      // By 3.4 s each attack must have bullets out; otherwise the check after the death could pass
      // with nothing to clear away.
      EXPECT_TRUE(moment < 3s || CountOn("EnemyBullet") > 0);
      boss->TakeDamage(boss->HP, false);
      EXPECT_FALSE(RunUntil([] { return CountOn("EnemyBullet") + CountOn("EnemyBeam") + CountOn("Enemy") > 0; }, 2s));
      boss->Destroy();
    }
  }
}

TEST_F(BossTest, ABeamWarnsBeforeItKillsAndOutlastsABomb) {
  // The ship has to be in play here, because its death is what shows when the beam turns deadly:
  // between 0.9 and 1.1 s.
  PlayEmptySky();
  Ref beam = Spawn("templates/bosses/beam", {0, 1})->Get<BossCustomShoot>();
  beam->Shoot();
  Run(0.9s);
  EXPECT_FALSE(level->isPlayerDead);
  Run(0.2s);
  EXPECT_TRUE(level->isPlayerDead);
  level->KillAllEnemyBullet();
  Step();
  // Beams lie on a layer of their own, and clearing the bullets must leave this one standing.
  EXPECT_EQ(CountOn("EnemyBeam"), 1);
}

}  // namespace
