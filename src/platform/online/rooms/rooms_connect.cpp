#include <filesystem>
#include <thread>

#include "platform/base/files.h"
#include "platform/online/rooms/room_server.h"
#include "platform/online/rooms/rooms_link_internal.h"

namespace Rooms::Inside {

namespace fs = std::filesystem;

// The room stream: a room's kept messages go when it empties, or after ten minutes, or beyond the latest few
// thousand; no one of them is longer than any the game sends, and the stream as a whole stays small.
constexpr int kStreamAgeSeconds = 10 * 60;
constexpr int64_t kMostKeptInARoom = 5000;
constexpr int64_t kMostStreamBytes = int64_t(64) << 20;
constexpr int64_t kGreetingMs = 2000;
// For as long as a game waits for its link, a connect that failed, or a room store that another game is making at that
// moment, is tried again, unless the game has asked for something else meanwhile.
constexpr auto kConnectWindow = std::chrono::seconds(5);
constexpr auto kTryAgain = std::chrono::milliseconds(200);

Leftovers::~Leftovers() {
  if (subscriptions.empty() && !bucket && !jetStream && !connection) return;
  // The client library's reader looks a message's subscription up and then locks it: one freed in between would be
  // locked after it is gone. So a subscription is only unsubscribed while its connection lives, and freed after it.
  for (natsSubscription* subscription : subscriptions) natsSubscription_Unsubscribe(subscription);
  if (bucket) kvStore_Destroy(bucket);
  if (jetStream) jsCtx_Destroy(jetStream);
  if (connection) natsConnection_Destroy(connection);
  std::vector<natsSubscription*> freed;
  {
    std::lock_guard lock(state.mutex);
    std::vector<natsSubscription*>& waiting = state.line.unsubscribed;
    waiting.insert(waiting.end(), subscriptions.begin(), subscriptions.end());
    if (connection) freed = std::exchange(waiting, {});
  }
  for (natsSubscription* subscription : freed) natsSubscription_Destroy(subscription);
}

Leftovers CloseConnection() {
  Leftovers leftovers = ForgetRoom();
  leftovers.bucket = std::exchange(state.line.bucket, nullptr);
  leftovers.jetStream = std::exchange(state.line.jetStream, nullptr);
  leftovers.connection = std::exchange(state.line.connection, nullptr);
  RoomServer::Release();
  return leftovers;
}

std::string WithoutCredentials(std::string url) {
  size_t scheme = url.find("://"), at = url.rfind('@');
  if (scheme != std::string::npos && at != std::string::npos && at > scheme) url.erase(scheme + 3, at - scheme - 2);
  return url;
}

/// Credentials are a few lines at most: reading more, or from a pipe or a device, would only hold the worker.
constexpr size_t kMostCredentialBytes = 16 << 10;

std::variant<Credentials, std::string> ReadCredentials(const std::string& file) {
  std::optional<std::string> text = ReadPlainFile(file, kMostCredentialBytes);
  if (!text) {
    std::error_code error;
    if (!fs::exists(file, error)) return fmt::format("there is no file {}", file);
    if (!fs::is_regular_file(file, error)) return fmt::format("{} is not a plain file", file);
    if (fs::file_size(file, error) > kMostCredentialBytes)
      return fmt::format("{} is larger than {} KB, which no credentials are", file, kMostCredentialBytes >> 10);
    return fmt::format("cannot read {}", file);
  }
  std::string line = text->substr(0, text->find('\n'));
  if (line.ends_with('\r')) line.pop_back();
  if (line.starts_with("-----BEGIN")) return Credentials{.serverFile = true};
  size_t colon = line.find(':');
  if (colon == std::string::npos || colon == 0) return fmt::format("{} holds no USER:PASSWORD", file);
  return Credentials{.user = line.substr(0, colon), .password = line.substr(colon + 1)};
}

void SetCredentials(natsOptions* options, const std::string& file) {
  std::variant<Credentials, std::string> read = ReadCredentials(file);
  if (auto* problem = std::get_if<std::string>(&read)) return Log::Warning("co-op: {}", *problem);
  const Credentials& credentials = std::get<Credentials>(read);
  if (credentials.serverFile) {
    natsOptions_SetUserCredentialsFromFiles(options, file.c_str(), nullptr);
  } else {
    natsOptions_SetUserInfo(options, credentials.user.c_str(), credentials.password.c_str());
  }
}

natsStatus Open(natsConnection** connection) {
  natsOptions* options = nullptr;
  natsOptions_Create(&options);
  bool local = state.line.servers.empty();
  std::vector<std::string> urls = Split(local ? RoomServer::Url() : state.line.servers, ',');
  std::vector<const char*> names;
  for (const std::string& url : urls) names.push_back(url.c_str());
  natsOptions_SetServers(options, names.data(), static_cast<int>(names.size()));
  natsOptions_SetName(options, "drevalon");
  if (local) natsOptions_SetUserInfo(options, RoomServer::kUser, RoomServer::Secret().c_str());
  if (!local && !state.line.credentials.empty()) SetCredentials(options, state.line.credentials);
  // The client goes over to TLS whenever a server asks for it, and checks its certificate against the machine's;
  // "tls://" also refuses a server that does not.
  if (std::ranges::any_of(urls, [](const std::string& url) { return url.starts_with("tls://"); })) {
    natsOptions_SetSecure(options, true);
  }
  // The greeting takes one and a half round trips: over a line of a second's round trip it must still fit.
  natsOptions_SetTimeout(options, kGreetingMs);
  // A line that stalls for two seconds is not yet a lost one: the room's own time-to-live decides that.
  natsOptions_SetPingInterval(options, 1000);
  natsOptions_SetMaxPingsOut(options, 4);
  // For as long as `kReconnectWindow`, which `Tend` keeps, however long each try takes. Not to the game's own server:
  // nothing starts it again while a game uses it, and whatever took its port meanwhile would be sent the secret.
  natsOptions_SetAllowReconnect(options, !local);
  natsOptions_SetMaxReconnect(options, -1);
  natsOptions_SetReconnectWait(options, 250);
  natsOptions_SetDisconnectedCB(options, &OnLinkDown, nullptr);
  natsOptions_SetReconnectedCB(options, &OnLinkBack, nullptr);
  natsOptions_SetClosedCB(options, &OnLinkClosed, nullptr);
  natsStatus status = natsConnection_Connect(connection, options);
  natsOptions_Destroy(options);
  return status;
}

/// The game's own server, started when nobody listens on its port. A server there that is another user's, or that
/// lets in a client with no credentials, is not the game's: nothing is sent to it.
natsStatus OpenLocal(natsConnection** connection) {
  RoomServer::Hold();
  if (RoomServer::WhoListens() == RoomServer::Owner::Nobody && !RoomServer::Start()) return NATS_NO_SERVER;
  natsStatus status = NATS_NO_SERVER;
  for (int i = 0; i < 30 && status != NATS_OK; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (RoomServer::WhoListens() == RoomServer::Owner::SomeoneElse) {
      Log::Warning("co-op: port {} is another user's; no co-op without a server", RoomServer::Port());
      return NATS_NOT_PERMITTED;
    }
    status = Open(connection);
  }
  if (status == NATS_OK && RoomServer::TakesStrangers()) {
    Log::Warning("co-op: the server on port {} lets anyone in; it is not the game's", RoomServer::Port());
    natsConnection_Destroy(std::exchange(*connection, nullptr));
    status = NATS_NOT_PERMITTED;
  }
  return status;
}

/// Replicated over three servers where there are three, or kept on the one.
template <class Make>
bool MakeReplicated(Make make) {
  return make(3) == NATS_OK || make(1) == NATS_OK;
}

/// The limits of the room stream, which a stream made by an older game is brought to as well.
void LimitStream(jsStreamConfig& config) {
  config.MaxAge = int64_t(kStreamAgeSeconds) * 1'000'000'000;
  config.MaxMsgsPerSubject = kMostKeptInARoom;
  config.MaxMsgSize = static_cast<int32_t>(kMostMessage);
  config.MaxBytes = kMostStreamBytes;
  config.Discard = js_DiscardOld;
  config.AllowRollup = false;  // with which any player could wipe every room's kept messages
}

/// The stream under the room records is made here rather than by the bucket's own call, which allows rollups: a
/// player may write any record, and a rollup on one of them would wipe all the others.
bool MakeBucket(jsCtx* jetStream, kvStore** bucket) {
  const std::string name = std::string("KV_") + kBucket, records = std::string("$KV.") + kBucket + ".>";
  bool made = MakeReplicated([&](int replicas) {
    jsStreamConfig config;
    jsStreamConfig_Init(&config);
    const char* subjects[] = {records.c_str()};
    config.Name = name.c_str();
    config.Subjects = subjects;
    config.SubjectsLen = 1;
    config.MaxMsgsPerSubject = 1;                  // the record, without its history
    config.MaxAge = int64_t(600) * 1'000'000'000;  // a room nobody refreshes goes in ten minutes
    config.Duplicates = int64_t(120) * 1'000'000'000;
    config.MaxMsgSize = static_cast<int32_t>(kMostMessage);
    config.MaxBytes = kMostStreamBytes / 16;
    config.Storage = js_FileStorage;
    config.Replicas = replicas;
    config.Discard = js_DiscardNew;
    config.DenyDelete = true;
    config.AllowDirect = true;
    config.AllowRollup = false;
    jsStreamInfo* info = nullptr;
    natsStatus status = js_AddStream(&info, jetStream, &config, nullptr, nullptr);
    if (info) jsStreamInfo_Destroy(info);
    return status;
  });
  return made && js_KeyValue(bucket, jetStream, kBucket) == NATS_OK;
}

/// A store made by an older game, or by another client, may allow rollups: they are turned off where this player's
/// rights allow it, or else the operator is asked to.
void RefuseRollups(jsCtx* jetStream, const char* name) {
  jsStreamInfo* info = nullptr;
  if (js_GetStreamInfo(&info, jetStream, name, nullptr, nullptr) == NATS_OK && info->Config->AllowRollup) {
    info->Config->AllowRollup = false;
    jsStreamInfo* updated = nullptr;
    if (js_UpdateStream(&updated, jetStream, info->Config, nullptr, nullptr) != NATS_OK) {
      Log::Warning(
          "co-op: the server's {} allows rollups, with which any player may wipe it; only its operator can "
          "turn them off",
          name);
    }
    if (updated) jsStreamInfo_Destroy(updated);
  }
  if (info) jsStreamInfo_Destroy(info);
}

std::optional<int64_t> StreamMade(jsCtx* jetStream, const char* name) {
  jsStreamInfo* info = nullptr;
  jsErrCode error = static_cast<jsErrCode>(0);
  natsStatus status = js_GetStreamInfo(&info, jetStream, name, nullptr, &error);
  std::optional<int64_t> made;
  if (status == NATS_OK) made = info->Created;
  if (status == NATS_NOT_FOUND || error == JSStreamNotFoundErr) made = 0;
  if (info) jsStreamInfo_Destroy(info);
  return made;
}

bool OpenStream(jsCtx* jetStream) {
  RefuseRollups(jetStream, (std::string("KV_") + kBucket).c_str());
  jsStreamInfo* info = nullptr;
  bool ready = false;
  if (js_GetStreamInfo(&info, jetStream, kStream, nullptr, nullptr) == NATS_OK) {
    jsStreamConfig* config = info->Config;
    ready = true;
    if (config->MaxAge != int64_t(kStreamAgeSeconds) * 1'000'000'000 || config->MaxMsgsPerSubject != kMostKeptInARoom ||
        config->MaxMsgSize != static_cast<int32_t>(kMostMessage) || config->MaxBytes != kMostStreamBytes ||
        config->AllowRollup) {
      LimitStream(*config);
      jsStreamInfo* updated = nullptr;
      if (js_UpdateStream(&updated, jetStream, config, nullptr, nullptr) != NATS_OK) {
        Log::Warning("co-op: cannot bound the room stream");
      }
      if (updated) jsStreamInfo_Destroy(updated);
    }
  } else {
    ready = MakeReplicated([&](int replicas) {
      jsStreamConfig config;
      jsStreamConfig_Init(&config);
      const char* subjects[] = {"drevalon.room.*.kept"};
      config.Name = kStream;
      config.Subjects = subjects;
      config.SubjectsLen = 1;
      config.Storage = js_FileStorage;
      config.Replicas = replicas;
      LimitStream(config);
      return js_AddStream(&info, jetStream, &config, nullptr, nullptr);
    });
  }
  if (info) jsStreamInfo_Destroy(info);
  return ready;
}

/// Whether a failed step may be tried again: there is time left, and no other job waits.
bool MayTryAgain(Clock::time_point until) {
  if (Clock::now() + kTryAgain >= until) return false;
  {
    std::lock_guard lock(state.mutex);
    if (!state.jobs.empty()) return false;
  }
  std::this_thread::sleep_for(kTryAgain);
  return true;
}

/// The room records and the room stream, opened where they are and made where they are not.
bool OpenStore(jsCtx* jetStream, kvStore** bucket) {
  if (!*bucket && js_KeyValue(bucket, jetStream, kBucket) != NATS_OK && !MakeBucket(jetStream, bucket)) {
    if (*bucket) kvStore_Destroy(std::exchange(*bucket, nullptr));
    return false;
  }
  return OpenStream(jetStream);
}

void DoConnect() {
  natsConnection* connection = nullptr;
  bool local = state.line.servers.empty();
  const Clock::time_point until = Clock::now() + kConnectWindow;
  natsStatus status = NATS_OK;
  do {
    status = local ? OpenLocal(&connection) : Open(&connection);
  } while (status != NATS_OK && status != NATS_CONNECTION_AUTH_FAILED && status != NATS_NOT_PERMITTED &&
           MayTryAgain(until));
  jsCtx* jetStream = nullptr;
  kvStore* bucket = nullptr;
  if (status == NATS_OK) {
    jsOptions options;
    jsOptions_Init(&options);
    options.PublishAsync.AckHandler = &OnKeptAnswer;
    natsConnection_JetStream(&jetStream, connection, &options);
    bool ready = OpenStore(jetStream, &bucket);
    while (!ready && MayTryAgain(until)) ready = OpenStore(jetStream, &bucket);
    if (!ready) {
      Log::Warning("co-op: the server has no room store (is JetStream on?)");
      status = NATS_ERR;
    }
  }
  std::lock_guard lock(state.mutex);
  if (status != NATS_OK) {
    if (bucket) kvStore_Destroy(bucket);
    if (jetStream) jsCtx_Destroy(jetStream);
    if (connection) natsConnection_Destroy(connection);
    if (local) RoomServer::Release();
    if (status == NATS_CONNECTION_AUTH_FAILED) {
      Log::Warning("co-op: the server refused the credentials");
      return Post([] { Tell(&Rooms::Listener::onDisconnected, Rooms::Cause::Refused); });
    }
    Log::Info("co-op: no server answers ({})", natsStatus_GetText(status));
    return Post([] { Tell(&Rooms::Listener::onDisconnected, Rooms::Cause::ClientTimeout); });
  }
  state.line.connection = connection;
  state.line.jetStream = jetStream;
  state.line.bucket = bucket;
  state.line.connected = true;
  state.line.leaving = false;
  state.line.linkDown = state.line.toldLost = false;
  state.room.left.clear();
  char url[256] = "";
  natsConnection_GetConnectedUrl(connection, url, sizeof url);
  Log::Info("co-op: connected to {}", WithoutCredentials(url));
  Post([] { Tell(&Rooms::Listener::onConnected); });
}

void DoDisconnect() {
  DoLeave(true);
  Leftovers leftovers;
  std::lock_guard lock(state.mutex);
  bool wasConnected = state.line.connection != nullptr;
  state.line.leaving = true;
  state.line.connected = false;
  leftovers = CloseConnection();
  if (wasConnected) Post([] { Tell(&Rooms::Listener::onDisconnected, Rooms::Cause::Requested); });
}

/// Who is in the room, from what the record lists: the members first, in their order, and then, while there is a
/// seat, each listed id that has spoken. Listed ids that have not spoken yet take no seat, but stay listed for a
}  // namespace Rooms::Inside
