/*
 * Checks what the player sees and hears around the fight: score, boss bar, warnings, wave signs,
 * music, backdrops, the tracking camera and the level test scene. The Hud tests play a level
 * without waves and feed it messages or direct calls, so nothing else disturbs the readings. The
 * Backdrop tests spawn single templates with no level at all, and the TestScene ones load a scene
 * of their own. Most checks sample a timed effect just before and just after it should change.
 */
#include "core/audio/music_manager.h"
#include "core/root/context.h"
#include "data/level_database.h"
#include "level/backdrop/background_container.h"
#include "level/backdrop/cameras.h"
#include "level/backdrop/scenery.h"
#include "level/flow/in_level.h"
#include "level/flow/level_test_controller.h"
#include "level/hud/boss_bar.h"
#include "level/hud/warning_panel.h"
#include "rewards/vip/vip_controller.h"

namespace {

using Hud = InLevel;
using Backdrop = EngineTest;
using TestScene = EngineTest;

TEST_F(Hud, KillsScoreWithBothBonusesAndGiftsDoNot) {
  VipController::PercentScoreEnemy.Set(10);
  PlayEmptySky();
  level->percentIncreeScore = 50;
  // The bonuses multiply instead of adding up: 1005 with 10 and then 50 percent comes to about
  // 1,659, where a joint 60 percent would give 1,608. The second message, with ID -100, adds
  // nothing to the score.
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.ID = 1, .score = 1005});
  GameUtils::RaiseMessage(GameEvent::OnAEnemyDead{.ID = -100, .score = 500});
  Run(0.5s);
  EXPECT_EQ(view->UI_text_score->text, "1,659");
}

TEST_F(Hud, TheBossBarDropsAtOnceAndItsChunkDrainsAfter) {
  PlayEmptySky();
  Ref bar = level->gameScene->Panel_BossInfor;
  EXPECT_FALSE(bar->IsActive());
  GameUtils::RaiseMessage(GameEvent::BossHPChange{1});
  GameUtils::RaiseMessage(GameEvent::BossHPChange{0.5f});
  Run(0.2s);
  EXPECT_EQ(bar->Image_BossHP->size.x, bar->fullWidth / 2);
  // The bar itself is at half at once, while the chunk behind it is about midway from full to half
  // after 0.2 seconds, hence three quarters with some slack.
  EXPECT_NEAR(bar->drain->size.x, bar->fullWidth * 0.75f, 15);
  GameUtils::RaiseMessage(GameEvent::BossHPChange{0});
  EXPECT_FALSE(bar->IsActive());
}

TEST_F(Hud, TheWarningLastsAsLongAsItSaysEvenWhenPlayedAgain) {
  PlayEmptySky();
  Ref warning = level->gameScene->warningPanel;
  warning->PlayWarning();
  Run(2s);
  // Playing it again restarts the full six seconds. The first run alone would have ended four
  // seconds from here, yet the panel must still be up at 5.9 and gone by 6.3.
  EXPECT_EQ(warning->PlayWarning(), 6);
  Run(5.9s);
  EXPECT_TRUE(warning->IsActive());
  Run(0.4s);
  EXPECT_FALSE(warning->IsActive());
}

TEST_F(Hud, WavesFromBelowAreAnnouncedOnTheEdgeThatTheyEnterBy) {
  PlayEmptySky();
  struct Case {
    Vec2 entry;
    std::optional<Vec2> sign;
    float angle;
    Vec2 art;
  };
  // The view's sides lie at 2.8125 either way and its bottom at -5, and the picture sits 0.4
  // inside the edge. In the third row the sign itself stays at -6, below the view, so its picture
  // is lifted to -4.6. The last entry, at height 0, gets no sign.
  const Case cases[] = {{{1, -6}, Vec2(1, -5), 90, {1, -4.6f}},
                        {{-4, -2}, Vec2(-2.8125f, -2), 0, {-2.4125f, -2}},
                        {{4, -6}, Vec2(2.8125f, -6), 0, {2.4125f, -4.6f}},
                        {{4, 0}, std::nullopt, 0, {}}};
  for (const auto& [entry, expected, angle, art] : cases) {
    level->OnWaveSpawnEvent(entry);
    Ref picture = Scene::FindNamed("Sign");
    ASSERT_EQ(bool(picture), expected.has_value());
    if (!picture) continue;
    EXPECT_THAT(picture->Parent()->Position(), IsNear(*expected));
    EXPECT_NEAR(picture->Parent()->Angle(), angle, 0.01);
    EXPECT_THAT(picture->Position(), IsNear(art)) << "the picture stays whole on screen";
    EXPECT_NEAR(DeltaAngle(0, picture->Angle()), 0, 0.01) << "and upright";
    // Each sign has to be gone before the next case, since the search goes by name and the last
    // case expects to find none.
    Run(2s);
  }
}

