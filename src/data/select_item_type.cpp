/*
 * Registers the fields of a counted item and requires its description to be a known text key.
 */
#include "data/select_item_type.h"

#include "core/text/localization.h"

ASSET(SelectItemType, Asset, id, watchAdsToUse, premiumUnlock, cost, sprite, itemType, decription, costDiamod,
      timeHourUnlimited, defaultValue);

void SelectItemType::Validate(Validator& validator) const { Localization::RequireKey(validator, decription); }
