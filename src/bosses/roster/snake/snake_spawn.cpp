/*
 * Looses waves of small snakes from a pool, and runs a bomb that bursts in two stages. Each small
 * snake is placed below the spawner, flashes while it waits, and is then sent down and back to the
 * pool. A main bomb lights its own fuse when it is enabled, bursts into its sub-bombs, and a
 * second later makes each of those burst too. Disabling a bomb gathers its sub-bombs again, ready
 * for the next use.
 */
#include "bosses/roster/snake/snake_spawn.h"

#include "bosses/framework/states/base_boss_state.h"
#include "core/developer/developer_mode.h"
#include "core/patterns/simple_pool.h"

COMPONENT(SnakeSpawn, Component, snake, parentBullet, bossTrans, white);
COMPONENT(SnakeBoom, Component, child, degrees, skeletonAnimation, idle, attack, size);

// The small snakes

void SnakeSpawn::Validate(Validator& validator) const {
  Ref skeleton = snake->Get<Skeleton>();
  if (validator.Require(bool(skeleton), "a small snake needs a skeleton")) {
    SkeletonCheck{*skeleton->data, validator}.Animations({"1", "anim"});
  }
}

// The developer's key looses a wave at once.
void SnakeSpawn::OnUpdate() {
  if (isDeveloperTool && Input::KeyWentDown("Space")) SpawnSnake();
}

void SnakeSpawn::SpawnSnake() {
  parentBullet->SetParent(nullptr, Keep::World);
  for (int i = 0; i < Random::Range(6, 20); ++i) {
    Ref one = SimplePool::Spawn(snake, Position());
    Ref skeleton = one->Get<Skeleton>();
    skeleton->SetAnimation(0, "1", /*loop=*/false);
    // The x is a place on the field, not an offset from the spawner, while the y hangs from it: a
    // spawner at y 3 puts the snake between 1.7 and 2.5.
    random = Random::Range(-2.6f, 2.6f);
    randomY = Position().y - Random::Range(0.5f, 1.3f);
    vector = Vec3(random, randomY, 0);
    one->SetPosition(vector);
    one->SetParent(parentBullet, Keep::World);
    blink = RunFor(one, Blink(skeleton));
    disposable = RunFor(one, Drop(one, Random::Range(1.f, 5.f)));
  }
}

// Six flashes, a fifth of a second apart.
Routine SnakeSpawn::Blink(Ref<Skeleton> skeleton) {
  Color flash = white;
  for (int tick = 0; tick < 6; ++tick) {
    co_await (tick == 0 ? NextFrame() : Seconds(0.2f));
    skeleton->TweenColor(flash, 0.2f).OnComplete({skeleton, [skeleton] { skeleton->color = kWhite; }});
  }
}

Routine SnakeSpawn::Drop(Ref<Node> obj, float wait) {
  co_await Seconds(wait);
  move(obj);
}

void SnakeSpawn::move(Ref<Node> obj) {
  if (!obj) return;
  // The lift takes one second and the fall starts after that same second, so the two tweens of y
  // follow one another.
  obj->TweenAxis(Pose::Position, Axis::Y, obj->Position().y + 0.2f, 1).SetEase(Ease::Linear);
  if (Ref skeleton = obj->Get<Skeleton>()) skeleton->SetAnimation(0, "anim", /*loop=*/false);
  After(Seconds(1),
        {obj, [obj] {
           obj->TweenAxis(Pose::Position, Axis::Y, -7, 1).SetEase(Ease::Linear).OnComplete({obj, [obj] {
                                                                                              SimplePool::Despawn(obj);
                                                                                              KillTweens(obj);
                                                                                            }});
         }});
}

void SnakeSpawn::OnDisable() {
  blink.Stop();
  disposable.Stop();
}

// The bomb

