/*
 * Seven seconds after its first frame, this aims each listed eye bone at the player's current
 * ship, having had the validator confirm that the skeleton owns those bones.
 */
#include "enemies/actors/eyes_target_player.h"

#include "player/ship/main_character_controller.h"
#include "player/ship/player_container.h"

COMPONENT(EyesTargetPlayer, Component, skeleton, eyeConstraint);

void EyesTargetPlayer::Validate(Validator& validator) const {
  for (const std::string& bone : eyeConstraint) {
    validator.Require(skeleton->data->bones.Find(bone),
                      fmt::format("{} has no bone \"{}\"", skeleton->data->Path(), bone));
  }
}

void EyesTargetPlayer::OnFirstFrame() {
  constexpr float kDelay = 7;  // seconds
  After(Seconds(kDelay), {this, &EyesTargetPlayer::Watch});
}

void EyesTargetPlayer::Watch() {
  // The timer fires only once, so with no player container at that moment no bone is aimed.
  if (!PlayerContainer::Instance) return;
  Ref<SceneObject> ship = PlayerContainer::Instance->GetCurrentMainCharacter();
  for (const std::string& bone : eyeConstraint) skeleton->LookAt(bone, ship);
}
