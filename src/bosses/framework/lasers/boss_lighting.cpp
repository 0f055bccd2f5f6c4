/*
 * Runs a laser that drops from its node, with a warning before it and repeats after it. The shot
 * routine only switches `_inShot`; while that is on, each frame casts a ray and fits the line, the
 * head and the harmful box to what it finds. When the last repeat ends, the laser silences the
 * others of its group and then reports through `BossParent`. `Kill` ends it without a report, so a
 * group reports once.
 */
#include "bosses/framework/lasers/boss_lighting.h"

#include "enemies/beams/beam_look.h"

FIELDS(LazeShotData, OverrideData, ReadyTime, ShotLong, LoopValue, LoopDelay, AllLazeRotationTime);
COMPONENT(BossLighting, BaseLazerBehaviour, ReadyEffect, ReadyTime, UseManualLength, ManualLength, AutoEnd, LifeLong,
          Loop, DelayLoop);
OPERATIONS(BossLighting, Shot, Kill);
COMPONENT(BossLightingParent, Component, bossLights);
OPERATIONS(BossLightingParent, EndAllShot);

void BossLighting::Validate(Validator& validator) const {
  BaseLazerBehaviour::Validate(validator);
  validator.Require(_collider.operator bool(), "a drop laser harms by its box");
  validator.Require(!ReadyEffect || ReadyTime >= 0.8f, "the ready effect shows for 0.8 s or more");
  // The ship dies at a touch of what is tagged so; the layer is one that bombs spare.
  validator.Require(Tag() == "Dead" && GetLayer() == Layer("EnemyBeam"), "a drop laser is tagged Dead, on EnemyBeam");
}

void BossLighting::OnCreate() {
  if (head) head->SetActive(false);
  if (ReadyEffect) ReadyEffect->SetActive(false);
}

void BossLighting::OnFirstFrame() {
  BaseLazerBehaviour::OnFirstFrame();
  _max = Camera::ViewportToWorld({0.01f, 0.02f});
  line->local = true;
}

void BossLighting::SetData(const LazeShotData& data) {
  ReadyTime = data.OverrideData ? data.ReadyTime : 1.5f;
  LifeLong = data.OverrideData ? data.ShotLong : 1.5f;
  Loop = data.OverrideData ? data.LoopValue : 1;
  DelayLoop = data.OverrideData ? data.LoopDelay : 3;
  _loopTemp = Loop;
}

float BossLighting::Range() const {
  float limit = UseManualLength ? ManualLength : Position().y - _max.y;
  // The beam can't reach beyond the tip, which starts at 0 and moves on with each frame, so it
  // grows out instead of appearing at full length.
  return std::min(limit, _currentTip);
}

void BossLighting::OnUpdate() {
  if (!_inShot) return;
  Vec2 down = -Vec2(Up());
  RayHit hit = Physics::CastRay(Position(), down, Range(), layermask);
  _cacheRange = hit ? Position().y - (hit.point.y + offsetRange) : Range() + offsetRange;
  line->points = {Vec2(0), {0, -_cacheRange}};
  if (head) {
    head->SetLocalPosition(Vec2(0, -_cacheRange));
    head->SetActive(bool(hit));
  }
  UpdateObjectTexture();
  UpdateObjectBoxCollider(_cacheRange);
  // The next ray may go `speed` further than this one got. A beam cut short at 3 with a `speed` of
  // 0.5 looks 3.5 far next, and so grows on from there once the way is free.
  _currentTip = _cacheRange + speed;
}

void BossLighting::UpdateObjectBoxCollider(float range) {
  // The box is sized in the node's own units and hangs from its top edge: a range of 6 at a scale
  // of 2 gives a height of 3 and an offset of -1.5.
  float height = range / WorldScale().y;
  _collider->SetSize({_collider->Size().x, height});
  _collider->SetOffset({_collider->Offset().x, -height / 2});
}

void BossLighting::Shot() {
  if (!IsActive()) return;
  StopRoutines();
  Start(ShotRoutine());
}

Routine BossLighting::ShotRoutine() {
  _inShot = false;
  _collider->SetEnabled(true);
  if (ReadyEffect) {
    ReadyEffect->SetPosition(Position());
    ReadyEffect->SetActive(true);
    co_await Seconds(ReadyTime);
    ReadyEffect->SetActive(false);
  }
  _inShot = true;
  // Without `AutoEnd` the beam stays on until it is killed or shot anew.
  if (!AutoEnd) co_return;

  co_await Seconds(LifeLong);
  _inShot = false;
  // A count of 3 gives three shots, going 2, 1, 0. Both 0 and 1 give a single shot, and a negative
  // count repeats for ever.
  if (_loopTemp == 0 || (_loopTemp > 0 && --_loopTemp <= 0)) co_return EndShot();
  ClearShot();
  co_await Seconds(DelayLoop);
  // `Shot` stops this component's routines, this one among them, so nothing may come after it.
  Shot();
}

void BossLighting::ClearShot() {
  _currentTip = 0;
  _cacheRange = 0;
  line->points = {Vec2(0), Vec2(0)};
  UpdateObjectBoxCollider(0);
  _collider->SetEnabled(false);
  if (head) head->SetActive(false);
  _inShot = false;
}

void BossLighting::EndShot() {
  ClearShot();
  if (!BossParent) return;
  // The others are silenced before the report, so none is still firing when the listener acts on
  // it.
  if (BossLightParent) BossLightParent->EndAllShot(this);
  BossParent();
}

void BossLighting::Kill() {
  _loopTemp = 0;
  ClearShot();
  StopRoutines();
  if (ReadyEffect) ReadyEffect->SetActive(false);
}

void BossLightingParent::OnCreate() {
  for (Ref laser : bossLights) laser->BossLightParent = this;
}

void BossLightingParent::EndAllShot(Ref<BossLighting> except) {
  for (Ref laser : bossLights) {
    // The laser that calls is spared because it has cleared itself and still has its report to
    // make.
    if (laser != except) laser->Kill();
  }
}
