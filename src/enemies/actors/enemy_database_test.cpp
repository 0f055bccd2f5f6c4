/*
 * Hands the enemy on the same node a randomly picked record at the press of a key, only while the
 * developer tool is on.
 */
#include "enemies/actors/enemy_database_test.h"

#include "core/developer/developer_mode.h"
#include "data/enemy_database.h"
#include "enemies/base_enemy.h"

COMPONENT(EnemyDatabaseTest, Component, _datas);

void EnemyDatabaseTest::OnCreate() { _baseEnemy = Get<BaseEnemy>(); }

void EnemyDatabaseTest::OnUpdate() {
  if (isDeveloperTool && Input::KeyWentDown("D") && !_datas.empty()) _baseEnemy->LoadData(Random::Pick(_datas), 1);
}
