/*
 * Replaces the following of a path with a warning and a straight dash, run by a coroutine that
 * MoveByPath starts.
 */
#include "enemies/special/special_enemy_type_c.h"

COMPONENT(SpecialEnemyTypeC, BaseEnemy, gojAlertBeam);

void SpecialEnemyTypeC::Validate(Validator& validator) const {
  BaseEnemy::Validate(validator);
  validator.Require(!gojAlertBeam->IsActiveSelf(), "the alert beam shows only while it aims");
}

void SpecialEnemyTypeC::MoveByPath(const PathData& path, OnArrive onCompletePath, bool) {
  // With no point to dash to, nothing starts and onCompletePath is not called.
  if (path.pathArray.empty()) return;
  lookOnMove = canTakeDamage = false;
  Start(AlertAndDash(path.pathArray.front(), onCompletePath));
}

Routine SpecialEnemyTypeC::AlertAndDash(Vec3 target, OnArrive onCompletePath) {
  SetUp(Vec2(target - Position()));
  gojAlertBeam->SetActive(true);
  for (float waited = 0; waited < kAlertSeconds; waited += Time::Delta()) co_await NextFrame();
  gojAlertBeam->SetActive(false);
  canTakeDamage = true;
  // Distance over speed gives the seconds: 6 units at speed 3 take 2 s.
  MoveToPos(target, glm::distance(target, Position()) / speedMove, Ease::Linear, onCompletePath);
}
