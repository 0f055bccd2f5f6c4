#pragma once

#include "platform/engine.h"

class BaseEnemy;
class EnemyDatabase;

/// For trying records out: the D key gives the enemy beside it a random one of them.
class EnemyDatabaseTest : public Component {
 public:
  std::vector<Ref<EnemyDatabase>> _datas;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<BaseEnemy> _baseEnemy;
};
