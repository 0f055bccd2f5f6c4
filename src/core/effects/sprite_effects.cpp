/*
 * Changes how sprites and lines look over time: cutting, sliding, cycling, scattering, or choosing
 * a look at random. The random choices and the scattering begin again at each showing, so objects
 * can be shown repeatedly, while SpriteCutter keeps its full box size from the first cut on.
 */
#include "core/effects/sprite_effects.h"

#include "core/helpers/helper.h"

COMPONENT(SpriteCutter, Component);
COMPONENT(ScrollLine, Component, scrollSpeed);
COMPONENT(QuadMove, Component);
COMPONENT(AnimationSimple, Component, sr2Anim, sprites, aniSpeed);
COMPONENT(ExplosionFake, Component, EaseType, autoKill, autoKillTime);
COMPONENT(RandomScaleFlip, Component, randomScale, randomFlipX, randomScaleRange);
COMPONENT(RandomPendrow, Component, pendrowObj);

void ScrollPicture(LineRenderer& renderer, float& cycle, float copies, float offset) {
  cycle += Time::Delta();
  if (cycle > 1) cycle = 0;
  renderer.line.offset = cycle * copies + offset;
}

void SpriteCutter::UpdateSprite(Vec2 scale) {
  Ref box = Get<BoxCollider>();
  // The full size is taken once, before the first cut. Measured again, a box already cut would
  // shrink further: two calls at 0.5 would leave a quarter.
  if (!wholeBox_) wholeBox_ = box->Size();
  scale_ = scale;
  box->SetSize(*wholeBox_ * scale);
  // Moving the centre down by half the new height keeps the top edge at the origin: a height of 4
  // gives -2, and the box reaches from 0 to -4.
  box->SetOffset({0, -box->Size().y / 2});
  // The width is cut evenly about the middle and the height from the top down: a scale of (0.5,
  // 0.25) keeps x from 0.25 to 0.75 and y from 0.75 to 1.
  Get<SpriteRenderer>()->cut = {{0.5f - scale.x / 2, 1 - scale.y}, {0.5f + scale.x / 2, 1}};
}

Tween SpriteCutter::DoCutter(Vec2 start, Vec2 end, float duration) {
  // Applied at once, so the old size isn't left showing, and scale_ holds the start when the tween
  // reads it.
  UpdateSprite(start);
  return TweenValue(this, [this] { return scale_; }, [this](Vec2 scale) { UpdateSprite(scale); }, end, duration);
}

void QuadMove::UpdateEvent(Vec2 moveVector) {
  Ref renderer = Get<SpriteRenderer>();
  (renderer ? renderer->offset : Get<Image>()->offset).y = Repeat(moveVector.y, 1);
}

void AnimationSimple::Validate(Validator& validator) const {
  validator.Require(!sprites.empty() && (sr2Anim || Get<SpriteRenderer>()), "needs sprites and a renderer");
}

Routine AnimationSimple::Cycle() {
  if (!sr2Anim) sr2Anim = Get<SpriteRenderer>();
  while (true) {
    // The wait comes first, so the renderer's own sprite stays for one interval and the first one
    // set is the second in the list. A later showing goes on from the index reached.
    co_await Seconds(aniSpeed);
    if (++aniIndex_ >= sprites.size()) aniIndex_ = 0;
    sr2Anim->sprite = sprites.at(aniIndex_);
  }
}

void ExplosionFake::OnEnable() { Start(Helper::StartAction({this, &ExplosionFake::Dead}, 0.5f)); }

void ExplosionFake::Dead() {
  auto wholeNumber = [](int min, int top) { return static_cast<float>(Random::Range(min, top)); };
  for (Ref piece : Children()) {
    Ref renderer = piece->Get<SpriteRenderer>();
    // Piece and renderer carry separate tweens from an earlier showing. Both are stopped before
    // the reset, or they would go on moving and fading the piece.
    KillTweens(piece);
    KillTweens(renderer);
    piece->SetPosition(Position());
    renderer->color = kWhite;
    piece->TweenMove(Position() + ToVec3(Random::InsideUnitCircle()), wholeNumber(10, 15)).SetEase(EaseType);
    piece->TweenTurn({0, 0, wholeNumber(-360, 360)}, wholeNumber(10, 20)).SetEase(EaseType);
    if (autoKill) renderer->TweenAlpha(0, Random::Range(1.f, 5.f)).Delay(autoKillTime);
  }
}

void RandomScaleFlip::OnEnable() {
  if (!randomScale) return;
  float size = Random::Range(randomScaleRange.x, randomScaleRange.y);
  // Only x changes sign: a size of 1.5 gives -1.5 and 1.5, mirrored but just as large.
  SetLocalScale({randomFlipX && Random::Range(0, 2) == 0 ? -size : size, size, 0});
}

void RandomPendrow::OnEnable() {
  // The shape picked last time is still on, and would stay beside the new one.
  for (Ref shape : pendrowObj) shape->SetActive(false);
  Random::Pick(pendrowObj)->SetActive(true);
}
