#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core.h"
#include "platform/online/rooms/rooms_arrive_internal.h"
#include "platform/online/rooms/rooms_connect_internal.h"
#include "platform/online/rooms/rooms_join_internal.h"
#include "platform/online/rooms/rooms_send_internal.h"
#include "platform/online/rooms/rooms_tend_internal.h"
#include "platform/online/rooms/rooms_wire_internal.h"

// A room is a record in a key-value bucket, claimed by compare-and-set. Its kept calls and property changes are one
// subject of a stream, which a joiner reads from the start; heartbeats, positions and passing calls are plain
// messages of another subject.
//
// Anyone who reaches the server can write to a room, so nothing that a message or the record says is taken on its
// word. A player's id is its public signing key, made anew each run: every message is signed, and counts only as
// from the player whose key signs it, once, in the order it was sent on its subject. The room's master decides who
// is in the room: a listed id becomes a member once it has spoken, while there is a seat, and one who left stays
// left. The master writes that list back to the record.
//
// One worker thread runs the jobs that wait on the server (connecting, joining, tending), one sends the beats, and the
// client's own threads bring what arrives. Each part keeps its own fields in `Link`.
namespace Rooms::Inside {

constexpr size_t kMostPending = 4000;  // events waiting for the main thread; a flood beyond is dropped

/// What the threads of the link share. Everything below is guarded by `mutex`.
struct Link {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> jobs;  // run by the worker, in order
  std::vector<std::function<void()>> events;
  bool stopping = false, droppedEvents = false;
  int busy = 0;  // jobs not yet done

  unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
  std::string userId;

  Line line;
  Room room;
  Sending sending;
  Arrivals arrivals;
  Tending tending;

  Link() {
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness for the co-op keys");
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    randombytes_buf(sending.idKey, sizeof sending.idKey);
    userId.resize(kIdLength + 1);
    sodium_bin2hex(userId.data(), userId.size(), publicKey, sizeof publicKey);
    userId.pop_back();
  }
};

extern Link state;
extern std::vector<Rooms::Listener> listeners;

template <class F>
void Post(F&& event) {
  if (state.events.size() >= kMostPending) {
    if (!std::exchange(state.droppedEvents, true)) Log::Warning("co-op: a flood of messages was cut short");
    return;
  }
  state.events.push_back(std::forward<F>(event));
}

template <class Field, class... Args>
void Tell(Field field, Args... args) {
  for (const Rooms::Listener& listener : std::vector(listeners)) (listener.*field)(args...);
}

Member* FindMember(const std::string& userId);
bool IsMaster();
/// The local player's own table is the one it last set, as the others will have it once it arrives.
Rooms::Player PlayerOf(const Member& member);

}  // namespace Rooms::Inside
