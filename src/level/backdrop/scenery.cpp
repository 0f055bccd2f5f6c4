/*
 * Moves scenery by tilt, by tween or by frame, and loads a land's decorations. A scrolling object
 * starts its next run when the last completes, and its parent pauses and resumes those tweens.
 */
#include "level/backdrop/scenery.h"

#include "core/root/context.h"
#include "data/older/land_data.h"

COMPONENT(BackgroundMove, Component);
COMPONENT(BackgroundObject, Component, startPos, endPos, speedMove);
COMPONENT(BackgroundObjectParent, Component);
COMPONENT(DecorMove, Component, Speed, isInBound, _renderer);
COMPONENT(DecorManager, Component);

void BackgroundMove::OnFixedUpdate() {
  constexpr float kReach = 0.2f;
  // The tilt is doubled and then held: 0.05 gives 0.1, and 0.3 gives 0.2.
  Vec2 target = glm::clamp(2.f * Vec2(Input::Tilt()), -kReach, kReach);
  SetPosition(Lerp(Position(), ToVec3(target), 0.1f));
}

// The starting place is read once and handed from run to run, or the offsets would pile up.
void BackgroundObject::OnFirstFrame() { Scroll(LocalPosition()); }

void BackgroundObject::Scroll(Vec3 home) {
  auto again = [this, home] {
    SetLocalPosition(home + endPos);
    Scroll(home);
  };
  TweenLocalMove(home + startPos, speedMove).SpeedBased().SetEase(Ease::Linear).OnComplete({this, again});
}

void BackgroundObjectParent::OnEnable() {
  for (Ref<Node> child : Children()) PlayTweens(child);
}

void BackgroundObjectParent::OnDisable() {
  for (Ref<Node> child : Children()) PauseTweens(child);
}

void DecorMove::OnUpdate() {
  if (_renderer->IsVisible()) {
    // Until it has been seen it stays where it was placed, instead of being sent to the top.
    seen_ = true;
    Move(Vec2(0, -Speed * Time::Scale()));
  } else if (seen_) {
    PutToTop();
  }
}

void DecorMove::PutToTop() {
  constexpr float kOverlap = 0.01f;  // it only moves while some of it is in view
  Bounds view = Camera::View();
  Vec2 half = _renderer->WorldBounds().Size() / 2.f;
  float margin = isInBound ? half.x : 0;
  // With the view's top at 5 and a half height of 1, the centre goes to 5.99, so a sliver shows.
  SetPosition(Vec3(Random::Range(view.min.x + margin, view.max.x - margin), view.max.y + half.y - kOverlap, 0));
}

void DecorManager::OnFirstFrame() {
  Ref land = Content::LoadResource<LandData>(Context::CurrentLand);
  if (!land) return;
  if (Template decor = Template::LoadResource(land->decorPrefab)) Instantiate(decor)->SetParent(this);
}
