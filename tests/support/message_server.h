#pragma once

#include <nats/nats.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// A loopback port that nothing listens on, for the moment.
int FreePort();

/// Real message servers on free loopback ports, with their data in a temporary folder: one, or a cluster of them.
/// Stopped and removed with the object.
class MessageServers {
 public:
  /// With a password, each server lets in only that user.
  explicit MessageServers(int count = 1, std::string user = "", std::string password = "")
      : MessageServers(count, std::move(user), std::move(password), false) {}
  /// Open to the public, as the game's docs set one up: the players' account "player" with this password may do only
  /// what a game needs; a client with no credentials is the operator, who may do anything.
  static MessageServers Public(std::string password, int count = 1);
  MessageServers(MessageServers&&) = default;
  ~MessageServers();

  /// All of them, separated by commas, or one.
  std::string Urls() const;
  std::string Url(int index) const;
  /// With the user and password in it.
  std::string UserUrl(int index) const;
  int Port(int index) const { return servers_.at(index).port; }
  void Stop(int index);
  /// Again, on the same port and with the same data.
  void Start(int index);
  /// Until every server answers and, in a cluster, the room store has a leader.
  void WaitUntilReady() const;

 private:
  struct Server {
    int port = 0, clusterPort = 0;
    pid_t pid = 0;
  };
  MessageServers(int count, std::string user, std::string password, bool asInPublic);

  std::string folder_, user_, password_;
  bool public_ = false;
  std::vector<Server> servers_;
};

/// A beat of the game's form into this room, as sent, signed by a key made for it alone: a stranger's throwaway player.
std::string BeatOfAThrowawayKey(const std::string& room);

/// Messages, each on its subject, sent again and again for so long, 100,000 a second: a hundredth of a second's worth
/// at every hundredth of a second. Gives how many went. One client on loopback sends three to six times as many, more
/// than a game under the sanitizers can take in even when it drops each at once: there every message that the client
/// library brings costs an instrumented allocation, and the line's pings go unanswered.
int64_t Flood(natsConnection* connection, const std::vector<std::pair<std::string, std::string>>& messages,
              std::chrono::milliseconds time);

/// A player of the game's rooms that is written by the test: it joins the game's room as the second player, and then
/// says whatever it is told to, well formed or not. Its id is its own signing key, as a game's is; it signs what it
/// sends, and reads only what is signed.
class RawPeer {
 public:
  explicit RawPeer(const std::string& urls);
  ~RawPeer();

  /// The first room in the store, joined by compare-and-set, with a hello and, as a game comes in, an empty table of
  /// properties. False if there is none with a free seat.
  bool JoinOpenRoom(bool sayWhereItStands = true);
  /// The room store and stream where no game has made them yet, as an older game made them: with no limits.
  void MakeStore();
  /// A room of its own, with these properties in the game's form, whose master it is. It answers each question for its
  /// clock after `clockDelay`, as over a slow line, and keeps the room's record fresh with each beat.
  void MakeRoom(const nlohmann::json& properties, std::chrono::milliseconds clockDelay, int maxPlayers = 2);
  /// Hears a room's messages, kept ones from the start, without taking a seat.
  void Follow(const std::string& room);
  const std::string& Room() const { return room_; }
  const std::string& UserId() const { return userId_; }
  /// A message of the game's form from this peer, sent now, with these fields added; `keep` sends it through the
  /// stream.
  void Send(const std::string& kind, nlohmann::json fields, bool keep = false, std::string room = "");
  /// The same, saying that it is from `from`, but signed with this peer's key, as a forger can.
  void SendAs(const std::string& from, const std::string& kind, nlohmann::json fields, bool keep = false);
  /// Anything at all, on the room's subject.
  void SendRaw(const std::string& text, bool keep = false);
  /// Everything that it heard from the others so far, sent again as it came.
  void Replay();
  /// Writes these ids into the room's record by compare-and-set, whatever its seats.
  bool List(const std::vector<std::string>& userIds);
  /// The players that the room's record lists.
  std::vector<std::string> Listed();
  /// A beat; a master also refreshes its record, and seats those who listed themselves.
  void Beat();
  /// The messages that the room's players sent since the last call, of this kind, by anyone but this peer.
  std::vector<nlohmann::json> Take(const std::string& kind);

 private:
  /// Signs a room's record as its master, as a game does.
  void Attest(nlohmann::json& record) const;
  /// Its signature, and then the text, as the game sends a message.
  std::string Signed(const std::string& text) const;
  static void OnMessage(natsConnection*, natsSubscription*, natsMsg* message, void* self);
  static void OnTimeAsked(natsConnection*, natsSubscription*, natsMsg* message, void* self);
  /// Unsubscribes it and keeps it to free after the connection: the connection's reader may be taking a message in
  /// for it at this moment.
  void LetGo(natsSubscription*& subscription);

  natsConnection* connection_ = nullptr;
  jsCtx* jetStream_ = nullptr;
  natsSubscription *live_ = nullptr, *kept_ = nullptr, *time_ = nullptr;
  std::vector<natsSubscription*> letGo_;  // of rooms followed before
  std::chrono::milliseconds clockDelay_{0};
  std::string room_, userId_;
  unsigned char secretKey_[64];
  int64_t sent_[2] = {0, 0};
  std::mutex mutex_;
  std::vector<nlohmann::json> heard_;
  std::vector<std::pair<std::string, bool>> heardAsSent_;
};
