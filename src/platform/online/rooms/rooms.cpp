#include "platform/online/rooms/rooms.h"

#include <thread>

#include "platform/online/rooms/rooms_link_internal.h"

namespace Rooms::Inside {

Link state;
std::vector<Rooms::Listener> listeners;

Member* FindMember(const std::string& userId) {
  auto found = std::ranges::find(state.room.members, userId, &Member::userId);
  return found == state.room.members.end() ? nullptr : &*found;
}

bool IsMaster() { return !state.room.members.empty() && state.room.members.front().userId == state.userId; }

Rooms::Player PlayerOf(const Member& member) {
  bool isLocal = member.userId == state.userId;
  return {.userId = member.userId,
          .isLocal = isLocal,
          .isMaster = !state.room.members.empty() && state.room.members.front().userId == member.userId,
          .properties = isLocal ? state.room.localProperties : member.properties};
}

namespace {

constexpr auto kBeat = std::chrono::milliseconds(400);
// So long without hearing its own beats back, a player's line counts as silent.
constexpr auto kQuietLine = std::chrono::milliseconds(2000);

std::thread worker, beater;

void Work() {
  std::unique_lock lock(state.mutex);
  while (!state.stopping || !state.jobs.empty()) {
    state.wake.wait_for(lock, std::chrono::milliseconds(50), [] { return state.stopping || !state.jobs.empty(); });
    while (!state.jobs.empty()) {
      std::function<void()> job = std::move(state.jobs.front());
      state.jobs.pop_front();
      lock.unlock();
      job();
      lock.lock();
      --state.busy;
    }
    lock.unlock();
    Tend();
    lock.lock();
  }
}

/// Beats go out on a thread of their own: over a poor line the worker may wait seconds for the room store to answer,
/// and a player who stops beating for the time-to-live is gone for the others. For the same reason it is this thread
/// that gives up a line that stayed silent for as long as a link is waited for.
void Beat() {
  std::unique_lock lock(state.mutex);
  while (!state.stopping) {
    state.wake.wait_for(lock, kBeat, [] { return state.stopping; });
    GiveUpALostLine();
    if (!state.stopping && !state.room.id.empty() && !state.line.linkDown) {
      Publish(Subject(state.room.id, "live"), Message("beat"), false);
      SendAgain();
      // Its own beats come back through the server: when they stop, the line is silent, whoever else is.
      Member* local = FindMember(state.userId);
      if (local && !state.line.quiet && Clock::now() - local->lastBeat > kQuietLine) {
        state.line.quiet = true;
        state.line.linkDownSince = local->lastBeat;
        Log::Info("co-op: the line to the server is silent");
        Post([] { Tell(&Rooms::Listener::onLinkDown); });
      }
    }
  }
}

void Queue(std::function<void()> job) {
  std::lock_guard lock(state.mutex);
  if (!worker.joinable()) worker = std::thread(&Work), beater = std::thread(&Beat);
  ++state.busy;
  state.jobs.push_back(std::move(job));
  state.wake.notify_all();
}

}  // namespace

}  // namespace Rooms::Inside

using namespace Rooms::Inside;

void Rooms::Listen(Listener listener) {
  std::erase_if(listeners, [](const Listener& each) {
    return !each.onConnected && !each.onJoinRandomFailed && !each.onCreatedRoom && !each.onJoinedRoom &&
           !each.onLeftRoom && !each.onPlayerEntered && !each.onPlayerLeft && !each.onDisconnected &&
           !each.onPlayerProperties && !each.onCall && !each.onStream && !each.onLinkDown && !each.onLinkBack;
  });
  listeners.push_back(std::move(listener));
}

void Rooms::SetServers(const std::string& servers, const std::string& credentials) {
  std::lock_guard lock(state.mutex);
  state.line.servers = servers;
  state.line.credentials = credentials;
}

std::string Rooms::ServersProblem(const std::string& servers) {
  if (servers.empty()) return "";
  for (const std::string& url : Split(servers, ',')) {
    std::string_view rest = url;
    bool known = rest.starts_with("nats://") || rest.starts_with("tls://");
    rest.remove_prefix(known ? rest.find("://") + 3 : 0);
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
    // The port may be left out, for the usual one; an address of IPv6 is in brackets.
    size_t colon = rest.rfind(':');
    if (colon != std::string_view::npos && rest.find(']', colon) != std::string_view::npos)
      colon = std::string_view::npos;
    std::string_view host = rest.substr(0, colon);
    std::optional<int> port = colon == std::string_view::npos ? 4222 : ParseInt(rest.substr(colon + 1));
    bool hostFits = !host.empty() && host.find_first_of("/?# ") == std::string_view::npos;
    if (!known || !hostFits || !port || *port < 1 || *port > 65535)
      return fmt::format("\"{}\" is not a server's address such as nats://HOST:PORT", WithoutCredentials(url));
  }
  return "";
}

