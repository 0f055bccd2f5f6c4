#pragma once

#include <nats/nats.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/online/rooms/rooms_wire_internal.h"

// What arrives, on the client's threads: the room's messages, the clock's questions and the link's ups and downs.
namespace Rooms::Inside {

constexpr size_t kMostHeard = 16;  // ids heard from that are not members, waiting for the record to list them

struct Member {
  std::string userId;
  Rooms::Table properties;
  Clock::time_point lastBeat;
  bool heard = false;  // it has spoken since this player came in
  bool away = false;   // silent for the time-to-live: the others were told that it left
  bool saidBye = false;
  int64_t lastNumber[2] = {0, 0};  // of its last message on the live subject and on the kept one
  // Kept messages passed over by a later one: sent again after the server failed them, each still counts once.
  std::set<int64_t> missing;
};

/// A message from a player whom this one has not yet read in the room's record.
struct Held {
  json object;
  bool kept;
  Clock::time_point came;
};

/// One who is not yet a member of the room, and spoke.
struct Heard {
  Clock::time_point spoke;         // last
  int64_t lastNumber[2] = {0, 0};  // of its last message on the live subject and on the kept one
  bool saidProperties = false;     // which a game sends as it comes in: one that only speaks takes no seat
};

/// Of those who are not members of the room.
struct Arrivals {
  std::vector<Held> held;              // in the order they came
  std::set<std::string> gone;          // left the room, or went silent: never a member again
  std::map<std::string, Heard> heard;  // ids not yet members
};

/// Those heard who said nothing more for the time-to-live. The lock is held.
void ForgetQuietJoiners();
/// What a member of the room said, once and in order. The lock is held.
void Take(json& object, Member& member);
/// The live subject's messages come with no closure, the kept one's with one.
void OnRoomMessage(natsConnection*, natsSubscription*, natsMsg* message, void* kept);
void OnTimeAsked(natsConnection* connection, natsSubscription*, natsMsg* message, void*);
void OnLinkDown(natsConnection*, void*);
void OnLinkBack(natsConnection*, void*);
void OnLinkClosed(natsConnection*, void*);

}  // namespace Rooms::Inside
