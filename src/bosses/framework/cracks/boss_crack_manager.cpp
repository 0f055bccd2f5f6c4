/*
 * Turns a boss's remaining hit points into crack pieces that appear or fall off, each use moving
 * `crackIndex` one piece along. `Init` has to come before `UpdateStatus`, since it sets the index
 * and the step from the number of pieces. A call uses one piece at most, so a heavy hit that
 * passes several marks needs further calls to catch up.
 */
#include "bosses/framework/cracks/boss_crack_manager.h"

#include "core/patterns/simple_pool.h"
#include "level/effects/effect_container.h"

COMPONENT(BossCrackManager, Component, _crackType, crackIndex, crackStep);
COMPONENT(Boss29CrackManager, Component, overideBreakEfx, _crackType, cracks, crackIndex, crackStep);
COMPONENT(BossCrackShowSkin, Component, skeletonAnimation, skinName);

namespace {

/// The piece falls, tumbling and fading, and is gone after three seconds.
void BreakOff(Ref<Node> piece) {
  if (!piece) return;
  piece->TweenMove(piece->Position() + Vec3(0, static_cast<float>(-Random::Range(3, 5)), 0), 3);
  float turn = static_cast<float>(Random::Range(-360, 360) * Random::Range(1, 5));
  piece->TweenPose(Pose::LocalEuler, Vec3(0, 0, turn), static_cast<float>(Random::Range(3, 5)));
  if (Ref sprite = piece->Get<SpriteRenderer>()) sprite->TweenAlpha(0.5f, 5);
  // The fade is set for five seconds and the turn for three or more, so the piece goes while it is
  // still partly visible.
  After(Seconds(3), {piece, [piece] { piece->Destroy(); }});
}

Ref<Node> SpawnBreakEffect(Ref<Node> piece) {
  return SimplePool::Spawn(EffectContainer::Instance->Boss_Break_effect, piece->Position());
}

}  // namespace

void BossCrackManager::Validate(Validator& validator) const {
  const auto& pieces = GetNode()->Children();
  // `all_of` is true for an empty list, hence the separate check that there are pieces.
  bool drawn = std::ranges::all_of(
      pieces, [](Ref<Node> piece) { return piece->Get<Drawable>() || piece->Get<BossCrackShowSkin>(); });
  validator.Require(!pieces.empty() && drawn,
                    "a crack manager's pieces, each with its picture or skin, are its direct children");
}

void BossCrackManager::Init() {
  cracks.clear();
  for (Ref child : GetNode()->Children()) {
    cracks.push_back(child);
    child->SetActive(_crackType == CrackType::DropAfterStep);
  }
  crackIndex = -1;
  crackStep = 50.0f / static_cast<float>(cracks.size());
}

// With five pieces the step is 10, and they go at 50, 50, 40, 30 and 20 %.
void BossCrackManager::UpdateStatus(float HPPercent) {
  // As the index starts at -1, the first two pieces share the 50 % mark.
  if (HPPercent <= 50 && HPPercent <= 50 - crackStep * static_cast<float>(crackIndex)) ActiveCrack();
}

void BossCrackManager::ActiveCrack() {
  if (crackIndex >= std::ssize(cracks) - 1) return;
  Ref piece = cracks[++crackIndex];
  if (!piece) return;
  if (_crackType == CrackType::ShowAfterStep) {
    piece->SetActive(true);
  } else {
    BreakOff(piece);
  }
  _temp = SpawnBreakEffect(piece);
}

void Boss29CrackManager::Init() {
  for (Ref piece : cracks) {
    if (piece) piece->SetActive(false);
  }
  crackIndex = static_cast<int>(cracks.size()) - 1;
  // With four pieces the step is 0.2: index 3 goes at 60 %, 2 at 40 %, 1 at 20 % and 0 at 0 %.
  crackStep = 1.0f / static_cast<float>(cracks.size() + 1);
}

void Boss29CrackManager::UpdateStatus(float HPPercent) {
  if (HPPercent <= crackStep * static_cast<float>(crackIndex) * 100) ActiveCrack();
}

void Boss29CrackManager::ActiveCrack() {
  // After the last piece the index is -1 and the mark negative, which hit points below zero can
  // still reach.
  if (crackIndex < 0) return;
  Ref piece = cracks[crackIndex--];
  if (!piece) return;
  if (_crackType == CrackType::ShowAfterStep) {
    piece->SetActive(true);
  } else {
    BreakOff(piece);
  }
  if (!overideBreakEfx) SpawnBreakEffect(piece);
}

void BossCrackShowSkin::Validate(Validator& validator) const {
  if (skeletonAnimation && skeletonAnimation->data) {
    validator.Require(skeletonAnimation->data->skins.Find(skinName), fmt::format("no skin \"{}\"", skinName));
  }
}

void BossCrackShowSkin::OnEnable() { skeletonAnimation->skin = skinName; }
