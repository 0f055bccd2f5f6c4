/*
 * Fires a group of patterns in a loop of volleys, and can hold the boss still around each one. The
 * settings in use are a copy that an attack may replace; a second copy, taken at creation, is
 * there to go back to. `_Shooting` keeps a second loop from starting beside the first, and is
 * cleared only by a stop.
 */
#include "bosses/framework/guns/boss_shot_controller.h"

#include "bosses/framework/base_boss_controller.h"
#include "level/patterns/trel_base_shot.h"

FIELDS(BossShotConfig, timeBetweenShot, _StartOnAwakeDelay, overrideSpeed, shotSpeed, overrideBulletNum, bulletNum,
       overrideBulletDelay, bulletDelay);
COMPONENT(BossShotController, Component, _baseShot, _baseShotMore, _shotConfig, bossController, stopBossBeforeShot,
          stopBossTimeA, stopBossTimeB);

void BossShotController::Validate(Validator& validator) const {
  validator.Require(_baseShot || Get<TrelBaseShot>(), "a pattern gun needs a _baseShot, or a pattern on its node");
}

void BossShotController::OnCreate() {
  if (!_baseShot) _baseShot = Get<TrelBaseShot>();
  _shotConfigCache = _shotConfig;
  if (!_baseShot) return;
  // All overrides are on in this copy so that going back really rewrites the pattern. If its speed
  // is 5 and an attack made it 8, the next attack without a config writes 5 again.
  _shotConfigCache.overrideSpeed = _shotConfigCache.overrideBulletNum = _shotConfigCache.overrideBulletDelay = true;
  _shotConfigCache.shotSpeed = _baseShot->_BulletSpeed;
  _shotConfigCache.bulletNum = _baseShot->_BulletNum;
  _shotConfigCache.bulletDelay = _baseShot->_BulletDelay;
}

void BossShotController::OnDestroy() {
  // A stop lets a begun volley go on in its pattern, so the patterns are stopped here as well.
  for (Ref pattern : Patterns()) pattern->StopRoutines();
}

std::vector<Ref<TrelBaseShot>> BossShotController::Patterns() const {
  std::vector patterns = _baseShotMore;
  patterns.insert(patterns.begin(), _baseShot);
  std::erase(patterns, nullptr);
  return patterns;
}

void BossShotController::SetConfig(const std::optional<BossShotConfig>& config) {
  _shotConfig = config.value_or(_shotConfigCache);
}

void BossShotController::ApplyOverrides() const {
  if (_shotConfig.overrideSpeed) _baseShot->_BulletSpeed = _shotConfig.shotSpeed;
  if (_shotConfig.overrideBulletNum) _baseShot->_BulletNum = _shotConfig.bulletNum;
  if (_shotConfig.overrideBulletDelay) _baseShot->_BulletDelay = _shotConfig.bulletDelay;
}

Routine BossShotController::Init() {
  co_await Seconds(1);
  if (_shotConfig._StartOnAwakeDelay > 0) co_await Seconds(_shotConfig._StartOnAwakeDelay);
  StartShotRoutine();
}

Routine BossShotController::ShootVolleys() {
  // The empty check comes first, so a gun without patterns never marks itself as shooting.
  if (Patterns().empty() || std::exchange(_Shooting, true)) co_return;
  // Done once per start: a config set during the loop changes the pause between volleys, but its
  // overrides wait for the next start.
  if (_baseShot) ApplyOverrides();
  while (true) {
    if (HoldsBoss()) {
      bossController->DoPauseTween();
      co_await Seconds(stopBossTimeA);
    }
    for (Ref pattern : Patterns()) pattern->Shot();
    // This wait runs even when no boss is held. With the default times, a held boss and a
    // `timeBetweenShot` of 2, volleys come 3.5 s apart.
    co_await Seconds(stopBossTimeB);
    if (HoldsBoss()) bossController->DoResumeTween();
    co_await Seconds(_shotConfig.timeBetweenShot);
  }
}

void BossShotController::StopShotRoutine() {
  StopRoutines();
  _Shooting = false;
}

void BossShotController::setSprite(Ref<Sprite> sprite) {
  for (Ref pattern : Patterns()) {
    pattern->_BulletSprite = sprite;
    pattern->_ChangeBulletSprite = true;
  }
}
