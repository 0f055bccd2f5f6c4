/*
 * Checks how a boss changes during its fight: phases that swap its attacks, queues of skills,
 * cracks that follow its hit points, attacks that move it, and minions called in formation. Tests
 * put a boss together from JSON fragments, summon it into the fixture's `boss`, and drive it with
 * TakeDamage, CallActionAttack and game time. Phased and InPhase cast that `boss` to the class
 * with phases, so they need one summoned as such. The last test plays nothing: it hands bad
 * content to the validator and looks for the error.
 */
#include "bosses/boss_arena.h"
#include "bosses/framework/cracks/boss_crack_manager.h"
#include "bosses/framework/mission/mission_bosses.h"
#include "bosses/framework/states/boss_spawn_enemies_state.h"
#include "bosses/framework/states/lifecycle_states.h"
#include "enemies/base_enemy.h"
#include "level/waves/enemies_contain.h"

namespace {

// An attack that is given no guns and merely passes 1 s, for tests that care which attack is
// chosen and not what it does.
const std::string kPause = R"({"class": "BossCustomShootStateA", "attackAnim": "loop", "attackTime": 1})";
// Built from kPause, so it must stay below it: constants of one file are initialised from top to
// bottom. It is a JSON member without braces, to be joined with others by commas.
const std::string kThreePauses = R"("listActionAttackState": [)" + kPause + "," + kPause + "," + kPause + "]";
const std::string kTransition = R"({"class": "BossPhaseTransitionState", "transitionAnim": "swing"})";

class PhaseTest : public BossArena {
 protected:
  PhaseTest() { PlayUnharmed(); }

  Ref<MissionBossTypeB> Phased() const { return boss.As<MissionBossTypeB>(); }
  /// Of class `boss`, with children of its own.
  void SummonWith(const std::string& boss, const std::string& fields, const std::string& children) {
    Bring(R"({"extends": "test/boss", "active": false, "BaseBossFSM": null, ")" + boss + R"(": {)" +
              std::string(kBossFields) + ", " + fields + R"(}, "children": {)" + children + "}}",
          false);
  }
  // Compares addresses: the current phase must be the very object in the list, not one that looks
  // like it.
  bool InPhase(int index) const {
    return Phased()->CurrentPhase().Pointer() == Phased()->listBossPhase[index].Pointer();
  }
  // `share` is a part of the full hit points, not of those left. With HP 200 and 150 left,
  // HurtTo(0.2) deals 150 - 40 = 110.
  void HurtTo(float share) { boss->TakeDamage(boss->currentHP - boss->HP * share, false); }
};

TEST_F(PhaseTest, EachHitStepsAtMostOnePhaseAndEachPhaseKeepsToItsOwnAttacks) {
  // Each phase allows different attacks, 0, then 2, then 1 and 9, so the index of an attack shows
  // which phase chose it.
  SummonAs("MissionBossTypeB", kThreePauses + R"(, "listBossPhase": [
      {"class": "SimpleBossPhase", "hpPercentToNextPhase": 0.6, "arrIndexActionState": [0]},
      {"class": "BossPhaseTypeB", "hpPercentToNextPhase": 0.3, "arrIndexActionState": [2], "transitionState": )" +
                                   kTransition + R"(,
       "newIdleBossState": {"class": "BossIdleState", "idleAnimation": "loop", "idleTime": 0.5}},
      {"class": "SimpleBossPhase", "arrIndexActionState": [1, 9]}])");
  ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }));
  for (int pick = 0; pick < 4; ++pick)
    EXPECT_EQ(Phased()->CurrentPhase().As<SimpleBossPhase>()->GetActionIndexFromState(), 0);

  HurtTo(0.2f);  // past two thresholds at once
  EXPECT_TRUE(InPhase(1));
  // Phase 1 has a transition, so the boss must be in that state first and reaches its idling
  // afterwards.
  EXPECT_TRUE(IsIn(dynamic_cast<BossPhaseTypeB&>(*Phased()->listBossPhase[1].Pointer()).transitionState));
  // `idleState` is read afresh at each check, because the phase brings an idle state of its own.
  ASSERT_TRUE(RunUntil([&] { return boss->CurrentState().Pointer() == boss->idleState.Pointer(); }));
  EXPECT_EQ(boss->skeletonAnimation->Current(0)->name, "loop");  // its new way of idling
  ASSERT_TRUE(RunUntil([&] { return IsAttacking(2); }));

  // The boss is at 20 %, already below the 0.3 of this phase, so a hit of 1 is enough for the next
  // step.
  boss->TakeDamage(1, false);
  EXPECT_TRUE(InPhase(2));
  boss->TakeDamage(1, false);  // the last phase stays
  EXPECT_TRUE(InPhase(2));
  for (int pick = 0; pick < 6; ++pick) {
    boss->CallActionAttack();
    EXPECT_TRUE(IsAttacking(1) || IsAttacking(2)) << "index 9 is clamped to the last attack";
  }
}

