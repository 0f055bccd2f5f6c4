#pragma once

#include <nats/nats.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/online/rooms/rooms_wire_internal.h"

// Connecting: the link to the server, the room store that it holds, and what a broken or closed link leaves.
namespace Rooms::Inside {

constexpr const char* kBucket = "drevalon_rooms";
constexpr const char* kStream = "DREVALON_ROOMS";
// A server that is back within this long finds the room where it stood.
constexpr auto kReconnectWindow = std::chrono::seconds(15);

/// The link to the server.
struct Line {
  std::string servers, credentials;
  natsConnection* connection = nullptr;
  jsCtx* jetStream = nullptr;
  kvStore* bucket = nullptr;
  bool connected = false, leaving = false, linkDown = false;
  // The line is silent: this player's own beats do not come back, though the link is not known to be down.
  bool quiet = false;
  bool silentLoss = false;  // the link went down after the line had gone silent
  bool toldLost = false;    // the game was told that the link is lost, which the worker is yet to close
  Clock::time_point linkDownSince;
  // Subscriptions let go of while the connection lives, freed with it: its reader may be taking in a message for one.
  std::vector<natsSubscription*> unsubscribed;
};

/// What the lock gave up, to be destroyed once it is let go: the client's threads may be waiting for it.
struct Leftovers {
  std::vector<natsSubscription*> subscriptions;
  kvStore* bucket = nullptr;
  jsCtx* jetStream = nullptr;
  natsConnection* connection = nullptr;

  Leftovers() = default;
  Leftovers(Leftovers&& other) noexcept { std::swap(*this, other); }
  Leftovers& operator=(Leftovers&& other) noexcept {
    std::swap(subscriptions, other.subscriptions);
    std::swap(bucket, other.bucket);
    std::swap(jetStream, other.jetStream);
    std::swap(connection, other.connection);
    return *this;
  }
  /// Takes the lock unless it holds nothing: one that holds anything is let go of outside it.
  ~Leftovers();
};

/// What a file of credentials holds: the server's own credentials of a user, or a user and a password.
struct Credentials {
  bool serverFile = false;
  std::string user, password;
};

/// What may be logged or shown of a server's address: never its password.
std::string WithoutCredentials(std::string url);
std::variant<Credentials, std::string> ReadCredentials(const std::string& file);

/// The room and then the link, all that the lock gave up with them. The lock is held.
Leftovers CloseConnection();
/// The room records, with no rollups.
bool MakeBucket(jsCtx* jetStream, kvStore** bucket);
/// When the stream was made, in nanoseconds; 0 if it is not there, and nothing if the server does not answer.
std::optional<int64_t> StreamMade(jsCtx* jetStream, const char* name);
/// The room stream, made or brought to its limits. Neither it nor the records take a rollup where this player may say
/// so.
bool OpenStream(jsCtx* jetStream);

void DoConnect();
void DoDisconnect();

}  // namespace Rooms::Inside
