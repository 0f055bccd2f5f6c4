/*
 * Fires bullets with behaviour of their own, such as shells, chasers, eggs and pods, and checks
 * their state at chosen moments of their lives. Fire takes a bullet from the pool and shoots it in
 * the same frame; where a test changes a bullet's settings afterwards, it shoots it again so that
 * they apply from the start. Several tests send a bullet back and take it out again to see what is
 * reset and what is kept. Eggs and pods that need a ship or enemies run in the level scene instead
 * of the bare range.
 */
#include "core/patterns/simple_pool.h"
#include "enemies/base_enemy.h"
#include "enemies/bullets/animated_bullets.h"
#include "enemies/bullets/destroyable_bullets.h"
#include "enemies/bullets/steered_bullets.h"
#include "firing_range.h"
#include "level/characters/base_character.h"
#include "level/flow/in_level.h"

class SpecialBulletTest : public FiringRange {
 protected:
  /// A gun's bullet, fired as a gun fires it: in the frame in which it is taken from the pool.
  Ref<BaseBulletCustom> Fire(std::string_view path, Vec2 at, Vec3 direction = {0, -1, 0}) {
    Ref bullet = SimplePool::Spawn(Template::Load(path), Vec3(at, 0))->Get<BaseBulletCustom>();
    bullet->Shoot(direction);
    return bullet;
  }
};

TEST_F(SpecialBulletTest, ShotDownBulletsLastTheirDurabilityAndNoMore) {
  for (auto [path, durability] :
       {std::pair{"templates/bullets/armoured_orb", 3}, {"templates/bullets/armoured_shell", 20}}) {
    SCOPED_TRACE(path);
    for (int round = 0; round < 2; ++round) {  // a reused one is whole again
      Ref bullet = SimplePool::Spawn(Template::Load(path), Vec3(0));
      // Hits land on the child named Shell, but it is the root that returns to the pool, so the
      // checks below look at the root. An armoured orb survives two hits and goes with the third.
      Ref<IHeath> shell = bullet->Find("Shell")->Get<IHeath>();
      for (int hit = 1; hit < durability; ++hit) shell->TakeDamage(1, false);
      Step();
      EXPECT_TRUE(bullet->IsActive());
      shell->TakeDamage(1, false);
      Step();
      EXPECT_FALSE(bullet->IsActive());
    }
  }
}

TEST_F(SpecialBulletTest, ABurnWearsAShotDownBulletAwayAndThenGoesOut) {
  Ref bullet = SimplePool::Spawn(Template::Load("templates/bullets/armoured_shell"), Vec3(0));
  Ref shell = bullet->Find("Shell")->Get<DestroyableBulletCustom>();
  shell->TakeDamageLava(1, 0.1f, 1);  // too short to tick
  Run(0.5s);
  EXPECT_EQ(shell->currentDurability, 20);
  shell->TakeDamageLava(1, 0.1f, 2);
  Run(0.5s);
  EXPECT_TRUE(shell->lavaEffectObj->IsActive());
  Run(1.5s);
  // Twelve give or take two means that the burn took six to ten of the twenty points, so it has to
  // stop well before the bullet is used up.
  EXPECT_NEAR(shell->currentDurability, 12, 2);
  EXPECT_FALSE(shell->lavaEffectObj->IsActive());  // both burns have run out
}

