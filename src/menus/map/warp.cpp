/*
 * Draws a level's node from the player's progress and opens the pre-level box when it is tapped.
 * `InitWarpLevel` fixes the level and the mode that the other methods work from. Looking open and
 * being tappable are separate tests: a tap needs only a reached level, and `Obstacle` then
 * explains what still stands in the way. The answer comes halfway through the pop, and the box
 * opens at its end.
 */
#include "menus/map/warp.h"

#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/text/localization.h"
#include "data/data_contants.h"
#include "data/level_database.h"
#include "data/level_rewards.h"
#include "data/pellwick_data_manager.h"
#include "data/user_profile.h"
#include "menus/map/choose_level_scene.h"
#include "menus/map/pre_level/select_item_box.h"

COMPONENT(Warp, Component, levelText, mainImage, lockSprite, currentSprite, unlockedSprite, lockIcon, shipIcon,
          starsContent, stars, levelDatabase, timeScale);
OPERATIONS(Warp, OnClickWarp);
COMPONENT(ChangeBossUISprite, Component, modeGame, level, mainImage);

namespace {

constexpr int kZone = PellwickDataManager::NUM_LEVEL_IN_ZONE;

const InfoModeBoss& BossLevel(int level) { return Tables().dataLevelModeBoss->listLevelBoss.at(level); }

}  // namespace

int Warp::Unlocked(bool isBossMode) {
  Ref profile = OnRoot<UserProfile>::Instance();
  // Campaign progress is read for the difficulty in `HardValue`, so the result changes with it.
  return isBossMode ? profile->GetLevelUnlockedModeBoss() : profile->GetLevelUnlocked(PellwickDataManager::HardValue);
}

bool Warp::LooksOpen(int level, bool isBossMode) {
  // A boss level that asks for campaign level 20 looks locked while the campaign is at 15, even if
  // boss mode has reached it, and opens at 20.
  return level <= Unlocked(isBossMode) && (!isBossMode || Unlocked(false) >= BossLevel(level).levelReq);
}

void Warp::InitWarpLevel(int level, bool isBossMode) {
  level_ = level;
  isBossMode_ = isBossMode;
  int unlocked = Unlocked(isBossMode);
  bool looksLocked = !LooksOpen(level, isBossMode);
  // With 5 as the highest open level, 4 is passed, 5 is current and 6 is locked.
  mainImage->sprite = looksLocked ? lockSprite : level == unlocked ? currentSprite : unlockedSprite;
  lockIcon->SetActive(looksLocked);
  levelText->text = std::to_string(level + 1);
  if (looksLocked) levelText->color = {0.72f, 0.77f, 0.9f, 1};

  if (starsContent) starsContent->SetActive(level < unlocked);
  // The stored value is one more than the stars to light: 3 lights the first two, while 1 or 0
  // lights none.
  int cleared = static_cast<int>(Wallet().GetModeUnlock(level)) - 1;
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < cleared);

  // Nodes with a ship icon go on to read the boss table whatever their mode, so only a boss node's
  // template may have one.
  if (!shipIcon) return;
  Ref ship = Tables().dataShips->FindShip(static_cast<int>(GameController::GetTypeShip(BossLevel(level).ssReq)));
  shipIcon->sprite = ship->itemSprite;
  if (looksLocked) shipIcon->color = {0.2f, 0.23f, 0.36f, 1};
}

std::string Warp::LevelName() const {
  if (isBossMode_) return BossLevel(level_).bossName;
  int number = level_ + 1;
  // If a zone had 10 levels, index 9 would be number 10 and be named as boss 1, and index 10 would
  // be plain "11".
  return number % kZone ? std::to_string(number) : Localization::Format("s_Boss_Uper", number / kZone);
}

const std::vector<Ref<Sprite>>& Warp::Enemies() const {
  // Static because a reference is returned; a local list would be gone by the time the caller read
  // it.
  static const std::vector<Ref<Sprite>> kNone;
  const auto& levels = levelDatabase->listLevel;
  return isBossMode_ || level_ >= std::ssize(levels) ? kNone : levels[level_].enemies;
}

std::string Warp::Obstacle() const {
  if (isBossMode_ && Unlocked(false) < BossLevel(level_).levelReq)
    return Localization::Format("s_RequestLevelBossMode", BossLevel(level_).levelReq);
  // A boss level exists if its template loads, a campaign level if the database is long enough to
  // hold it.
  bool exists = isBossMode_ ? bool(Template::LoadResource(BossModeLevelPath(level_)))
                            : level_ < std::ssize(levelDatabase->listLevel);
  return exists ? "" : Localization::Get("s_LevelNotCharted");
}

void Warp::OnClickWarp() {
  // Tests `Unlocked` and not `LooksOpen`, so that a boss level waiting for the campaign still
  // reacts and tells the player why.
  if (level_ > Unlocked(isBossMode_)) return;
  GameUtils::currentLevel = level_;
  GameUtils::currentLevelName = LevelName();
  SetActive(true);  // the map may open one that is far off the screen
  Start(ScaleMainImage());
}

// One step a frame, from the frame of the tap: each half ends on its scale exactly, and the box opens in the frame
// that the second half ends.
Routine Warp::ScaleMainImage() {
  KillTweens(GetNode());
  std::string obstacle;
  for (auto [from, to] : {std::pair{kRestScale, kPopScale}, {kPopScale, kRestScale}}) {
    if (to == kRestScale) {
      // The first half ended in this frame, so the way back waits for the next one. The notice
      // therefore appears just after the node was at its largest.
      co_await NextFrame();
      obstacle = Obstacle();
      if (!obstacle.empty()) ChooseLevelController::instance->Notify(obstacle);
    }
    for (float time = 0;;) {
      time += Time::Delta();
      // The clamp makes the last step land on `to`: with frames of 0.05 s and halves of 0.125 s,
      // the scale goes 0.81, 0.87, 0.9 and not beyond.
      float scale = glm::mix(from, to, std::min(time / timeScale, 1.f));
      SetLocalScale({scale, scale, LocalScale().z});
      if (time >= timeScale) break;
      co_await NextFrame();
    }
  }
  if (obstacle.empty()) SelectItemBox::Setup(LevelName(), level_);
}

void ChangeBossUISprite::OnEnable() {
  // Read only on enabling, so `level` and `modeGame` must be set by then, and progress made later
  // does not show until the portrait is enabled again.
  if (!Warp::LooksOpen(level, modeGame == GameMode::BOSS_MODE)) mainImage->color = {0.02f, 0.02f, 0.07f, 1};
}
