#pragma once

#include "platform/engine.h"

class BaseEnemy;
class MainCharacterController;
class SecondShipController;

/// An enemy that hauls a captured ship across the screen and back while the ship calls for help. Shoot the enemy
/// down and the ship breaks free to fight beside the player for a while.
class EnemyDragShipController : public Component {
 public:
  Vec3 startPoint{0}, endPoint{0};
  float timeMove = 5;                                 // seconds each way
  TemplateOf<BaseEnemy> enemyBase;                    // the one that drags
  TemplateOf<SecondShipController> secondShipPrefab;  // what holds the captive
  bool launchOnStart = false;  // a level calls it as an object, and it sets out from its own points

  bool isInit = false, isLive = true;
  Ref<SecondShipController> ship;
  Ref<MainCharacterController> mainShip;
  Ref<BaseEnemy> enemy;
  Ref<Node> tempObject;  // the last call for help

  /// The indices are not used. Without the overrides it flies between its own points in its own time.
  void Init(int enemyIndex, int shipIndex, Vec3 startPos, Vec3 endPos, float timeMoveArg, bool overrideMovePos,
            bool overrideTimeMove);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void Validate(Validator& validator) const override;
  /// Beside the enemy, on the side away from where it is heading.
  void PlaceCaptive(bool leftward);
  void MoveBack();
  Routine CallForHelp();
};