void SnakeBoom::Validate(Validator& validator) const {
  SkeletonCheck{*skeletonAnimation->data, validator}.Animations({idle, attack});
  // `DoRunning` uses what `Sub` finds without testing it, so a sub-bomb that lacks the component
  // has to be caught here.
  for (Ref sub : child) validator.Require(sub->Get<SnakeBoom>() != nullptr, "each sub-bomb is a bomb");
}

// Zero degrees points up and the angle grows clockwise. From 70, the first sub-bomb gets 70 + 90 =
// 160 degrees, which at 18 units is about (6.2, -16.9).
Vec3 SnakeBoom::GetPosition(float degrees, float dist) {
  return {std::sin(degrees * kDegToRad) * dist, std::cos(degrees * kDegToRad) * dist, 0};
}

void SnakeBoom::OnEnable() {
  if (Ref collider = Get<Collider>()) collider->SetEnabled(true);
  // Only a main bomb times itself. A sub-bomb enabled by a burst waits for the `DoRunning` of the
  // bomb that loosed it.
  if (size != Size::Main) return;
  disposeShoot = Start(Fuse());
  IEdeactive = Start(Life());
}

Routine SnakeBoom::Fuse() {
  co_await Seconds(Random::Range(0.6f, 2.2f));
  if (IsActive()) Shoot();
}

Routine SnakeBoom::Life() {
  co_await Seconds(8);
  SetActive(false);
}

void SnakeBoom::Shoot() {
  if (!skeletonAnimation) return;
  skeletonAnimation->SetAnimation(0, attack, /*loop=*/false);
  disposable = Start(Burst());
}

// Its sub-bombs fly out once its animation is all but over, and burst a second later.
Routine SnakeBoom::Burst() {
  // `Shoot` has to set the animation first, as its length is read here: 1.5 s waits 0.5 s, and
  // anything under a second bursts at once.
  co_await Seconds(std::max(0.f, skeletonAnimation->Current(0)->Duration() - 1));
  if (Ref collider = Get<Collider>()) collider->SetEnabled(false);
  for (Ref sub : child) {
    if (!sub) continue;  // a bomb of the ship's may have cleared it
    degrees += 90;
    sub->SetParent(nullptr, Keep::World);
    sub->SetActive(true);
    sub->TweenMove(GetPosition(static_cast<float>(degrees), 18), 10).SetEase(Ease::Linear);
  }
  co_await DoRunning();
}

Routine SnakeBoom::DoRunning() {
  co_await Seconds(1);
  for (size_t i = 0; i < child.size(); ++i) {
    if (!child[i]) continue;
    Ref bomb = Sub(i);
    bomb->skeletonAnimation->SetAnimation(0, attack, /*loop=*/false);
    if (Ref collider = bomb->Get<Collider>()) collider->SetEnabled(false);
    // The flight would last ten seconds and is cut after one, so that the bomb stands still while
    // its own sub-bombs spread from it.
    KillTweens(bomb->GetNode());
    bomb->DoAttack();
  }
}

void SnakeBoom::DoAttack() {
  for (Ref sub : child) {
    if (!sub) continue;
    degrees += 90;
    sub->SetActive(true);
    sub->TweenLocalMove(GetPosition(static_cast<float>(degrees), 25), 4).SetEase(Ease::Linear);
  }
}

// The sub-bombs come home to it, so that a bomb used again bursts from where it is. Its routines have ended with its
// node.
void SnakeBoom::OnDisable() {
  SetLocalPosition(Vec3(0));
  for (Ref sub : child) {
    if (!sub) continue;
    sub->SetParent(GetNode(), Keep::Local);
    sub->SetLocalPosition(Vec3(0));
    if (Ref bomb = sub->Get<SnakeBoom>()) {
      // Back to the starting angle, so that the next burst spreads its sub-bombs in the same
      // directions.
      bomb->degrees = 70;
      bomb->skeletonAnimation->SetAnimation(0, bomb->idle, /*loop=*/true);
    }
    sub->SetActive(false);
    KillTweens(sub);
  }
}