TEST_F(SpecialBulletTest, ATentacleHurtsOnlyWhileItIsUpAndThenSinksBack) {
  Ref dummy = PlaceDummy({0, 1.2f});
  Ref tentacle = Fire("templates/bullets/tentacle", {0, 0}, {0, 1, 0})->GetNode()->Get<TentacleBullet>();
  Run(0.3s);
  EXPECT_EQ(tentacle->currentState, AttackState::Appear);
  EXPECT_FALSE(tentacle->boxCollider2D->IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return tentacle->currentState == AttackState::KeepAttack; }, 2s));
  EXPECT_NEAR(tentacle->boxCollider2D->Size().y, 1.8f, 0.05f);
  // An offset of half the length keeps the foot of the box at the tentacle's root: it reaches from
  // 0 to 1.8 and so covers the dummy at 1.2. The damage stays at 10 until the end, one hit for the
  // whole attack.
  EXPECT_NEAR(tentacle->boxCollider2D->Offset().y, 0.9f, 0.03f);
  EXPECT_EQ(dummy->damage, 10);
  ASSERT_TRUE(RunUntil([&] { return !tentacle->IsActive(); }, 3s));
  EXPECT_EQ(dummy->damage, 10);
}

TEST_F(SpecialBulletTest, AChaserTurnsToTheShipUntilItsChaseEnds) {
  Ref ship = Node::Create("Ship");
  ship->SetPosition(Vec2(3, 0));
  for (bool straightOn : {false, true}) {
    Ref chaser = Fire("templates/bullets/chaser", {0, 3})->GetNode()->Get<ChaseBulletCustom>();
    chaser->tartget = ship;
    chaser->straightMoveOnChaseEnd = straightOn;
    chaser->delayChase = 0;
    chaser->startSpeed = 1;
    // Fire has already shot it with the template's settings, so it is shot again to start with
    // these. The chase ends between 1.9 and 2.1 s, and the flag decides whether the chaser then
    // leaves or flies straight on.
    chaser->Shoot({0, -1, 0});
    Run(1.9s);
    EXPECT_TRUE(chaser->IsActive());
    Vec2 heading = chaser->m_rigidbody()->velocity;
    EXPECT_GT(heading.x, 0);  // it has turned toward the ship
    Run(0.2s);
    EXPECT_EQ(chaser->IsActive(), straightOn);
    if (!straightOn) continue;
    Run(0.5s);
    EXPECT_THAT(chaser->m_rigidbody()->velocity, IsNear(heading));
    ClearField();
  }
}

TEST_F(SpecialBulletTest, AChaserShotAgainHoldsItsCourseThroughItsNewDelay) {
  Ref ship = Node::Create("Ship");
  ship->SetPosition(Vec2(3, 0));
  Ref chaser = Fire("templates/bullets/chaser", {0, 3})->GetNode()->Get<ChaseBulletCustom>();
  chaser->tartget = ship;
  chaser->delayChase = 0.5f;
  Run(0.2s);
  chaser->Shoot({0, -1, 0});
  Run(0.45s);
  // The half second counts anew from the second Shoot: after 0.45 s the course is still straight
  // down, and 0.1 s later it bends toward the ship.
  EXPECT_EQ(chaser->m_rigidbody()->velocity.x, 0);
  Run(0.1s);
  EXPECT_GT(chaser->m_rigidbody()->velocity.x, 0);
}

TEST_F(SpecialBulletTest, ABouncingBulletKeepsToItsAreaForItsBounceTime) {
  Ref bouncer = Fire("templates/bullets/bouncer", {0, 0}, {1, 0, 0})->GetNode()->Get<BulletBounceInArea>();
  bouncer->fixedArea = {.rangePosX = {-0.5f, 0.5f}, .rangePosY = {-4, 4}};
  bouncer->bounceTime = 1;
  bouncer->Shoot({1, 0, 0});
  float widest = 0;
  // The widest point is taken over every frame, since a look at the last position alone would miss
  // a bullet that had left the area and come back.
  for (int frame = 0; frame < 60; ++frame, Step()) widest = std::max(widest, std::abs(bouncer->Position().x));
  EXPECT_LT(widest, 0.6f);
  Run(1s);
  EXPECT_GT(std::abs(bouncer->Position().x), 1);
}

