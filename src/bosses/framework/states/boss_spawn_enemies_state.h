// A boss calls in a formation of its minions: they fly out of it to their places one by one, and some of them then
// chase the ship. The minions are made once, wait in their pool, and are released again at each use of the state.
#pragma once

#include "bosses/framework/states/base_boss_state.h"
#include "core/patterns/simple_pool.h"
#include "level/waves/enemies_contain.h"

class BaseEnemy;

/// Makes `count` minions at `at`, counts them among the level's enemies, and puts them away hidden in their pool until
/// an attack releases them. Only they go back: the level's other enemies stay where they are.
template <class Minion>
std::vector<Ref<Minion>> MakeHiddenMinions(TemplateOf<Minion> minion, int count, Vec3 at,
                                           const std::function<void(Minion&)>& prepare) {
  std::vector<Ref<Minion>> made;
  Ref registry = EnemiesContain::Instance;
  for (int i = 0; i < count; ++i) {
    Ref one = SimplePool::Spawn(minion, at);
    prepare(*one);
    made.push_back(one);
    if (registry) registry->AddActive(one);
  }
  for (Ref one : made) registry ? registry->Retire(one) : SimplePool::Despawn(one);
  return made;
}

/// The formation is a text: rows end with ".", cells are split by ",", and any cell but "0" or an empty one is a
/// place. Places are 0.75 units apart, centred on `rootPos`, the first cell of a row on the right; rows are 0.5 apart
/// going down.
class BossSpawnEnemiesState : public BaseBossAttackState {
 public:
  std::string endAttackAnim;
  int numberEnemy = 0;         // at most one a place
  int numberEnemyChase = 5;    // of those released, how many go for the ship
  float enemyMultiHP = 5;      // times a minion's hit points
  float delayPerSpawn = 0.2f;  // seconds
  TemplateOf<BaseEnemy> prefabEnemy;
  Vec3 rootPos{0};
  Ref<TextAsset> stayPosData;
  std::vector<Vec3> _listStayPos;
  std::vector<Ref<BaseEnemy>> _listEnemy;

  static std::vector<Vec3> ReadPlaces(std::string_view formation, Vec3 root);

  void OnInit(Ref<BaseBossFSM> controller) override;
  void OnEnter() override;

  void Validate(Validator& validator) const override;
  void CheckNames(const SkeletonCheck& check) const override;

 private:
  Routine Release();
  void Release(Ref<BaseEnemy> minion, Vec3 place) const;
  void SendSomeAtShip();
  /// When the boss dies its minions go with it.
  void KillMinions();
};
