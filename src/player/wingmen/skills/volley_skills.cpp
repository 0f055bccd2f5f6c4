/*
 * Fires the skills that have a volley of their own. Apply works out the damage, reads the figures
 * for the wingman's rank where the skill has a table, and starts the wave. Beams also keep a
 * timer, and their update holds them back or puts them out while the ship is gone.
 */
#include "player/wingmen/skills/volley_skills.h"

#include "core/root/game_controller.h"
#include "core/root/root_parts.h"
#include "data/pellwick_data_manager.h"
#include "level/flow/gameplay_controller.h"
#include "player/ship/base_ship_container.h"
#include "player/wingmen/volleys/fallen_wave.h"
#include "player/wingmen/volleys/muzzle_waves.h"
#include "player/wingmen/volleys/pattern_waves.h"
#include "player/wingmen/volleys/rain_waves.h"

COMPONENT(VolleySkillMS, SkillMSActiveInPlayer, baseDamage, percentDPS);
COMPONENT(BeamSkillMS, VolleySkillMS, tickRate);
COMPONENT(InfernoSkillMS, BeamSkillMS, passiveLaser, arrTimeLifeLaser);
COMPONENT(ElectronPiercedSkillMS, BeamSkillMS, passiveElectronPierced, timeLifeElectronPierced);
COMPONENT(PlasmaWaves, VolleySkillMS, plasmaWave, speedBullet, arrPercentDame);
COMPONENT(RainSkillMS, VolleySkillMS, arrNumBullet);
COMPONENT(MassiveMissileSkillMS, RainSkillMS);
COMPONENT(LightingBallSkillMS, RainSkillMS);
COMPONENT(GoldWingSkillMS, RainSkillMS);
COMPONENT(FallenKnightSkillMS, VolleySkillMS, fallenWave, speedBullet, totalTimeSpawn, timeFollowFallen, arrNumBullet);

size_t VolleySkillMS::RankIndex() const {
  return static_cast<size_t>(PellwickDataManager::GetRankMiniShip(wingman->ID));
}

void VolleySkillMS::RequireRanks(Validator& validator, size_t entries) {
  // Ranks serve as indices from 0, so the table needs one entry more than the value of Rank::S.
  validator.Require(entries == static_cast<size_t>(Rank::S) + 1, "its table has an entry for each rank, D to S");
}

void BeamSkillMS::OnUpdate() {
  // The timer keeps this check going after the wingman has left, so a beam still burning goes out
  // if the ship is lost.
  if (!isActive && !timer.IsRunning()) return;
  bool isShipGone = wingman->followed->Position().y <= Root().botLeftScreen.y ||
                    (!wingman->isClone && GameplayController::Instance->isPlayerDead);
  // Skipping the base update delays Apply until the ship is on screen. A beam put out midway isn't
  // lit again on return, since the skill still counts as applied.
  isShipGone ? Beam()->StopShoot() : VolleySkillMS::OnUpdate();
}

void BeamSkillMS::Apply() {
  Beam()->InitCustom(Damage(), tickRate);
  Beam()->Shot();
  // The old countdown is stopped so that it can't end the new beam early.
  timer.Stop();
  timer = After(Seconds(LifeTime()), {this, &BeamSkillMS::GoOut});
}

void BeamSkillMS::GoOut() {
  Beam()->StopShoot();
  StopSkillMoreAction();
}

// Defined here because the header only forward-declares the wave, and the conversion to BeamWave
// needs its full type.
Ref<BeamWave> InfernoSkillMS::Beam() const { return passiveLaser; }

Ref<BeamWave> ElectronPiercedSkillMS::Beam() const { return passiveElectronPierced; }

void PlasmaWaves::Apply() {
  // Damage() is 0 for a copy, but the baseDamage added below would still count, so copies are
  // handled apart.
  if (wingman->isClone) return plasmaWave->Shoot(0, speedBullet, 0);
  // Damage() already contains baseDamage. With 40, 500 percent and 20 damage a second, this passes
  // 40 + 140 = 180.
  plasmaWave->Shoot(baseDamage + Damage(), speedBullet, AtRank(arrPercentDame));
}

void RainSkillMS::Validate(Validator& validator) const {
  RequireRanks(validator, arrNumBullet.size());
  validator.Require(bool(Get<RainWave>()), "it needs a rain on its node");
}

void RainSkillMS::Apply() {
  Ref rain = Get<RainWave>();
  rain->amountBullet = AtRank(arrNumBullet);
  rain->Shoot(Damage());
}

void FallenKnightSkillMS::Validate(Validator& validator) const {
  RequireRanks(validator, arrNumBullet.size());
  for (int knights : arrNumBullet) validator.Require(knights <= FallenWave::kLaunchPoints, "at most 30 knights");
}

void FallenKnightSkillMS::Apply() {
  // The count is set first because Shoot doesn't take it as an argument.
  fallenWave->numFallen = AtRank(arrNumBullet);
  fallenWave->Shoot(Damage(), speedBullet, totalTimeSpawn, timeFollowFallen);
}
