/*
 * Accepting the invitation sets a flag and loads the map scene, whose `Init` clears the flag and
 * switches to boss mode.
 */
#include "menus/map/boss_fight_box.h"

#include "core/root/context.h"
#include "core/root/game_controller.h"
#include "core/root/game_utils.h"
#include "core/root/root_parts.h"

COMPONENT(BossFightBox, ShrinkingBox);
OPERATIONS(BossFightBox, OnClickBossFight);

void BossFightBox::OnClickBossFight() {
  Answer({this, [] {
            Root().isOpenBoss5 = true;
            Context::LoadLevelAsyn(GameUtils::SceneName::CHOOSE_SCENE);
          }});
}
