/*
 * Checks the wingmen: their volleys, skills and bonuses, the pickups that bring them, and the
 * copies that accompany a partner. FlyWith prepares their records and loads the level, then Bring
 * calls one in and waits until its skills have begun. Harm reads the damage done to enemies, and
 * ExpectNoBonus confirms that score, coins, fire rate and damage are back to neutral. Bonuses are
 * kept on the level, the ship and Context, so one that is not taken back shows up there.
 */
#include "core/patterns/simple_pool.h"
#include "core/root/context.h"
#include "data/data_contants.h"
#include "level/bullets/base_bullet.h"
#include "level/pickups/coin_controller.h"
#include "level/pickups/item_game_interface.h"
#include "player/weapons/beams/laser_dps.h"
#include "player/wingmen/bullets/wingman_bullets.h"
#include "player/wingmen/mini_ship_container.h"
#include "player/wingmen/mini_ships.h"
#include "player/wingmen/skills/bonus_skills.h"
#include "player/wingmen/skills/volley_skills.h"
#include "player/wingmen/volleys/fallen_wave.h"
#include "player/wingmen/volleys/rain_waves.h"
#include "ship_test.h"

namespace {

// The values are the ids under which the wingmen's records are found, so their order is fixed;
// kWingmen is their count.
enum Wingman { kEmber, kAegis, kHavoc, kVolt, kMidas, kLancer, kRegina, kWingmen };

class WingmenTest : public ShipTest {
 protected:
  static Ref<MiniShipModelData> Record(int id) {
    return GameController::instance->dataContants->dataMiniShips->FindMiniShip(id);
  }
  /// With every wingman at that rank and luck.
  void FlyWith(Rank rank, float luck = 100) {
    // The records are written before Fly loads the level, so that it starts with them in place; a
    // wingman then stays for 10 seconds.
    for (int id = 0; id < kWingmen; ++id) {
      Record(id)->UnLockShip();
      Record(id)->SetCurrentLuck(luck);
      Record(id)->SetTimeLife(10);
      PellwickDataManager::SetRankMiniShip(id, rank);
    }
    Fly();
    // Fetched again on every call, because Fly loads the level anew and an earlier squad belongs
    // to the old one.
    squad = level->miniShipContainer;
  }
  Ref<BaseMiniShip> Collect(int id) {
    level->OnPlayerEatMiniShip(squad->SpawnIndexOf(id));
    return squad->miniShipsActive.back();
  }
  /// Until it has arrived and its skills have begun.
  Ref<BaseMiniShip> Bring(int id) {
    Ref wingman = Collect(id);
    // An EXPECT, because ASSERT needs a function that returns void; on failure the wingman is
    // still handed back and the test goes on.
    EXPECT_TRUE(RunUntil([&] { return wingman->stateMove == BaseMiniShip::StateMove::MoveFollow; }));
    Step(2);
    return wingman;
  }
  /// Across the way of every volley.
  std::vector<Ref<BaseEnemy>> Wall() {
    std::vector<Ref<BaseEnemy>> wall;
    for (float x : {-0.9f, 0.f, 0.9f}) wall.push_back(Target({x, 0.5f}, 1e6));
    return wall;
  }
  static float Harm(const std::vector<Ref<BaseEnemy>>& enemies) {
    float harm = 0;
    // Measured against MaxHP, so a test that lowers MaxHP gets an offset, even a negative one, and
    // may compare two readings but not rely on a single one.
    for (Ref enemy : enemies) harm += enemy->MaxHP - enemy->currentHP;
    return harm;
  }
  void ExpectNoBonus() {
    EXPECT_EQ(level->percentIncreeScore, 0);
    EXPECT_EQ(level->percentIncreeCoin, 0);
    EXPECT_EQ(Context::firerate, 1);
    EXPECT_NEAR(ship->bonnusDamage, 0, 1e-4);
    for (Ref wingman : squad->lstMiniShipObj) EXPECT_NEAR(wingman->currentDamage, wingman->data->CurrentDamage(), 1e-4);
  }