std::string Rooms::CredentialsProblem(const std::string& file) {
  std::variant<Credentials, std::string> read = ReadCredentials(file);
  auto* problem = std::get_if<std::string>(&read);
  return problem ? *problem : "";
}

void Rooms::Connect() { Queue(&DoConnect); }

void Rooms::Disconnect() { Queue(&DoDisconnect); }

bool Rooms::IsConnected() {
  std::lock_guard lock(state.mutex);
  return state.line.connected;
}

std::string Rooms::ConnectedUrl() {
  std::lock_guard lock(state.mutex);
  char url[256] = "";
  if (state.line.connection && state.line.connected)
    natsConnection_GetConnectedUrl(state.line.connection, url, sizeof url);
  return WithoutCredentials(url);
}

bool Rooms::InRoom() {
  std::lock_guard lock(state.mutex);
  return !state.room.id.empty();
}

bool Rooms::IsIdle() {
  std::lock_guard lock(state.mutex);
  return state.busy == 0 && state.events.empty() && !state.line.connection;
}

void Rooms::JoinRandom(const Table& properties) {
  Queue([properties] {
    if (state.line.connected) DoJoinRandom(properties);
  });
}

void Rooms::CreateRoom(const RoomOptions& options) {
  Queue([options] {
    if (state.line.connected) DoCreate(options);
  });
}

void Rooms::SetRoomOpen(bool open) {
  std::lock_guard lock(state.mutex);
  state.room.wantOpen = open;
  state.tending.nextRefresh = Clock::now();
}

void Rooms::LeaveRoom() {
  Queue([] { DoLeave(true); });
}

void Rooms::SendAway(const std::string& userId) {
  std::lock_guard lock(state.mutex);
  if (!IsMaster() || userId == state.userId) return;
  Unseat(userId);
  // Alone again, it looks for a while for another room like its own whose master waits alone, as after making one.
  state.tending.nextRefresh = Clock::now();
  state.tending.lookUntil = Clock::now() + kLookingAlone;
}

std::vector<Rooms::Player> Rooms::PlayersInRoom() {
  std::lock_guard lock(state.mutex);
  std::vector<Player> players;
  for (const Member& member : state.room.members) {
    if (!member.away) players.insert(member.userId == state.userId ? players.begin() : players.end(), PlayerOf(member));
  }
  return players;
}

const std::string& Rooms::UserId() { return state.userId; }

void Rooms::SetLocalProperties(const Table& properties) {
  std::lock_guard lock(state.mutex);
  state.room.localProperties = properties;
  if (!state.room.id.empty()) SendProperties(properties);
}

void Rooms::Call(const std::string& name, const std::vector<Value>& arguments, bool keep) {
  std::lock_guard lock(state.mutex);
  if (state.room.id.empty()) return;
  json encoded = json::array();
  for (const Value& argument : arguments) encoded.push_back(Encode(argument));
  Publish(Subject(state.room.id, keep ? "kept" : "live"), Message("call", {{"name", name}, {"args", encoded}}), keep);
}

int Rooms::AllocateViewId() {
  std::lock_guard lock(state.mutex);
  // Ids of different players differ by the player's place in the room.
  int place = static_cast<int>(std::ranges::find(state.room.members, state.userId, &Member::userId) -
                               state.room.members.begin());
  return (place + 1) * 1000 + ++state.room.lastViewId % 1000;
}

void Rooms::WriteStream(int viewId, Vec2 position) {
  std::lock_guard lock(state.mutex);
  if (state.room.id.empty()) return;
  Publish(Subject(state.room.id, "live"), Message("stream", {{"view", viewId}, {"x", position.x}, {"y", position.y}}),
          false);
}

double Rooms::NetworkTime() { return WallSeconds() + state.room.timeOffset.load(); }

void Rooms::Deliver() {
  std::vector<std::function<void()>> events;
  {
    std::lock_guard lock(state.mutex);
    if (state.events.empty()) return;
    events.swap(state.events);
    state.droppedEvents = false;
  }
  for (const auto& event : events) event();
}

void Rooms::Close() {
  if (!worker.joinable()) return;
  Queue(&DoDisconnect);
  {
    std::lock_guard lock(state.mutex);
    state.stopping = true;
    state.wake.notify_all();
  }
  worker.join();
  beater.join();
  worker = {};
  beater = {};
  std::lock_guard lock(state.mutex);
  state.events.clear();
  state.stopping = false;
}
