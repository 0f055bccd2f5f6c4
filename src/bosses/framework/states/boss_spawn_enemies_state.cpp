/*
 * Reads a formation into places, prepares one hidden minion for each place in use, and sends them
 * out each time the state is entered. `OnInit` must run first, because it fills the two lists that
 * the rest works on, in which a minion and its place share an index. On entry a routine waits for
 * the opening animation, releases the minions that are not already out, picks some to chase the
 * ship, plays the closing animation and idles.
 */
#include "bosses/framework/states/boss_spawn_enemies_state.h"

#include "bosses/framework/base_boss_fsm.h"
#include "core/patterns/simple_pool.h"
#include "core/root/game_utils.h"
#include "enemies/base_enemy.h"
#include "level/flow/gameplay_controller.h"
#include "level/waves/enemies_contain.h"

RECORD(BossSpawnEnemiesState, BaseBossAttackState, endAttackAnim, numberEnemy, numberEnemyChase, enemyMultiHP,
       delayPerSpawn, prefabEnemy, rootPos, stayPosData);

// Whitespace is dropped first, so the text may be laid out in lines and columns without changing
// its meaning.
std::vector<Vec3> BossSpawnEnemiesState::ReadPlaces(std::string_view formation, Vec3 root) {
  std::string text;
  for (char c : formation) {
    if (!std::isspace(static_cast<unsigned char>(c))) text += c;
  }
  std::vector<Vec3> places;
  auto rows = Split(text, '.');
  for (int row = 0; row < std::ssize(rows); ++row) {
    auto cells = Split(rows[row], ',');
    // Cells are numbered from 1 around this middle. Three cells give 2, so they stand at 0.75, 0
    // and -0.75 from the root; two give 1.5, so they stand at 0.375 and -0.375.
    float middle = (static_cast<float>(cells.size()) + 1) * 0.5f;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
      // A skipped cell keeps its share of the width: "1,0,1" gives places at 0.75 and -0.75 with a
      // gap between them.
      if (cells[cell].empty() || cells[cell] == "0") continue;
      places.push_back(root +
                       Vec3((middle - static_cast<float>(cell + 1)) * 0.75f, -0.5f * static_cast<float>(row), 0));
    }
  }
  return places;
}

void BossSpawnEnemiesState::Validate(Validator& validator) const {
  validator.Require(numberEnemy > 0, "a spawning state needs a numberEnemy");
  if (stayPosData) {
    validator.Require(!ReadPlaces(stayPosData->text, rootPos).empty(), "its formation has no place");
  }
}

void BossSpawnEnemiesState::CheckNames(const SkeletonCheck& check) const {
  BaseBossAttackState::CheckNames(check);
  check.Animation(endAttackAnim);
}

void BossSpawnEnemiesState::OnInit(Ref<BaseBossFSM> controller) {
  BaseBossAttackState::OnInit(controller);
  _listStayPos = ReadPlaces(stayPosData->text, rootPos);
  // Each minion needs a place of its own, since `Release` looks its place up by the minion's
  // index. With 8 asked for and 6 places, 6 are made.
  numberEnemy = std::clamp(numberEnemy, 0, static_cast<int>(_listStayPos.size()));

  Ref level = GameplayController::Instance;
  _listEnemy = MakeHiddenMinions<BaseEnemy>(prefabEnemy, numberEnemy, bossController->centerPoint->Position(),
                                            [level](BaseEnemy& minion) {
                                              minion.LoadData(level->enemiesNormalDB.at(0), 1);
                                              minion.canShoot = false;
                                              minion.rotationSpeed = 1;
                                            });
  // Registered at the start and not on entry, so that the minions also go when the boss dies in
  // another state.
  GameUtils::AddHandler<GameEvent::OnAEnemyDead>({this, [this](const GameEvent::OnAEnemyDead& death) {
                                                    if (death.enemy == bossController) KillMinions();
                                                  }});
}

void BossSpawnEnemiesState::OnEnter() {
  Play(attackAnimLayer, attackAnim, /*loop=*/false, animSpeed);
  disposable = Run(Release());
}

Routine BossSpawnEnemiesState::Release() {
  co_await AnimationEnds(attackAnim);
  for (int index = 0; index < std::ssize(_listEnemy); ++index) {
    // `CountDown` uses up the variable it is given, so each turn counts on a fresh copy and
    // `delayPerSpawn` keeps its value.
    if (float wait = delayPerSpawn; wait > 0) co_await CountDown(wait);
    // A survivor of the last use is still active and keeps its position and hit points; its turn
    // still costs the delay.
    if (Ref minion = _listEnemy[index]; minion && !minion->IsActive()) Release(minion, _listStayPos[index]);
  }
  SendSomeAtShip();
  Play(attackAnimLayer, endAttackAnim, /*loop=*/false);
  co_await AnimationEnds(endAttackAnim);
  GoIdle(overideIdleTime);
}

// One that was shot down last time is brought back whole: listed, and open to damage again.
void BossSpawnEnemiesState::Release(Ref<BaseEnemy> minion, Vec3 place) const {
  minion->SetPosition(bossController->centerPoint->Position());
  minion->SetActive(true);
  minion->canTakeDamage = true;
  EnemiesContain::Instance->AddActive(minion);
  minion->MultiHP(true, enemyMultiHP);
  minion->MoveToPos(place, 2, Ease::OutQuad, nullptr);
}

void BossSpawnEnemiesState::SendSomeAtShip() {
  auto mayChase = [](Ref<BaseEnemy> minion) { return minion && minion->IsActive() && !minion->IsChasingPlayer; };
  auto chase = [](Ref<BaseEnemy> minion) { minion->ChasePlayer(Random::Range(0.0f, 2.0f), 3, 2, true, Ease::Linear); };
  int sent = 0;
  // A draw can hit a minion that may not chase, and is then spent without sending one. If 5 draws
  // send 3, the pass below looks for the other 2 in list order, and settles for fewer when no more
  // can go.
  for (int draw = 0; draw < numberEnemyChase && !_listEnemy.empty(); ++draw) {
    Ref minion = Random::Pick(_listEnemy);
    if (!mayChase(minion)) continue;
    chase(minion);
    ++sent;
  }
  for (Ref minion : _listEnemy) {
    if (sent >= numberEnemyChase) break;
    if (!mayChase(minion)) continue;
    chase(minion);
    ++sent;
  }
}

void BossSpawnEnemiesState::KillMinions() {
  for (Ref minion : _listEnemy) {
    // Those waiting in the pool are inactive and are passed over, so they do not die without
    // having been released.
    if (minion && minion->IsActive()) minion->OnKill();
  }
}