// A first phase with a transition used to leave the appear state before the boss was opened to damage, for ever.
TEST_F(PhaseTest, AFirstPhaseWithATransitionStillOpensTheBossToDamage) {
  SummonAs("MissionBossTypeB", kThreePauses + R"(, "listBossPhase": [
      {"class": "BossPhaseTypeA", "arrIndexActionState": [1], "transitionState": )" +
                                   kTransition + "}]");
  EXPECT_TRUE(boss->canTakeDamage);
  ASSERT_TRUE(RunUntil([&] { return IsAttacking(1); }));
  // A real hit is tried as well, so that the flag is not the only evidence.
  boss->TakeDamage(10, false);
  EXPECT_FLOAT_EQ(boss->currentHP, boss->HP - 10);
}

// Any attack may come up once the queue is spent, so every one is made ready, not only those of `listActionInit`.
TEST_F(PhaseTest, AQueuePlaysOnceAndThenTheSkillsRepeatWithEveryAttackReady) {
  SummonAs("MissionBossController", kThreePauses + R"(, "listActionInit": [[0]], "listTimeIdle": [2],
                                     "listSkillAttack": [2, 0], "listSkill": [1, 2])");
  // The 2 comes from the first entry of listTimeIdle.
  EXPECT_FLOAT_EQ(dynamic_cast<BossIdleState&>(*boss->idleState.Pointer()).idleTime, 2);
  std::vector<int> played;
  // Six turns are the queue of two, 2 and 0, and then listSkill, 1 and 2, twice over.
  for (int turn = 0; turn < 6; ++turn) {
    boss->CallActionAttack();
    for (int index = 0; index < 3; ++index) {
      if (IsAttacking(index)) played.push_back(index);
    }
    Run(0.5s);  // each attack is safe to run: none lacks its boss
  }
  EXPECT_EQ(played, (std::vector{2, 0, 1, 2, 1, 2}));
}

// A row for the crack tests: the percentage passed to UpdateStatus, and how many pieces must show
// after it.
struct CrackStep {
  float percent;
  int used;
};

TEST_F(PhaseTest, CracksGoOneAHitFromHalfTheHitPointsDown) {
  SummonWith("BaseBossFSM", R"("bossCrack": "@Cracks")", R"("Cracks": {"BossCrackManager": {}, "children": {
      "A": {"SpriteRenderer": {}}, "B": {"SpriteRenderer": {}}, "C": {"SpriteRenderer": {}},
      "D": {"SpriteRenderer": {}}, "E": {"SpriteRenderer": {}}}})");
  Ref cracks = boss->bossCrack;
  ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }));
  HurtTo(0.45f);
  EXPECT_EQ(cracks->crackIndex, 0);
  // Starts over after the hit above, since the first row expects no piece at 60 %.
  cracks->Init();
  // 10 is the lower 50 % shared out among the five pieces.
  EXPECT_EQ(cracks->crackStep, 10);
  // The first two share 50 %, and one hit that goes far still uses only one.
  for (auto [percent, used] : {CrackStep{60, 0}, {10, 1}, {10, 2}, {10, 3}, {35, 3}, {10, 4}, {10, 5}, {0, 5}}) {
    // Rows build on one another. Three calls at 10 % bring out three pieces one by one; at 35 %
    // the fourth is not due yet; and at 0 % all five are out, so nothing more can come.
    cracks->UpdateStatus(percent);
    EXPECT_EQ(std::ranges::count_if(cracks->cracks, [](Ref<Node> piece) { return piece->IsActive(); }), used)
        << "at " << percent << " %";
  }

  // Without pieces there is nothing to share out or to show: both calls must come through and
  // leave `_temp` empty.
  Ref pieceless = Make(R"({"BossCrackManager": {}})")->Get<BossCrackManager>();
  pieceless->Init();
  pieceless->UpdateStatus(0);
  EXPECT_FALSE(pieceless->_temp);

  Ref spread = Make(R"({"Boss29CrackManager": {"cracks": ["@A", "@B", "@C"]},
      "children": {"A": {}, "B": {}, "C": {}}})")
                   ->Get<Boss29CrackManager>();
  spread->Init();
  // Three pieces are spread over the whole lower half, which fits steps at 50, 25 and 0 %: at 1 %
  // the last one is still missing.
  for (auto [percent, used] : {CrackStep{60, 0}, {50, 1}, {25, 2}, {1, 2}, {0, 3}}) {
    spread->UpdateStatus(percent);
    EXPECT_EQ(std::ranges::count_if(spread->cracks, [](Ref<Node> piece) { return piece->IsActive(); }), used)
        << "at " << percent << " %";
  }
  // Pieces add up: the first stays when later ones appear.
  EXPECT_TRUE(spread->cracks.front()->IsActive());
}

