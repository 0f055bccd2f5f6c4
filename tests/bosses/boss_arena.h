/*
 * Supplies boss tests with a level and a plain boss built from content defined in code. The
 * constructor registers the skeleton and the boss; Summon and SummonAs write a variant of it as
 * JSON, and Bring makes, initialises and activates that. Tests start a level first and then work
 * through `boss`, which Bring points at the newest one without destroying the one before.
 */
#pragma once

#include "bosses/framework/base_boss_fsm.h"
#include "level/flow/in_level.h"

/// An empty level, and a plain boss whose animations have round lengths.
class BossArena : public InLevel {
 protected:
  // Kept apart from the definition so that SummonAs can give the same fields to a boss of another
  // class.
  static constexpr const char* kBossFields = R"("HP": 100, "score": 500, "centerPoint": "@centerPoint",
      "skeletonAnimation": "@",
      "appearState": {"class": "BossAppearState", "appearAnimation": "roar",
                      "movePath": {"moveTime": 1, "path": [[0, 8], [2, 3]]}},
      "idleState": {"class": "BossIdleState", "idleAnimation": "idle", "idleTime": 1},
      "deathState": {"class": "BossDeathState"})";

  BossArena() {
    Content::Define("test/skeleton", R"({"class": "SkeletonData", "bones": {"Root": {}}, "animations": {
      "idle": {"duration": 1}, "roar": {"duration": 0.5}, "windup": {"duration": 0.5}, "back": {"duration": 0.5},
      "loop": {"duration": 0.4, "events": [[0.2, "attack"]]},
      "swing": {"duration": 1, "events": [[0.3, "go"], [0.7, "stop"]]}}})");
    Content::Define("test/boss", R"({
      "BaseBossFSM": {)" + std::string(kBossFields) +
                                     R"(},
      "Skeleton": {"data": "test/skeleton"},
      "children": {"centerPoint": {},
        "Gun": {"extends": "templates/guns/aimed_fan"},
        "Ring": {"extends": "templates/patterns/ring", "BossShotController": {"_shotConfig": {"_StartOnAwakeDelay": 0}}}}})");
  }

  /// `fields` are those of its `BaseBossFSM` that differ.
  void Summon(const std::string& fields = "", bool isClone = false) {
    Bring(R"({"extends": "test/boss", "active": false, "BaseBossFSM": {)" + fields + "}}", isClone);
  }
  /// The same boss as one of another class.
  void SummonAs(const std::string& boss, const std::string& fields) {
    // The null takes away the BaseBossFSM inherited from "test/boss", so that the node does not
    // carry two bosses.
    Bring(R"({"extends": "test/boss", "active": false, "BaseBossFSM": null, ")" + boss + R"(": {)" +
              std::string(kBossFields) + ", " + fields + "}}",
          false);
  }
  void Bring(const std::string& json, bool isClone) {
    boss = Make(json)->Get<BaseBossFSM>();
    boss->Init(nullptr, false, 0, isClone);
    boss->SetActive(true);
    Step();
  }
  static std::string Attacks(const std::string& states) { return R"("listActionAttackState": [)" + states + "]"; }

  void PlayUnharmed(GameMode mode = GameMode::MISSION, int index = 2, bool withWaves = false) {
    Play(mode, index, withWaves);
    level->playerContainer->SetActive(false);
  }

  // States are compared by identity and not by class, so two attacks with the same settings can
  // still be told apart.
  bool IsIn(const Owned<BaseBossState>& state) const { return boss->CurrentState().Pointer() == state.Pointer(); }
  bool IsAttacking(int index = 0) const { return IsIn(boss->listActionAttackState.at(index)); }
  // What has flown more than 100 units from the origin is no longer counted.
  static int CountOn(std::string_view layer) { return std::ssize(Physics::OverlapCircle({0, 0}, 100, Layer(layer))); }

  Ref<BaseBossFSM> boss;
};
