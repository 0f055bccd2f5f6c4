/*
 * Parks boss 27's figures at the sides of the field and slides them in and out along x. On its
 * first frame it takes the boss from its parent and then cuts itself loose. From then on it
 * watches the boss, whose death switches off the figures' colliders and whose disappearance
 * destroys this object. The attack states drive the rest, passing in positions and figures.
 */
#include "bosses/roster/boss27/boss27_skill_objects.h"

#include "bosses/framework/states/base_boss_state.h"
#include "core/events/game_event.h"
#include "core/root/game_utils.h"

COMPONENT(Boss27SkillObjects, Component, listSkillObject, idleAnim, attackAnim, hidePosX);

void Boss27SkillObjects::Validate(Validator& validator) const {
  // Attack 2 calls on skill objects 3 and 9.
  validator.Require(listSkillObject.size() >= 10, "boss 27 needs at least 10 skill objects");
  for (Ref skill : listSkillObject) {
    if (!skill || !skill->data) continue;
    SkeletonCheck{*skill->data, validator}.Animations({idleAnim, attackAnim});
  }
}

void Boss27SkillObjects::OnFirstFrame() {
  // Must come before SetParent(nullptr), after which the boss can no longer be found this way.
  boss_ = Parent()->Get<BaseCharacter>();
  Start(Outlive());
  GameUtils::AddHandler<GameEvent::OnAEnemyDead>({this, [this](const GameEvent::OnAEnemyDead& death) {
                                                    if (death.enemy != boss_) return;
                                                    for (Ref skill : listSkillObject) {
                                                      for (Ref spear : skill->GetAllInChildren<Collider>(Among::All)) {
                                                        spear->SetEnabled(false);
                                                      }
                                                    }
                                                  }});
  SetParent(nullptr);
  SetPosition(Vec3(0));
  for (Ref skill : listSkillObject) skill->SetLocalPosition(Vec3(HideX(skill), 0, 0));
}

Routine Boss27SkillObjects::Outlive() {
  co_await Until([this] { return !boss_ || !boss_->IsActive(); });
  Destroy();
}

void Boss27SkillObjects::MoveToHidePosX(float moveTime) {
  // Only x moves, so a figure leaves at the height where it stood.
  for (Ref skill : listSkillObject) {
    skill->SetAnimation(0, idleAnim, /*loop=*/false);
    skill->TweenAxis(Pose::Position, Axis::X, HideX(skill), moveTime);
  }
}

void Boss27SkillObjects::MoveToAttackPos(float moveTime, const std::vector<Vec2>& attackPos) {
  for (int i = 0; i < std::ssize(listSkillObject) && i < std::ssize(attackPos); ++i) {
    Ref skill = listSkillObject[i];
    // The height changes at the side, before the slide: for (2, 3), a figure waiting at x 5 jumps
    // to (5, 3) and then slides to x 2.
    skill->SetPosition(Vec3(skill->Position().x, attackPos[i].y, 0));
    skill->TweenAxis(Pose::Position, Axis::X, attackPos[i].x, moveTime);
  }
}

void Boss27SkillObjects::Attack(Ref<Skeleton> skill) {
  skill->SetAnimation(0, attackAnim, /*loop=*/false);
  skill->AddAnimation(0, idleAnim, /*loop=*/false, 1);
}

void Boss27SkillObjects::SetAnimState(Ref<Skeleton> skill, bool attack) {
  // Unlike Attack, this queues no way back: a figure set to attack needs a second call with false.
  skill->SetAnimation(0, attack ? attackAnim : idleAnim, /*loop=*/false);
}
