/*
 * Keeps one signal per event id on a shared instance that the first registration creates; while
 * there is no instance, posts, removals and clearing do nothing.
 */
#include "core/events/event_dispatcher.h"

void EventDispatcher::RegisterListener(EventID id, Listener listener) {
  if (!s_instance) s_instance = Node::Create("Singleton - EventDispatcher")->Add<EventDispatcher>();
  s_instance->listeners_[id].Add(std::move(listener));
}

void EventDispatcher::RemoveListener(EventID id, const Listener& listener) {
  if (s_instance) s_instance->listeners_[id].Remove(listener);
}

void EventDispatcher::PostEvent(EventID id, const std::any& payload) {
  if (s_instance) s_instance->listeners_[id](payload);
}

void EventDispatcher::ClearAllListener() {
  if (s_instance) s_instance->listeners_.clear();
}
