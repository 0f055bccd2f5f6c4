/*
 * Hands out one lazily made object that is never destroyed, so callbacks it owns stay callable.
 */
#include "platform/base/callback.h"

Ref<Object> WholeRun() {
  struct Game : Object {};
  static Object* game = new Game;
  return game;
}
