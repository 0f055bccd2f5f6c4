/*
 * Fires guns and loose bullets in a firing range and checks when volleys leave, which way they
 * head and where bullets end. The gun tests build a gun from a JSON fragment, start it, let
 * simulated time pass and then count or measure what is on the field. Bullets are pooled, so loops
 * clear the field before the next round. Headings are in degrees, with 90 to the left and 180
 * straight down.
 */
#include "enemies/bullets/base_bullet_custom.h"
#include "enemies/guns/random_pos_custom_shoot.h"
#include "firing_range.h"
#include "level/bullets/base_bullet.h"
#include "level/bullets/bullet_container.h"
#include "level/patterns/trel_base_shot.h"

using testing::ElementsAre;

class GunTest : public FiringRange {
 protected:
  // The fields are pasted in after the prefabBullet entry, so they must be JSON members without
  // outer braces. The doubled braces are how fmt writes a single one.
  template <class T = FanGun>
  Ref<T> Gun(std::string_view type, std::string_view fields) {
    return Make(fmt::format(R"({{"{}": {{"prefabBullet": "templates/bullets/gun_orb", {}}}}})", type, fields))
        ->Get<T>();
  }
  Ref<CustomShootBullet> Usual(std::string_view fields) { return Gun<CustomShootBullet>("CustomShootBullet", fields); }
};

TEST_F(GunTest, AVolleyIsSplitIntoWavesAndEachIsReported) {
  struct Case {
    const char* fields;
    std::vector<size_t> firedAtReports;
  };
  // The figures are running totals, because each report counts the whole field. Ten bullets leave
  // as 3, 3 and 4, the last wave taking the remainder; two bullets make only two waves, so none is
  // empty; a wave number of 0 gives waves of one.
  const Case cases[] = {{R"("bulletNumber": 10)", {3, 6, 10}},
                        {R"("bulletNumber": 2)", {1, 2}},
                        {R"("bulletNumber": 3, "waveNumber": 0, "bulletDelay": 0.1)", {1, 2, 3}}};
  for (const Case& c : cases) {
    Ref gun = Usual(c.fields);
    std::vector<size_t> fired;
    gun->OnGunShoot = {gun, [&] { fired.push_back(Bullets().size()); }};
    gun->ShootOnce();
    Run(1.5s);
    EXPECT_EQ(fired, c.firedAtReports) << c.fields;
    EXPECT_FALSE(gun->isShooting);
    ClearField();
  }
}

TEST_F(GunTest, AFanIsCentredOnItsAim) {
  Ref gun = Usual(R"("bulletNumber": 2, "waveNumber": 1, "wideAngle": 60, "useTransformDirection": true)");
  gun->SetAngle(90);
  gun->ShootOnce();
  Step(2);
  // Each bullet sits in the middle of its share of the fan: 60 degrees for two makes shares of 30,
  // so they stand 15 to either side of 90. Below, three shares of 20 lie round 225, the bearing of
  // the target at (2, -2).
  EXPECT_THAT(Headings(), ElementsAre(105, 75));

  ClearField();
  gun->tartget = PlaceDummy({2, -2})->GetNode();
  gun->waveAiming = true;
  gun->bulletNumber = 3;
  gun->ShootOnce();
  Step(2);
  EXPECT_THAT(Headings(), ElementsAre(205, 245, 225));
}

TEST_F(GunTest, StoppingAndStartingNeverDoublesOrJamsAGun) {
  Ref gun = Usual(R"("bulletNumber": 1, "delayPerShoot": 0.5)");
  gun->Shoot();
  gun->StopShoot();
  gun->Shoot();
  gun->StopShootImmediately();  // not for fan guns
  Run(0.8s);
  // At one shot per half second, 0.8 s holds two. A firing loop left over from the first Shoot
  // would add more.
  EXPECT_EQ(Bullets().size(), 2);

  ClearField();
  gun->SetActive(false);
  gun->SetActive(true);
  gun->Shoot();
  Run(0.2s);
  EXPECT_EQ(Bullets().size(), 1);
}

