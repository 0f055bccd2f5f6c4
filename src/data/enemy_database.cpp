/*
 * Lists the asset's fields and rejects, at validation, an enemy whose HP or bullet speed is not
 * above 0.
 */
#include "data/enemy_database.h"

ASSET(EnemyDatabase, Asset, ID, LookOnMove, HP, bulletSpeed, rotationOnHouse);

void EnemyDatabase::Validate(Validator& validator) const {
  validator.Require(HP > 0, "HP must be above 0");
  validator.Require(bulletSpeed > 0, "a bulletSpeed of 0 fires nothing");
}