TEST_F(Hud, EachGroupOfZonesAndItsBossHaveTracksOfTheirOwn) {
  // Indexes 29, 59, 89 and 119 each close a group of thirty levels and play a boss track; the
  // other mission indexes play the track of their group.
  const std::vector<std::tuple<GameMode, int, std::string>> cases = {
      {GameMode::MISSION, 0, "level"},        {GameMode::MISSION, 29, "boss"},
      {GameMode::MISSION, 30, "level_drift"}, {GameMode::MISSION, 59, "boss_coil"},
      {GameMode::MISSION, 70, "level_ember"}, {GameMode::MISSION, 89, "boss_forge"},
      {GameMode::MISSION, 119, "boss_light"}, {GameMode::MISSION, 114, "level_reach"},
      {GameMode::ENDLESS, 0, "boss"},  // an endless run starts before it has a level
  };
  for (const auto& [mode, index, track] : cases) {
    SCOPED_TRACE(index);
    PlayEmptySky(mode, index);
    Ref<AudioClip> playing = MusicManager::Instance()->musicSource->clip;
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->Name(), track);
    Leave();
  }
}

TEST_F(Backdrop, ShowsEachOfNinePicturesAndNeverScrollsOutOfView) {
  Ref backdrop = Spawn("templates/level/backdrop")->Get<BackgroundContainer>();
  for (int index = 0; index < 9; ++index) {
    backdrop->ActiveOneBackground(index);
    EXPECT_EQ(backdrop->sBG->sprite->Name(), fmt::format("bg{}", index));
    EXPECT_EQ(backdrop->planet->sprite->Name(), fmt::format("planet{}", index));
  }
  // An index outside the nine pictures still shows one: -1 gives the last, and 9 must not stay on
  // it.
  backdrop->ActiveOneBackground(-1);
  EXPECT_EQ(backdrop->sBG->sprite->Name(), "bg8");
  backdrop->ActiveOneBackground(9);
  EXPECT_NE(backdrop->sBG->sprite->Name(), "bg8");

  for (int second = 0; second < 120; ++second) {
    Run(1s);
    // Clipping the picture's bounds to the view gives back the whole view only if the picture
    // covers all of it.
    ASSERT_EQ(backdrop->sBG->WorldBounds().Within(Camera::View()), Camera::View());
  }
  std::vector rocks = Scene::FindAll<DecorMove>();
  Step();
  EXPECT_GE(std::ranges::count_if(rocks, [](Ref<DecorMove> rock) { return rock->_renderer->IsVisible(); }), 5);
}

TEST_F(Backdrop, NoTwoZonesOfTheCampaignLookAlike) {
  Ref backdrop = Spawn("templates/level/backdrop")->Get<BackgroundContainer>();
  std::set<std::tuple<std::string, float, float, float>> looks;
  int zones = 0;
  for (const Level& level : Content::Load<LevelDatabase>("data/level_database")->listLevel) {
    // The first level of a zone stands for the whole zone.
    if (!level.LevelName.ends_with("-1")) continue;
    ++zones;
    backdrop->ActiveOneBackground(level.backgroundID);
    backdrop->TintForZone(level.zoneIndex);
    Color tint = backdrop->sBG->color;
    // Two zones with the same picture and the same tint would collapse into one entry, so the
    // set's size has to match the number of zones.
    looks.emplace(backdrop->sBG->sprite->Name(), tint.r, tint.g, tint.b);
  }
  EXPECT_EQ(zones, 20);
  EXPECT_EQ(looks.size(), 20u);
}