TEST_F(PhaseTest, AMoveAttackStopsWhenTheBossDiesMidMove) {
  // All the bosses here get the same children, although an attack refers to some of them at most.
  const std::string parts = R"("Alert": {"active": false, "SpriteRenderer": {}}, "Effect": {"active": false},
      "Burst": {"active": false},
      "Ring": {"layer": "EnemyBeam", "tag": "Dead", "CircleCollider": {"radius": 1, "enabled": false},
               "SpriteRenderer": {"enabled": false}})";
  const std::string normal =
      R"("class": "BossMoveAttackNormal", "attackAnim": "loop", "alert": "@Alert", "effect": "@Effect", "bulletObj": "@Burst",
      "moveAttack": {"pos": -1, "moveTime": 1}, "moveToIdle": {"pos": 3, "moveTime": 1})";
  const std::string charge = R"("class": "BossMoveAttackA", "attackAnim": "swing", "eventStartAttack": "go",
      "moveAttack": {"pos": -8, "moveTime": 1}, "delayComeback": 1, "comebackPosY": 8, "moveToIdle": {"pos": 3, "moveTime": 1})";
  const std::string ram = R"("class": "BossStateMoveAttackCirclePower", "attackAnim": "loop", "CirclePower": "@Ring",
      "circleCol": "@Ring", "moveAttack": {"moveTime": 1}, "moveToIdle": {"pos": 3, "moveTime": 1})";
  const std::string chase = R"("class": "BossChasePlayer", "attackAnim": "loop", "handleAttackType": "Animation")";
  // The first entry spells out its pair, and the bare braces after it take their type from that
  // one. `normal` and `charge` come more than once, to die at different points of their course.
  for (auto [state, dieAt] : {std::pair{normal, 500ms},
                              {normal, 2500ms},
                              {normal, 3500ms},
                              {charge, 700ms},
                              {charge, 1800ms},
                              {ram, 500ms},
                              {chase, 2000ms}}) {
    // 40 characters are just enough for the longest class name here.
    SCOPED_TRACE(state.substr(0, 40) + " at " + std::to_string(dieAt.count()) + " ms");
    // Null in the first round, when there is nothing to clear away.
    if (boss) boss->Destroy();
    SummonWith("MissionBossTypeA", Attacks("{" + state + "}"), parts);
    ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }));
    boss->CallActionAttack(0);
    Run(dieAt);
    boss->TakeDamage(boss->HP, false);
    Vec3 fell = boss->Position();
    Run(1.5s);
    EXPECT_LT(glm::distance(Vec2(boss->Position()), Vec2(fell)), 0.45f);  // it only shakes as it dies
    EXPECT_EQ(CountOn("EnemyBeam"), 0);
    // Only `normal` uses these three, so they matter in its rounds; in the others they are off
    // from the start.
    for (const char* part : {"Alert", "Effect", "Burst"}) EXPECT_FALSE(boss->Find(part)->IsActive()) << part;
    EXPECT_TRUE(IsIn(boss->deathState));
  }
}

TEST(FormationTest, PlacesAreCentredAndRowsGoDown) {
  // A full stop ends a row, commas part its columns, 1 is a place, 0 a gap, and blanks are
  // skipped. Around x 1 the three columns lie 0.75 apart, the first one to the right, which gives
  // 1.75 and 0.25. Rows lie 0.5 apart, so the third is at 2 - 2 * 0.5 = 1.
  auto places = BossSpawnEnemiesState::ReadPlaces(" 1,0,1 .\n\t.1 ", Vec3(1, 2, 0));
  ASSERT_EQ(places.size(), 3);
  EXPECT_THAT(places[0], IsNear(Vec2(1.75f, 2)));
  EXPECT_THAT(places[1], IsNear(Vec2(0.25f, 2)));
  EXPECT_THAT(places[2], IsNear(Vec2(1, 1)));  // the empty row still counts
}

