/*
 * Lists the fields of a boss's timed move along one axis.
 */
#include "bosses/framework/dot_move_linear.h"

FIELDS(DotMoveLinear, pos, moveTime, ease);
