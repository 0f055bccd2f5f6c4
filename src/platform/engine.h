// The engine, as the game sees it. Precompiled, so including it costs nothing.
#pragma once

#include "platform/core.h"
#include "platform/input/input.h"
#include "platform/run/engine.h"
