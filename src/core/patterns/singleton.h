#pragma once

#include "platform/engine.h"

/// For a component of which there is one: found in the scene, or else made and kept for the whole run.
template <class T>
class Singleton {
 public:
  static Ref<T> Instance() {
    static Ref<T> instance;
    if (!instance) instance = Scene::Find<T>();
    if (!instance) {
      instance = Node::Create("(singleton) " + TypeName(typeid(T)))->Add<T>();
      instance->KeepAcrossScenes();
    }
    return instance;
  }
};