  Ref<MiniShipContainer> squad;
};

TEST_F(WingmenTest, EachVolleyStartsFromItsOwnFiguresWhereATemplateLeavesThemOut) {
  Ref node = Node::Create("Volleys");
  // The argument carries just the type, since a lambda's template parameter has to be deduced. The
  // skill is added to a bare node, so the figures read are the class's own.
  auto damage = [&]<class Skill>(std::type_identity<Skill>) {
    Ref skill = node->Add<Skill>();
    return std::pair{skill->baseDamage, skill->percentDPS};
  };
  using Figures = std::pair<float, float>;
  EXPECT_EQ(damage(std::type_identity<InfernoSkillMS>()), Figures(10, 150));
  EXPECT_EQ(damage(std::type_identity<ElectronPiercedSkillMS>()), Figures(15, 110));
  EXPECT_EQ(damage(std::type_identity<PlasmaWaves>()), Figures(40, 500));
  EXPECT_EQ(damage(std::type_identity<MassiveMissileSkillMS>()), Figures(3, 10));
  EXPECT_EQ(damage(std::type_identity<LightingBallSkillMS>()), Figures(3, 150));
  EXPECT_EQ(damage(std::type_identity<GoldWingSkillMS>()), Figures(15, 20));
  EXPECT_EQ(damage(std::type_identity<FallenKnightSkillMS>()), Figures(5, 15));
  auto rain = [&]<class Wave>(std::type_identity<Wave>) {
    Ref wave = node->Add<Wave>();
    return std::tuple{wave->numPosSpawn, wave->amountBullet, wave->timerShootEnd};
  };
  using Rain = std::tuple<int, int, float>;
  EXPECT_EQ(rain(std::type_identity<MassiveMissileWave>()), Rain(25, 50, 4));
  EXPECT_EQ(rain(std::type_identity<LightingBallWave>()), Rain(14, 7, 3.5f));
  EXPECT_EQ(rain(std::type_identity<WingWave>()), Rain(16, 21, 3.5f));
  EXPECT_EQ(node->Add<MiniShip7>()->ID, 1);
  EXPECT_EQ(node->Add<MiniShip4>()->rangerLaser, 5);
}

TEST_F(WingmenTest, EachFightsAtTheLowestAndHighestRankAndLeavesNothingBehind) {
  for (Rank rank : {Rank::D, Rank::S}) {
    FlyWith(rank, 50);
    for (int id = 0; id < kWingmen; ++id) {
      SCOPED_TRACE(Record(id)->itemName);
      std::vector wall = Wall();
      for (Ref enemy : wall) enemy->MaxHP = 1;  // of which the plasma wave takes a share
      Bring(id);
      // The two runs make 7.5 + 2.6 = 10.1 seconds, just past the lifetime of 10. The wingman must
      // still do harm in the second stretch and have left its side by the end of it.
      Run(7.5s);
      float afterSkills = Harm(wall);
      Run(2.6s);
      EXPECT_GT(Harm(wall), afterSkills);
      EXPECT_TRUE(player->isLeftEmpty);
      Run(10s);
      EXPECT_EQ(CountActive<BaseMiniShip>() + CountActive<BaseBulletNotTrel>() + CountActive<LaserDPS>(), 0);
      ExpectNoBonus();
      EnemiesContain::Instance->DespawnAll();
    }
  }
}

TEST_F(WingmenTest, AKnightChasesItsEnemyForItsTimeAndThenKeepsItsHeading) {
  Fly();
  Ref enemy = Target({-2, 3}, 1e6);
  Ref wave = Node::Create("Knights")->Add<FallenWave>();
  Ref knight = SimplePool::Spawn(Template::Load("templates/wingmen/shots/knight"), Vec3(0, -3, 0))->Get<FallenBullet>();
  knight->InitCustom(wave, 1, 1);
  // Lets one frame pass and takes the way covered in it, so each call also moves the flight on by
  // a frame.
  auto heading = [&] {
    Vec3 from = knight->Position();
    Step();
    Vec3 way = Normalized(knight->Position() - from);
    EXPECT_LT(glm::distance(-knight->body->Up(), way), 0.05f);  // it is drawn facing down
    return way;
  };
  EXPECT_LT(glm::distance(knight->body->Up(), Vec3(0, -1, 0)), 0.01f);  // rising, head first
  Run(0.5s);
  EXPECT_LT(heading().x, -0.2f);
  enemy->SetPosition(Vec2(2, 3));
  Run(0.1s);
  EXPECT_GT(heading().x, 0.2f);  // after it
  Run(0.5s);
  enemy->SetPosition(Vec2(-2, 3));
  Run(0.1s);
  EXPECT_GT(heading().x, 0.2f);  // its chase is over
}

TEST_F(WingmenTest, PickupsDropOncePerWingmanOverTheLevelOrWhenTheBossAsks) {
  FlyWith(Rank::D);
  level->totalEnemyInLevel = 44;
  level->numMiniShipDrop = 3;
  for (int levelOfRun = 1; levelOfRun <= 2; ++levelOfRun) {
    // Starts the count anew. The pickups of the first run are still there, so the total is 3 after
    // it and 6 after the second.
    squad->InitDropItemMS();
    for (int spawned = 1; spawned <= 44; ++spawned) {
      int before = CountActive<ItemGameInterface>();
      squad->EnemySpawnCheckDropItemMS();
      if (spawned % 4 != 0) EXPECT_EQ(CountActive<ItemGameInterface>(), before);
    }
    EXPECT_EQ(CountActive<ItemGameInterface>(), 3 * levelOfRun);
  }
  Ref pickup = Scene::FindAll<ItemGameInterface>().at(1);
  pickup->OnPlayerHit();
  EXPECT_EQ(squad->miniShipsActive.at(0)->data, squad->MS_User.at(pickup->Index2ChangeMS));

  level->isLevelBoss = true;
  squad->InitDropItemMS();
  int before = CountActive<ItemGameInterface>();
  for (int i = 0; i < 44; ++i) squad->EnemySpawnCheckDropItemMS();
  EXPECT_EQ(CountActive<ItemGameInterface>(), before);
  // On a boss level the spawn checks drop nothing. Five direct requests give three pickups, the
  // number set in numMiniShipDrop.
  for (int i = 0; i < 5; ++i) squad->SpawnItemMSLevelBoss();
  EXPECT_EQ(CountActive<ItemGameInterface>(), before + 3);
}

TEST_F(WingmenTest, AThirdReplacesTheOldestAndTheirTimeStandsStillWithoutTheShip) {
  FlyWith(Rank::D);
  Ref first = Bring(kEmber);
  Bring(kAegis);
  // Ember came first and Aegis second, so Volt takes over the left side from Ember and Midas then
  // the right from Aegis.
  EXPECT_EQ(Bring(kVolt)->sidePosPlayer, SidePosPlayer::Left);
  EXPECT_EQ(Bring(kMidas)->sidePosPlayer, SidePosPlayer::Right);
  player->OnPlayerDead();
  // Longer than a lifetime of 10 seconds, yet two wingmen must still be in the squad.
  Run(15s);
  EXPECT_FALSE(first->IsActive());
  EXPECT_EQ(squad->miniShipsActive.size(), 2u);
}

TEST_F(WingmenTest, BonusesAddUpAndOnlyWhatIsStillAppliedIsTakenBack) {
  FlyWith(Rank::S);
  Ref ember = Bring(kEmber);
  Ref midas = Bring(kMidas);
  // Ember gives 15 and Midas 10, so 10 remain once Ember has left.
  EXPECT_EQ(level->percentIncreeScore, 25);
  EXPECT_GT(ship->bonnusDamage, 0);
  ship->Upgrade(0, false, false);  // wipes the aura
  // With the aura already gone, Ember must not subtract it again on leaving, or bonnusDamage would
  // end below 0.
  ember->ActiveLeave();
  EXPECT_EQ(level->percentIncreeScore, 10);
  Collect(kRegina)->ActiveLeave();  // before it has arrived
  EXPECT_EQ(level->percentIncreeScore, 10);
  midas->ActiveLeave();
  ExpectNoBonus();

  Ref volt = Bring(kVolt);
  EXPECT_LT(Context::firerate, 1);
  volt->ActiveLeave();
  Bring(kAegis)->ActiveLeave();
  // The shield outlasts its wingman and is none of the bonuses that ExpectNoBonus looks at.
  EXPECT_TRUE(player->isActivingShield);
  ExpectNoBonus();
}

TEST_F(WingmenTest, TheSameWingmanOutTwiceGivesItsBonusOnceUntilBothHaveLeft) {
  FlyWith(Rank::S);
  Ref first = Bring(kEmber);
  Ref second = Bring(kEmber);
  EXPECT_EQ(level->percentIncreeScore, 15);
  first->ActiveLeave();
  EXPECT_EQ(level->percentIncreeScore, 15);
  second->ActiveLeave();
  ExpectNoBonus();
}

TEST_F(WingmenTest, ARageStartsOnEnoughDamageAndEndsOnTimeWithoutItsWingman) {
  FlyWith(Rank::S);
  Ref havoc = Bring(kHavoc);
  Ref enemy = Target({2, 4});
  // Damage adds up: 150 is too little, 300 in total starts the rage. The 300 dealt after Havoc has
  // left must not start another.
  enemy->TakeDamage(150, false);
  EXPECT_EQ(ship->bonnusDamage, 0);
  enemy->TakeDamage(150, false);
  EXPECT_GT(ship->bonnusDamage, 0);
  havoc->ActiveLeave();
  Run(5.1s);
  enemy->TakeDamage(300, false);
  ExpectNoBonus();
}

TEST_F(WingmenTest, ALockedSkillDoesNothingAndALaserOutlastsItsWingmanButNotTheShip) {
  FlyWith(Rank::D);
  Ref ember = Bring(kEmber);
  // At rank S Ember raises the score by 15; at rank D that skill is still locked.
  ExpectNoBonus();
  ember->ActiveLeave();
  Run(2s);
  EXPECT_EQ(CountActive<LaserDPS>(), 1);
  player->OnPlayerDead();
  Step();
  EXPECT_EQ(CountActive<LaserDPS>(), 0);
}

TEST_F(WingmenTest, LuckyShotsGildStunChainAndBurn) {
  FlyWith(Rank::C);
  Random::Seed(1);  // so that what the level drew before does not decide the drop
  auto shoot = [&](std::string name, Ref<BaseEnemy> enemy) {
    Ref bullet = Spawn("templates/wingmen/shots/" + name, enemy->Position())->Get<BaseBulletNotTrel>();
    bullet->damage = 1;
    return bullet;
  };
  Ref near = Target({1, 0}), far = Target({0, 4});
  Ref struck = SimplePool::Spawn(level->enemys.front());
  Step();
  struck->currentHP = 100;
  Ref spark = shoot("spark", struck)->Get<ChainLightingBullet>();
  // A chance of 100 makes the effect certain. The chain then does its 7 to near, while far is
  // beyond its reach.
  spark->percentChainLighting = 100;
  spark->damageLaser = 7;
  Run(1s);
  EXPECT_EQ(Harm({near}), 7);
  EXPECT_EQ(Harm({far}), 0);

  Ref stunner = shoot("stunner", near)->Get<MindBlowBullet>();
  stunner->percentMindBlow = 100;
  stunner->timeMindBlow = 3;
  Ref lava = shoot("lava", far)->Get<BulletLava>();
  lava->percentLava = 100;
  // The shot itself does 1 damage, so a harm above 2 after a second shows that the burning goes
  // on, at 0.2 seconds a tick.
  lava->tickRate = 0.2f;
  lava->timeLava = 3;
  Ref golden = shoot("golden", struck)->Get<GoldenBullet>();
  golden->percentGolden = 100;
  golden->valueGold = 9;
  Run(1s);
  EXPECT_FALSE(near->isCanMove);
  EXPECT_GT(Harm({far}), 2);
  // A damage of 1 cannot finish off struck, whose health was set to 100; it is the gilding that
  // kills it and puts 9 in the coin.
  EXPECT_FALSE(struck->IsActive());
  EXPECT_TRUE(struck->isSpawnEffectDead);
  Ref coin = Scene::FindAll<CoinController>().at(0);
  EXPECT_EQ(coin->coinReward, 9);
}

TEST_F(WingmenTest, WingsAndThePlasmaFieldStopBullets) {
  FlyWith(Rank::C);
  Spawn("templates/bullets/orb", {2, 2});
  Spawn("templates/wingmen/shots/wing", {2, 2})->Get<BulletWing>()->damage = 1;
  Step(2);
  EXPECT_EQ(CountActive<BaseBullet>() + CountActive<BulletWing>(), 0);
  Spawn("templates/bullets/orb", {0.8f, -3});
  Bring(kAegis);
  Run(0.5s);
  EXPECT_EQ(CountActive<BaseBullet>(), 0);
}

TEST_F(WingmenTest, APiercingBladeRestsAfterAHitWhicheverEnemyComesNext) {
  FlyWith(Rank::C);
  std::vector<Ref<BaseEnemy>> enemies;
  for (float x : {-2.f, 0.f, 2.f}) enemies.push_back(Target({x, 4}, 1e6));
  Ref blade = Spawn("templates/wingmen/shots/blade", {0, 1})->Get<KorvastrandBullet>();
  blade->timeCountDown = 0.2f;
  blade->GetNode()->SetActive(true);
  blade->Launch(0, 0);
  auto enter = [&](int i, Duration then) {
    enemies[i]->SetPosition({0, 1});
    Run(then);
  };
  // Enemy 0 is hurt and starts the rest of 0.2 seconds. Enemy 1 enters at 0.1 and is spared, and
  // staying until 0.3, past the rest, does not hurt it either. Enemy 2 enters at 0.3 and is hurt.
  enter(0, 0.1s);
  enter(1, 0.2s);  // still within the rest
  enter(2, 0.1s);
  std::vector<bool> hurt;
  for (Ref enemy : enemies) hurt.push_back(enemy->currentHP < enemy->MaxHP);
  EXPECT_EQ(hurt, (std::vector<bool>{true, false, true}));
}

TEST_F(WingmenTest, ThePartnersCopiesAreOnlyForShowAndUnknownIdsAreIgnored) {
  FlyWith(Rank::S);
  // No wingman has the id -1 or 99, and 6 comes twice; the setup has to cope with both.
  squad->InitClone(player, {-1, 0, 1, 2, 3, 4, 5, 6, 6, 99});
  squad->SpawnMiniShipClone(99, SidePosPlayer::Left);
  EXPECT_EQ(CountActive<BaseMiniShip>(), 0);
  std::vector wall = Wall();
  Spawn("templates/bullets/orb", {0.8f, -3});
  for (int id = 0; id < kWingmen; ++id) {
    SCOPED_TRACE(Record(id)->itemName);
    // Each copy takes the left side from the one before, so the count stays at 1. The orb lies
    // where the field of a real Aegis would stop it.
    squad->SpawnMiniShipClone(id, SidePosPlayer::Left);
    Run(5s);
    EXPECT_EQ(CountActive<BaseMiniShip>(), 1);
    EXPECT_EQ(Harm(wall), 0);
    EXPECT_EQ(CountActive<BaseBullet>(), 1);
    EXPECT_TRUE(player->isLeftEmpty && !player->isActivingShield);
    ExpectNoBonus();
  }
  squad->DespawnMiniShipClone(SidePosPlayer::Left);
  Run(3s);
  EXPECT_EQ(CountActive<BaseMiniShip>(), 0);
}

TEST_F(WingmenTest, NoSkillReachesIntoTheNextLevel) {
  FlyWith(Rank::S);
  Bring(kVolt);
  Bring(kRegina);
  // Volt and Regina are still out when the level is loaded again. Context::firerate is not held by
  // the level, so Volt's change would carry over if nothing set it back.
  FlyWith(Rank::S);
  ExpectNoBonus();
}

}  // namespace