TEST_F(Backdrop, ALandBringsItsOwnDecorations) {
  Content::Define("resources/tundra", R"({"class": "LandData", "decorPrefab": "icicles"})");
  Content::Define("resources/icicles", R"({"name": "Icicles"})");
  // The land is chosen before the backdrop is spawned, which then brings in the decorations.
  Context::CurrentLand = "tundra";
  Spawn("templates/level/backdrop");
  Step();
  EXPECT_TRUE(Scene::FindNamed("Decorations/Icicles"));
}

// From the twentieth of December to the sixth of January the sky holds bursts of colour, each resting five seconds
// after it fades.
TEST_F(Backdrop, TheHolidayPropsShowOnlyInTheirSeason) {
  // The late hours check that whole days count: 23:00 on the nineteenth is still too early, while
  // 23:00 on the sixth is still in season.
  const std::pair<DateTime, bool> days[] = {{DateTime(2031, 12, 19, 23), false},
                                            {DateTime(2031, 12, 20), true},
                                            {DateTime(2032, 1, 6, 23), true},
                                            {DateTime(2032, 1, 7), false},
                                            {DateTime(2031, 7, 1), false}};
  for (auto [day, shown] : days) {
    SCOPED_TRACE(day.ToString());
    Clock::Simulate(day);
    Ref backdrop = Spawn("templates/level/backdrop");
    Ref burst = backdrop->Find("Festive/Burst1")->Get<SpriteRenderer>();
    Run(0.5s);
    EXPECT_EQ(burst->IsActive() && burst->IsEnabled(), shown);
    // The burst is lit at 0.5 seconds, gone at 1.5, still gone at 5.7 and lit again at 6.2.
    if (shown) {
      Run(1s);
      EXPECT_FALSE(burst->IsEnabled());
      Run(4.2s);
      EXPECT_FALSE(burst->IsEnabled());
      Run(0.5s);
      EXPECT_TRUE(burst->IsEnabled());
    }
    backdrop->Destroy();
  }
}

TEST_F(Backdrop, TheTrackingCameraWaitsForItsTargetToStrayAndKeepsToItsBounds) {
  Ref target = Make(R"({"tag": "Player"})");
  Ref camera = Spawn("templates/backdrop/tracking_camera");
  Step();
  // Half a unit is too small a stray to move the camera.
  target->SetPosition(Vec2(0.5f, 0));
  Run(0.1s);
  EXPECT_EQ(camera->Position().x, 0.f);
  target->SetPosition(Vec2(3, 0));
  Run(2s);
  // The target is three units away, but the camera stops at its bound, so an exact comparison
  // holds.
  EXPECT_EQ(camera->Position().x, 0.25f);
}

TEST_F(TestScene, APlacedLevelSaysWhichOneToPlay) {
  Content::Define("scenes/Trial", R"({"extends": "scenes/LevelTest", "children": {
      "Level_3": {"extends": "resources/Ostrel/Levels_Test/Level_1-3"}}})");
  Scene::Load("Trial");
  Run(5s);
  // Level_1-3 is the third level, and the index counts from zero. The placed object says which
  // level to play and is gone once it has been read.
  EXPECT_EQ(GameplayController::Instance->levelIndex, 2);
  EXPECT_FALSE(Scene::FindNamed("Level_3"));
  EXPECT_THAT(GameplayController::Instance->view->debugDamage->text, testing::HasSubstr("Num Lane: 1"));
}

TEST_F(TestScene, TimesTheKillOfItsTarget) {
  Template::Load("scenes/LevelTest")->GetInChildren<LevelTestController>(Among::All)->isTestDPS = true;
  Scene::Load("LevelTest");
  Step();
  // The long shield keeps the ship alive while the kill is timed, which may take up to 400
  // seconds.
  GameplayController::Instance->playerContainer->ActiveShield(1000, false, false);
  EXPECT_TRUE(RunUntil(
      [] { return LevelTestController::Instance->txtDebugTime->text.find("DPS") != std::string::npos; }, 400s));
  Tap("Reload");
  Run(1s);
  // Reloading the scene must not leave a second root controller beside the first.
  EXPECT_EQ(CountActive<GameController>(), 1);
}

}  // namespace