TEST_F(SpecialBulletTest, ABlockKeepsItsWearAndNowAndThenLetsABulletGo) {
  Ref wall = SimplePool::Spawn(Template::Load("templates/bullets/block_wall"), Vec3(0, 3, 0));
  Ref block = wall->Find("B1")->Get<PendrowBulletDrop>();
  for (int hit = 0; hit < 9; ++hit) block->TakeDamage(1, false);
  EXPECT_TRUE(block->IsActive());
  EXPECT_LT(Bullets().size(), 10);  // only now and then
  block->TakeDamage(1, false);
  EXPECT_FALSE(block->IsActive());
  SimplePool::Despawn(wall);
  SimplePool::Spawn(Template::Load("templates/bullets/block_wall"), Vec3(0, 3, 0));
  EXPECT_TRUE(block->IsActive());  // the same wall, whole again, but the block is still worn
  // The tenth hit broke the block in the wall's first life. Respawning the wall shows the block
  // again without resetting its count, so a single hit is enough now.
  block->TakeDamage(1, false);
  EXPECT_FALSE(block->IsActive());
}

TEST_F(SpecialBulletTest, APodWithNoShipToFireAtGoesBackToItsPool) {
  Ref pod = Fire("templates/bullets/pod", {0, 2});
  Run(1s);
  EXPECT_TRUE(pod->IsActive());
  Run(0.3s);
  EXPECT_FALSE(pod->IsActive());
}

TEST_F(SpecialBulletTest, ABubbleDropsSomeSecondsAfterItHasSwollen) {
  Ref bubble = Fire("templates/bullets/bubble", {0, 2});
  Run(0.8s + 4.5s);
  // The bubble must hang still through its swelling and the wait after it, 5.3 s in all, and have
  // dropped visibly 0.3 s later.
  EXPECT_NEAR(bubble->Position().y, 2, 0.01f);
  Run(0.3s);
  EXPECT_LT(bubble->Position().y, 1.8f);
}

/// The level scene, with its ship, enemy database and enemy registry.
class SpecialBulletInLevelTest : public InLevel {};

TEST_F(SpecialBulletInLevelTest, AnEggSettlesNearTheBottomAndHatchesARoamer) {
  PlayEmptySky();
  for (float from : {4.f, -4.6f}) {
    SCOPED_TRACE(from);
    Ref egg = SimplePool::Spawn(Template::Load("templates/bullets/egg"), Vec3(2, from, 0))->Get<BulletEgg>();
    Step();
    egg->Shoot({0, -1, 0});
    // An egg from above settles at -3. One that starts lower than that sinks only half a unit
    // more, from -4.6 to -5.1. The run below is the time for that distance at the egg's speed,
    // plus a small margin.
    float nest = from > 0 ? -3 : from - 0.5f;
    Run(std::chrono::duration<double>((from - nest) / egg->moveSpeed + 0.1));
    EXPECT_NEAR(egg->Position().y, nest, 0.02f);
    ASSERT_TRUE(RunUntil([&] { return !egg->IsActive(); }, 3s));
    std::vector<Ref<BaseEnemy>> hatched = Scene::FindAll<BaseEnemy>();
    ASSERT_EQ(hatched.size(), 1);
    Ref hatchling = hatched[0];
    EXPECT_FALSE(hatchling->canShoot);
    Vec3 born = hatchling->Position();
    Run(2.5s);
    EXPECT_GT(glm::distance(born, hatchling->Position()), 0.1f);  // it roams
    // The hatchling has to be gone before the next round, which expects to find exactly one enemy.
    hatchling->TakeDamage(1000, true);
    Step(2);
  }
}

TEST_F(SpecialBulletInLevelTest, APodHatchesAndFiresItselfAtTheShip) {
  PlayEmptySky();
  Ref pod = SimplePool::Spawn(Template::Load("templates/bullets/pod"), Vec3(2, 3, 0))->Get<BaseBulletCustom>();
  Step();
  pod->Shoot({0, -1, 0});
  Run(1s);
  EXPECT_NEAR(pod->Position().y, 3, 0.01f);  // it has hatched, and waits
  Run(0.5s);
  // The pod flies in a straight line, so the direction from where it is now to the ship is still
  // the one it was aimed in.
  Vec2 toShip = Normalized(Vec2(level->playerContainer->Position() - pod->Position()));
  EXPECT_THAT(Normalized(pod->m_rigidbody()->velocity), IsNear(toShip));
}

