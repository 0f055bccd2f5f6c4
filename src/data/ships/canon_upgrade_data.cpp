/*
 * Registers the table of power level damage and requires the 20 rows that max power adds up.
 */
#include "data/ships/canon_upgrade_data.h"

FIELDS(CanonUpgarde, percentDamageBonnus);
ASSET(CanonUpgardeDatabase, Asset, canonsUpgrade);

void CanonUpgardeDatabase::Validate(Validator& validator) const {
  validator.Require(canonsUpgrade.size() >= 20, "max power sums 20 rows");
}
