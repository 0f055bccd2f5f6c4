#pragma once

#include <map>
#include <string>

#include "platform/online/rooms/rooms_wire_internal.h"

// Tending the roster and the store: who is in the room, who went silent, and a room store that vanished.
namespace Rooms::Inside {

struct Tending {
  double lastSeen = 0;                                   // of the newest record of the room that its master signed
  bool seatedOnce = false;                               // the master's record has shown this player among the seated
  std::map<std::string, Clock::time_point> listedSince;  // ids that the record lists and that have not spoken yet
  Clock::time_point nextRefresh, nextLook;               // of the record; for a room like this one, while alone in it
  Clock::time_point lookUntil;                           // a room made here, for a while after it was made
  int64_t streamMade = 0;                                // when the room stream that this player follows was made
  Clock::time_point nextStoreLook;
  Clock::time_point enteredAt;  // this room, by this player
  Clock::time_point nextSpeak;  // of a joiner not yet seated, its properties again
};

/// Once the link has been down or silent for longer than a link is waited for, the game is told that it is lost, and
/// the worker closes it. The lock is held. The beats' thread looks too: the worker may be waiting behind a request on
/// the dead line, which ends only with its own time-out.
void GiveUpALostLine();

/// A member out of the room for good, never seated again; the game is told that it left unless it was told already.
/// The lock is held.
void Unseat(const std::string& userId);

/// Every player reads the room's record now and then and learns of those who joined; the master also writes back who
/// is in the room. Everyone drops those who went silent.
void Tend();

}  // namespace Rooms::Inside
