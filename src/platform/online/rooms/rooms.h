#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/math.h"

/// Small rooms of players on a message server, for playing together. Nothing here blocks a frame: answers come on the
/// main thread in a later frame. With no address given, the game uses its own server on loopback (room_server.h).
namespace Rooms {

/// What a property or an argument may hold. What a peer sends arrives with the type it was sent with, or not at all:
/// check the type and the range before using it.
using Value = std::variant<bool, int32_t, float, double, std::string, std::vector<int32_t>>;
using Table = std::map<std::string, Value>;

struct Player {
  std::string userId;
  bool isLocal = false;
  bool isMaster = false;  // the first of those in the room who are still there
  Table properties;       // the last that it sent
};

struct RoomOptions {
  int maxPlayers = 2;
  int playerTtlMs = 3000;  // how long a player who stops answering still counts as in the room
  Table properties;        // all of them are matched by `JoinRandom`
};

/// `Refused`: the server turned down the credentials that it was given.
enum class Cause { Requested, ClientTimeout, ServerLost, Refused };

struct Listener {
  Action onConnected, onJoinRandomFailed, onCreatedRoom, onJoinedRoom, onLeftRoom;
  Callback<const Player&> onPlayerEntered, onPlayerLeft;
  Callback<Cause> onDisconnected;
  /// Also for the local player's own sends, with the keys that were sent: at once, in the order of the sends.
  Callback<const Player&, const Table&> onPlayerProperties;
  /// A call from another player of the room, with the time on the network clock at which it was sent, by the
  /// sender's word but never later than its arrival: calls held up on the way come later, but with the times they
  /// were made.
  Callback<const Player&, const std::string&, const std::vector<Value>&, double> onCall;
  /// A position written by the other player who owns the view.
  Callback<int, Vec2> onStream;
  /// The link to the server broke, and the client tries again for some seconds; then it is back, or it is lost for
  /// good with `onDisconnected(ClientTimeout)`. The room is kept meanwhile, and only its kept messages wait to be sent.
  Action onLinkDown, onLinkBack;
};

/// Listeners stay until their owner is gone; each gets every event that it has a callback for.
void Listen(Listener listener);

/// "nats://HOST:PORT", several separated by commas, for a cluster; "nats://USER:PASSWORD@HOST:PORT" gives a password,
/// and "tls://" asks for TLS.
/// Empty: the game's own server. The credentials file, for a server of the list, holds either the server's own
/// credentials of a user or one line "USER:PASSWORD".
void SetServers(const std::string& servers, const std::string& credentials = "");
/// What keeps a list of servers, or a file of credentials, from being used; empty where nothing does.
std::string ServersProblem(const std::string& servers);
std::string CredentialsProblem(const std::string& file);

void Connect();
/// Leaves the room first: `onLeftRoom`, then `onDisconnected(Requested)`.
void Disconnect();
bool IsConnected();
/// The server of the cluster that the link goes to now; empty without one.
std::string ConnectedUrl();
bool InRoom();
/// Nothing is left to answer, and no link is open.
bool IsIdle();

/// The first open room with room for one more whose properties include all of these, or `onJoinRandomFailed`.
/// A room that this player left since it connected is passed over: its master would not seat it again.
void JoinRandom(const Table& properties);
void CreateRoom(const RoomOptions& options);
void SetRoomOpen(bool open);
/// Leaves the room and stays connected: `onLeftRoom`.
void LeaveRoom();
/// By the room's master: the player gives its seat up for good, and is told so by the room's record; here it is gone
/// at once, with `onPlayerLeft`. The master, alone again, looks for a while for another room like its own whose master
/// waits alone, as after making its room.
void SendAway(const std::string& userId);
/// The local player first.
std::vector<Player> PlayersInRoom();
const std::string& UserId();
/// Replaces the local player's properties; every player in the room is told, this one too.
void SetLocalProperties(const Table& properties);

/// To every other player in the room. A kept call also reaches those who join or reconnect later, in order.
void Call(const std::string& name, const std::vector<Value>& arguments, bool keep);
/// A view id that is this player's in this room.
int AllocateViewId();
void WriteStream(int viewId, Vec2 position);
/// Seconds, the same on every client of the room to within half a round trip to the room's master.
double NetworkTime();

/// The frame loop calls them.
void Deliver();
void Close();

}  // namespace Rooms