// A minion that was shot down used to come back unable to be hurt.
TEST_F(PhaseTest, MinionsComeBackWholeAtEachCallAndGoWithTheBoss) {
  Content::Define("test/minion", R"({"extends": "templates/enemies/bastion_drone"})");
  Content::Define("test/formation", R"({"class": "TextAsset", "text": "1,1,1."})");
  SummonAs("BaseBossFSM", Attacks(R"({"class": "BossSpawnEnemiesState", "attackAnim": "windup", "endAttackAnim": "back",
      "numberEnemy": 7, "numberEnemyChase": 1, "prefabEnemy": "test/minion", "stayPosData": "test/formation"})"));
  auto& state = dynamic_cast<BossSpawnEnemiesState&>(*boss->listActionAttackState[0].Pointer());
  // Seven are asked for, but the formation has three places, and the number is cut down to that.
  EXPECT_EQ(state.numberEnemy, 3);
  // The 1 is the boss, which is a BaseEnemy itself and is counted here and below.
  EXPECT_EQ(CountActive<BaseEnemy>(), 1);  // they wait in their pool

  ASSERT_TRUE(RunUntil([&] { return boss->canTakeDamage; }));
  boss->CallActionAttack(0);
  ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
  EXPECT_EQ(CountActive<BaseEnemy>(), 1 + 3);
  // Held across both calls: the pool must bring this same minion back, which the later check that
  // it is active depends on.
  Ref downed = state._listEnemy[1];
  downed->TakeDamage(downed->currentHP, false);
  EXPECT_FALSE(downed->IsActive());

  boss->CallActionAttack(0);
  ASSERT_TRUE(RunUntil([&] { return IsIn(boss->idleState); }));
  ASSERT_TRUE(downed->IsActive());
  float full = downed->currentHP;
  // A hit of 1 must cost exactly 1, which shows that it can be hurt again and not merely that it
  // is visible.
  downed->TakeDamage(1, false);
  EXPECT_FLOAT_EQ(downed->currentHP, full - 1);
  EXPECT_TRUE(std::ranges::count(level->enemiesContain->GetListEnemyActive(), downed));

  boss->TakeDamage(boss->HP, false);
  Step();
  // After one step the boss is still there, dying, but its minions are gone.
  EXPECT_EQ(CountActive<BaseEnemy>(), 1);
}

// One piece of bad content: the boss class, its fields and children, and words that the error must
// contain.
struct ContentMistake {
  std::string boss, fields, children, error;
};

TEST_F(PhaseTest, TheContentCheckFindsWhatTheseStatesWouldMisread) {
  const std::string spawner = R"({"class": "BossSpawnEnemiesState", "attackAnim": "windup", "endAttackAnim": "back",
      "numberEnemy": 1, "prefabEnemy": "templates/enemies/bastion_drone", "stayPosData": "test/formation"})";
  // Defined before the spawner is read, so that a missing formation does not add an error of its
  // own.
  Content::Define("test/formation", R"({"class": "TextAsset", "text": "1."})");
  // In turn: 60 where 0.6 is meant, a crack piece one level too deep, and two attacks that call
  // the same minion.
  const ContentMistake mistakes[] = {
      {"MissionBossTypeB", R"("listBossPhase": [{"class": "SimpleBossPhase", "hpPercentToNextPhase": 60}])", "",
       "a fraction of the hit points"},
      {"BaseBossFSM", R"("bossCrack": "@Cracks")", R"("Cracks": {"BossCrackManager": {}, "children": {
           "Group": {"children": {"A": {"SpriteRenderer": {}}}}}})",
       "are its direct children"},
      {"BaseBossFSM", Attacks(spawner + "," + spawner), "", "may not share a minion template"},
  };
  for (const auto& [kind, fields, children, error] : mistakes) {
    SCOPED_TRACE(error);
    // Made inactive and never given Init, as the check needs nothing but the data.
    Ref node = Make(R"({"extends": "test/boss", "active": false, "BaseBossFSM": null, ")" + kind + R"(": {)" +
                    std::string(kBossFields) + ", " + fields + R"(}, "children": {)" + children + "}}");
    Validator("boss").CheckObject(*node->Get<BaseBossFSM>());
    // The crack manager is a component of its own and is handed over separately; just the second
    // row has one.
    if (Ref cracks = node->GetInChildren<BossCrackManager>()) Validator("boss").CheckObject(*cracks);
    ExpectError(error);
  }
}

}  // namespace
