/*
 * Builds the score format anew on each call, so it follows a change of language.
 */
#include "level/flow/gameplay_config.h"

#include "core/text/localization.h"

std::string GameplayConfig::STRING_BIGSCORE() { return "{1} + {0} " + Localization::Get("s_Score"); }
