/*
 * Sets the drawing layer once, at creation, but arranges the late sound and the timed despawn at
 * every enable, because a pooled effect is enabled anew for each use.
 */
#include "level/effects/par_layer.h"

#include "core/audio/music_manager.h"
#include "core/helpers/helper.h"
#include "core/patterns/simple_pool.h"

COMPONENT(parLayer, Component, changeLayer, newLayerName, newSortingName, AutoDel, delTime);

void parLayer::OnCreate() {
  Ref drawable = Get<Drawable>();
  if (!changeLayer || !drawable) return;
  drawable->sortingLayer = newLayerName;
  drawable->order = newSortingName;
}

void parLayer::OnEnable() {
  Ref particles = Get<Particles>();
  Ref source = Get<AudioSource>();
  // Without a start delay the source keeps its own settings; with one, the sound waits as long as
  // the particles do.
  if (particles && particles->delay > 0 && source) {
    source->playOnEnable = false;
    source->Stop();  // its enable hook may have come first
    Start(PlayLate(source->clip, particles->delay));
  }
  if (AutoDel) Start(Helper::StartAction({this, &parLayer::DestroyMySelf}, delTime));
}

Routine parLayer::PlayLate(Ref<AudioClip> clip, float delay) {
  co_await Seconds(delay);
  MusicManager::Instance()->PlayOneShot(clip);
}

void parLayer::DestroyMySelf() { SimplePool::Despawn(this); }