TEST_F(SpecialBulletTest, TimedBulletsShowFadeAndEndOnTheirOwnClocks) {
  Ref late = Fire("templates/bullets/late_orb", {-1, 4})->Get<SpriteRenderer>();
  Ref ball = Fire("templates/bullets/soccer", {1, 4})->Get<SpriteRenderer>();
  Ref spark = SimplePool::Spawn(Template::Load("templates/bullets/flicker_spark"), Vec3(0, 2, 0));
  Ref struck = SimplePool::Spawn(Template::Load("templates/bullets/flicker_spark"), Vec3(2, 0, 0));
  Ref dummy = PlaceDummy({2, 0});
  // All clocks start together, and the checks fall at 0.3, 0.55, 2.8, 3.1 and 5.7 s. The late orb
  // appears between the first two, the ball fades at the third and is gone by the fourth, and the
  // untouched spark lasts beyond that but not to the fifth.
  Run(0.3s);
  EXPECT_FALSE(late->IsEnabled());  // still in its gun's muzzle
  EXPECT_FALSE(struck->IsActive());
  EXPECT_EQ(dummy->damage, 10);
  Run(0.25s);
  EXPECT_TRUE(late->IsEnabled());
  Run(2.25s);
  EXPECT_LT(ball->color.a, 1);  // it fades over its last half second, wherever it is
  EXPECT_TRUE(ball->IsActive());
  Run(0.3s);
  EXPECT_FALSE(ball->IsActive());
  EXPECT_TRUE(spark->IsActive());
  Run(2.6s);
  EXPECT_FALSE(spark->IsActive());  // ten flickers and a fade
}

// A bomb returns bullets to their pool at any moment, and the next gun takes them out again at once.
TEST_F(SpecialBulletTest, ABulletTakenByABombForgetsWhatItWasAboutToDo) {
  Ref spark = SimplePool::Spawn(Template::Load("templates/bullets/flicker_spark"), Vec3(0, 2, 0));
  Ref web = SimplePool::Spawn(Template::Load("templates/bullets/web_ball"), Vec3(0, 3, 0));
  ASSERT_TRUE(RunUntil([&] { return web->LocalScale().x < 0.5f; }, 3s));  // it has begun to burst
  for (Ref bullet : {spark, web}) SimplePool::Despawn(bullet);
  Run(0.3s);
  EXPECT_TRUE(Bullets().empty());  // no web from the ball that was taken
  // Getting the same node back matters here: anything still pending from its first life would act
  // on this one and end it early.
  EXPECT_EQ(SimplePool::Spawn(Template::Load("templates/bullets/flicker_spark"), Vec3(0, 2, 0)), spark->GetNode());
  Run(4s);
  EXPECT_TRUE(spark->IsActive());  // its first life's fade is over
}

TEST_F(SpecialBulletTest, AChasingEnemysBodyHoldsStillWhileItIsStunned) {
  Ref drone = Fire("templates/enemies/foundry_chaser", {0, 3})->GetNode()->Get<ChaseBulletCustom>();
  Step();
  EXPECT_GT(glm::length(drone->m_rigidbody()->velocity), 1);
  drone->enemyChase->isCanMove = false;
  drone->Shoot({1, 0, 0});  // ignored
  Step();
  EXPECT_EQ(drone->m_rigidbody()->velocity, Vec2(0));
  drone->enemyChase->isCanMove = true;
  Step();
  // Moving down and not to the right shows that the Shoot during the stun did not replace the old
  // course.
  EXPECT_LT(drone->m_rigidbody()->velocity.y, -1);  // on as it was going
}
