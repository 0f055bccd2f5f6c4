/*
 * Helpers without state of their own for the roster's weapon parts: they aim, find the ship or the
 * boss above a part, and answer null or do nothing when something is absent.
 */
#include "bosses/roster/roster_parts.h"

#include "bosses/framework/base_boss_controller.h"
#include "core/audio/music_manager.h"
#include "player/ship/player_container.h"

namespace roster {

float AngleFromTo(Vec3 p, Vec3 q) {
  // Depth is dropped: from (0, 0) to (1, -1) the angle is -45, whatever z is.
  Vec2 d = Vec2(q) - Vec2(p);
  if (d == Vec2(0)) return 0;
  return glm::degrees(std::atan2(d.y, d.x));
}

Tween AimAt(Ref<SceneObject> object, Vec3 point, float seconds) {
  return object->TweenTurn(Vec3(0, 0, AngleFromTo(object->Position(), point)), seconds).SetEase(Ease::Linear);
}

Ref<Node> Player() {
  Ref container = PlayerContainer::Instance;
  // A ship that is switched off counts as none.
  return container && container->IsActive() ? container->GetNode() : nullptr;
}

Ref<BaseBossController> BossOf(const SceneObject& part) { return part.GetInParents<BaseBossController>(); }

bool BossIsDown(Ref<BaseBossController> boss) { return !boss || boss->isDead || !boss->IsActive(); }

void SetWidth(const std::vector<Ref<LineRenderer>>& lines, float width) {
  for (Ref line : lines) line->line.width = width;
}

void PlayShot(Ref<AudioClip> clip) {
  if (Ref music = MusicManager::Instance(); music && clip) music->PlayOneShot(clip, MusicManager::SourceAudio::Shot);
}

}  // namespace roster