TEST_F(GunTest, ThePlainGunsKeepTheirOwnPace) {
  const std::tuple<const char*, const char*, size_t> cases[] = {
      {"CustomShootBulletA", R"("delayPerShoot": 3, "timeToStartShoot": 0.5)", 2},  // at 1 and 1.7 s
      {"RocketRandomCustomShoot", R"("minRate": 0.7, "maxRate": 0.7)", 3}};         // at 0, 0.9 and 1.8 s
  for (auto [type, fields, volleys] : cases) {
    Ref gun = Gun(type, fmt::format(R"("bulletNumber": 1, {})", fields));
    gun->Shoot();
    Run(2s);
    EXPECT_EQ(Bullets().size(), volleys) << type;
    gun->StopShoot();
    ClearField();
  }
}

TEST_F(GunTest, AReusedBulletDoesNotKeepAnotherGunsSpeed) {
  Usual(R"("bulletSpeedStart": 9)")->ManualShoot({0, 0}, {1, 0});
  Ref bullet = Bullets().at(0)->Get<BaseBulletCustom>();
  EXPECT_THAT(bullet->m_rigidbody()->velocity, IsNear(Vec2(9, 0)));
  BulletContainer::Instance->DespawnAll();
  Usual(R"("bulletSpeedStart": 1)")->ManualShoot({0, 0}, {1, 0});
  // This is still the first gun's bullet, read through the old reference, so the check depends on
  // the pool handing the same object out again.
  EXPECT_THAT(bullet->m_rigidbody()->velocity, IsNear(Vec2(2.6f, 0)));
}

TEST_F(GunTest, RainUsesEveryBandButNeverOneTwiceRunning) {
  Ref gun = Gun<RandomPosCustomShoot>("RandomPosCustomShoot",
                                      R"("randomType": "RandomDevideX", "rangeRandomPosX": [1, 4], "devideX": 3)");
  std::vector<int> bands(40);
  // Three bands across 1 to 4 are one unit wide, so cutting off the fraction of x gives the band's
  // number.
  std::ranges::generate(bands, [&] { return static_cast<int>(gun->SpawnPos().x); });
  EXPECT_EQ(std::ranges::adjacent_find(bands), bands.end());
  EXPECT_THAT(std::set(bands.begin(), bands.end()), ElementsAre(1, 2, 3));
}

using BulletTest = FiringRange;

TEST_F(BulletTest, BothKindsHurtOnceAndAreSpentByAShield) {
  for (const char* path : {"templates/bullets/orb", "templates/bullets/gun_orb"}) {
    for (std::string tag : {"", "Shield"}) {
      Ref dummy = PlaceDummy({0, 0}, tag);
      BulletContainer::Spawn(Template::Load(path), Vec3(0));
      Step(3);
      EXPECT_EQ(dummy->damage, tag.empty() ? 10 : 0) << path;
      EXPECT_TRUE(Bullets().empty()) << path;
      dummy->SetActive(false);
    }
  }
}

TEST_F(BulletTest, EachKindEndsAtItsOwnDistanceFromTheScreen) {
  Spawn("templates/level/dead_zone");
  Ref aimed = BulletContainer::Spawn(Template::Load("templates/bullets/aimed_orb"), {0, -4, 0});
  aimed->Get<BaseBullet>()->Ini({0, -1, 0}, nullptr);
  Ref launched = BulletContainer::Spawn(Template::Load("templates/bullets/gun_orb"), {0, -4, 0});
  launched->Get<BaseBulletCustom>()->Shoot({0, -1, 0});
  Content::Define("templates/test_bullet",
                  R"({"extends": "templates/bullets/bullet", "TrelBullet": {"isBulletOverride": true}})");
  // A pattern's bullet needs no BaseBullet.
  Ref pattern = Spawn("templates/patterns/stream", {0, -4})->Get<TrelBaseShot>();
  pattern->_BulletPrefab = Template::Load("templates/test_bullet");
  pattern->_BulletNum = 1;
  pattern->Shot();
  Ref bare = Bullets().at(2);

  Run(2s);
  // The references outlive the despawn, and a bullet in the pool keeps the position where it
  // ended, from which the distances below are read.
  EXPECT_TRUE(Bullets().empty());
  EXPECT_NEAR(aimed->Position().y, -5.25f, 0.1f);
  EXPECT_NEAR(launched->Position().y, -6.5f, 0.1f);
  EXPECT_NEAR(bare->Position().y, -7, 0.1f);
}
