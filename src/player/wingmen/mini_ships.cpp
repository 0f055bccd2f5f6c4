/*
 * Fires the wingmen's volleys. A Fire method typically asks UseSkill whether this volley carries
 * the skill, then gives its wave the damage, and a luck of 0 for a plain shot. MiniShip2 instead
 * arms a skill held by the controller, and MiniShip6 rolls for a second volley beside its lasers.
 * The ShootHandle overrides aim or hold fire before the base class takes over.
 */
#include "player/wingmen/mini_ships.h"

#include "core/helpers/helper.h"
#include "player/wingmen/skills/base_skill_ms.h"

COMPONENT(MiniShip1, BaseMiniShip, normalAttack, percentTakeDamage, timeCoolDownLava);
COMPONENT(MiniShip2, BaseMiniShip);
COMPONENT(MiniShip3, BaseMiniShip, normalAttack, percentTakeDamage, timeCoolDownMindBlow, gunBarrel);
COMPONENT(MiniShip4, BaseMiniShip, normalAttack, percentTakeDamage, percentDameLaser, rangerLaser);
COMPONENT(MiniShip5, BaseMiniShip, normalAttack, CoinValue, timeCoolDownGolden);
COMPONENT(MiniShip6, BaseMiniShip, fallenController, fallenWave, speedBullet, totalTimeSpawn, timeFollowFallen,
          timeCoolDownGolden);
COMPONENT(MiniShip7, BaseMiniShip, normalAttack, percentTakeDamage);

using Skill = TypeSkillMiniShip;

void MiniShip1::Fire() {
  bool lava = UseSkill(Skill::Lava, timeCoolDownLava);
  normalAttack->Shoot(lava ? PercentOfDps(percentTakeDamage) : currentDamage, BulletSpeed(), lava ? Luck() : 0);
}

void MiniShip2::Validate(Validator& validator) const {
  BaseMiniShip::Validate(validator);
  validator.Require(bool(_trelShotCrl), "this wingman fires its _trelShotCrl");
}

void MiniShip2::Fire() {
  _trelShotCrl->Shoot();
  // Passing true starts the skill even if it is marked isSkillActiveSeflt. This only arms the
  // field: PlasmaField rolls in its own update and disarms itself after a cycle, so each volley
  // asks again.
  skillController->ActiveSkill(ID, Skill::PlasmaField, true);
}

void MiniShip3::ShootHandle() {
  constexpr float kTurnRate = 300;
  Ref target = targets.Target();
  // The barrel turns before the base call, so a volley fired there uses the new aim. Without a
  // target it swings towards a point straight above itself.
  Helper::LookAtToPosition(target ? target->Position() : gunBarrel->Position() + Vec3(0, 1, 0), gunBarrel, kTurnRate);
  BaseMiniShip::ShootHandle();
}

void MiniShip3::Fire() {
  bool stun = UseSkill(Skill::MindBlow, timeCoolDownMindBlow);
  normalAttack->Shoot(stun ? PercentOfDps(percentTakeDamage) : StoredDamage(), stun ? Luck() : 0, -gunBarrel->Up());
}

void MiniShip4::Fire() {
  bool chain = UseSkill(Skill::ChainLighting);
  // The laser's damage goes along with every volley, chain or not.
  normalAttack->Shoot(chain ? PercentOfDps(percentTakeDamage) : currentDamage, BulletSpeed(), chain ? Luck() : 0,
                      PercentOfDps(percentDameLaser));
}

void MiniShip5::Fire() {
  bool golden = UseSkill(Skill::GoldenHands, timeCoolDownGolden);
  // A golden shot differs in its luck alone; the damage stays the plain figure.
  normalAttack->Shoot(currentDamage, BulletSpeed(), golden ? Luck() : 0, CoinValue);
}

void MiniShip6::Init(SidePosPlayer side) {
  constexpr float kLaserTick = 0.5f;  // seconds
  BaseMiniShip::Init(side);
  // Shoot takes no damage in Fire, so the lasers get theirs here, at each arrival.
  fallenController->InitBulletInitCustom(StoredDamage(), kLaserTick);
}

void MiniShip6::Fire() {
  fallenController->Shoot();
  // The roll comes before UseSkill, so a lost roll doesn't reach the cooldown and the next volley
  // may roll again.
  if (!IsSkillReady(Skill::EndlessKnights) || !RollPercent(data->CurrentLuck())) return;
  UseSkill(Skill::EndlessKnights, timeCoolDownGolden);
  fallenWave->Shoot(currentDamage, speedBullet, totalTimeSpawn, timeFollowFallen);
}

void MiniShip7::Init(SidePosPlayer side) {
  BaseMiniShip::Init(side);
  if (isClone) normalAttack->korvaStrandBullet->damage = 0;
}

void MiniShip7::ShootHandle() {
  if (!normalAttack->isShooting()) BaseMiniShip::ShootHandle();
}

void MiniShip7::Fire() {
  bool blade = UseSkill(Skill::Korvastrand);
  normalAttack->Shoot(blade ? PercentOfDps(percentTakeDamage) : StoredDamage(), blade ? data->CurrentLuck() : 0);
}
