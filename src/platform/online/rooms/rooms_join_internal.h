#pragma once

#include <nats/nats.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/online/rooms/rooms_arrive_internal.h"
#include "platform/online/rooms/rooms_connect_internal.h"

// Joining: finding a room, taking a seat in it, making one, and leaving it.
namespace Rooms::Inside {

// For so long after making its room, or sending its partner away: two players who searched at about the same moment
// each made one, and a later search finds the waiting room by itself.
constexpr auto kLookingAlone = std::chrono::seconds(10);

/// The room that this player is in.
struct Room {
  std::string id;               // empty outside a room
  std::vector<Member> members;  // in the order of the room's record; the local player is among them
  Rooms::Table localProperties, roomProperties;
  int maxPlayers = 2, ttlMs = 3000;
  bool wantOpen = true;
  std::set<std::string> left;  // rooms that this player left since it connected
  natsSubscription *live = nullptr, *kept = nullptr, *time = nullptr;
  std::atomic<double> timeOffset = 0;
  int lastViewId = 0;
};

std::string RoomKey(const std::string& room);
/// The room that this player listed itself in gave it no seat, as when the seats went to others first: it takes itself
/// off the list and passes the room over from now on, and the game, which never heard of the room, is told that the
/// search found none, so that it makes its own.
void PassOver(const std::string& room, const char* why);
/// The room's kept messages, from the start of the stream, in order, and carried on across a reconnection.
natsStatus FollowKept(const std::string& room, natsSubscription** kept);
/// Changes the room's record by compare-and-set, and at the last try over any change; false if it is gone.
/// A record that someone else made unreadable is, for its master, one to write anew (`orAnew`).
bool EditRecord(const std::string& room, const std::function<void(Record&)>& change, bool orAnew = false);
/// Seconds since the master last saw to the room; a record dated ahead of now is as stale as one long past.
double Age(const Record& record);
/// What the room held, to be let go of once the lock is. The lock is held.
Leftovers ForgetRoom();

void DoJoinRandom(Rooms::Table wanted);
/// Of two rooms like this one whose masters wait alone, both keep the one whose id is smaller.
void JoinASmallerRoom(const std::string& room, const Rooms::Table& properties);
void DoCreate(Rooms::RoomOptions options);
void DoLeave(bool tell);

}  // namespace Rooms::Inside
