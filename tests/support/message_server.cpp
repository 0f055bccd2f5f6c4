#include "support/message_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

int FreePort() {
  int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  bind(probe, name, size);
  getsockname(probe, name, &size);
  close(probe);
  return ntohs(address.sin_port);
}

namespace {

bool Answers(const std::string& url, bool needsStore) {
  natsConnection* connection = nullptr;
  if (natsConnection_ConnectTo(&connection, url.c_str()) != NATS_OK) return false;
  bool ready = true;
  if (needsStore) {
    jsCtx* jetStream = nullptr;
    jsAccountInfo* info = nullptr;
    natsConnection_JetStream(&jetStream, connection, nullptr);
    ready = js_GetAccountInfo(&info, jetStream, nullptr, nullptr) == NATS_OK;
    if (info) jsAccountInfo_Destroy(info);
    jsCtx_Destroy(jetStream);
  }
  natsConnection_Destroy(connection);
  return ready;
}

// What a player of a public server may do, as docs/engine.md gives it.
constexpr const char* kPlayerPermissions = R"(permissions: {
      publish: ["drevalon.room.>", "$KV.drevalon_rooms.>",
                "$JS.API.STREAM.INFO.DREVALON_ROOMS", "$JS.API.STREAM.INFO.KV_drevalon_rooms",
                "$JS.API.STREAM.CREATE.DREVALON_ROOMS", "$JS.API.STREAM.CREATE.KV_drevalon_rooms",
                "$JS.API.DIRECT.GET.KV_drevalon_rooms.>", "$JS.API.STREAM.MSG.GET.KV_drevalon_rooms",
                "$JS.API.CONSUMER.CREATE.DREVALON_ROOMS", "$JS.API.CONSUMER.CREATE.DREVALON_ROOMS.>",
                "$JS.API.CONSUMER.CREATE.KV_drevalon_rooms", "$JS.API.CONSUMER.CREATE.KV_drevalon_rooms.>",
                "$JS.API.CONSUMER.DELETE.DREVALON_ROOMS.>", "$JS.API.CONSUMER.DELETE.KV_drevalon_rooms.>",
                "$JS.FC.DREVALON_ROOMS.>", "$JS.FC.KV_drevalon_rooms.>"]
      subscribe: ["drevalon.room.>", "_INBOX.>"]
    })";

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string BeatOfAThrowawayKey(const std::string& room) {
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES], secretKey[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(publicKey, secretKey);
  char id[2 * crypto_sign_PUBLICKEYBYTES + 1];
  sodium_bin2hex(id, sizeof id, publicKey, sizeof publicKey);
  std::string text =
      nlohmann::json{{"room", room}, {"from", id}, {"kind", "beat"}, {"n", 1}, {"kept", false}, {"t", WallSeconds()}}
          .dump();
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey);
  return signature + text;
}

int64_t Flood(natsConnection* connection, const std::vector<std::pair<std::string, std::string>>& messages,
              std::chrono::milliseconds time) {
  constexpr int kEachTick = 1000;
  int64_t sent = 0;
  auto next = std::chrono::steady_clock::now();
  for (auto until = next + time; !messages.empty() && std::chrono::steady_clock::now() < until;
       std::this_thread::sleep_until(next += std::chrono::milliseconds(10))) {
    for (int i = 0; i < kEachTick; ++i, ++sent) {
      const auto& [subject, message] = messages[sent % messages.size()];
      natsConnection_Publish(connection, subject.c_str(), message.data(), static_cast<int>(message.size()));
    }
  }
  return sent;
}

MessageServers MessageServers::Public(std::string password, int count) {
  return MessageServers(count, "player", std::move(password), /*asInPublic=*/true);
}

MessageServers::MessageServers(int count, std::string user, std::string password, bool asInPublic)
    : user_(std::move(user)), password_(std::move(password)), public_(asInPublic) {
  folder_ = std::filesystem::temp_directory_path() / "drevalon-servers-XXXXXX";
  if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make a temporary folder");
  servers_.resize(count);
  for (Server& server : servers_) server = {.port = FreePort(), .clusterPort = FreePort()};
  for (int i = 0; i < count; ++i) Start(i);
  WaitUntilReady();
}

void MessageServers::Start(int index) {
  Server& server = servers_.at(index);
  if (server.pid > 0) return;
  std::vector<std::string> words = {"nats-server",
                                    "-a",
                                    "127.0.0.1",
                                    "-p",
                                    std::to_string(server.port),
                                    "-js",
                                    "-sd",
                                    fmt::format("{}/{}", folder_, index),
                                    "-l",
                                    fmt::format("{}/{}.log", folder_, index),
                                    "--server_name",
                                    fmt::format("s{}", index)};
  if (public_) {
    std::string config = fmt::format("{}/{}.conf", folder_, index);
    std::ofstream(config) << fmt::format(R"(authorization {{
  users: [
    {{user: "{}", password: "{}", {}}}
    {{user: operator, password: "{}"}}
  ]
}}
no_auth_user: operator
)",
                                         user_, password_, kPlayerPermissions, password_ + "-operator");
    words.insert(words.end(), {"-c", config});
  } else if (!password_.empty()) {
    words.insert(words.end(), {"--user", user_, "--pass", password_});
  }
  if (servers_.size() > 1) {
    std::string routes;
    for (const Server& other : servers_) {
      routes += fmt::format("{}nats://127.0.0.1:{}", routes.empty() ? "" : ",", other.clusterPort);
    }
    words.insert(words.end(), {"--cluster_name", "drevalon", "--cluster",
                               fmt::format("nats://127.0.0.1:{}", server.clusterPort), "--routes", routes});
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  if (posix_spawnp(&server.pid, "nats-server", nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start nats-server");
  }
}

MessageServers::~MessageServers() {
  for (int i = 0; i < static_cast<int>(servers_.size()); ++i) Stop(i);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string MessageServers::Url(int index) const { return fmt::format("nats://127.0.0.1:{}", servers_.at(index).port); }

std::string MessageServers::UserUrl(int index) const {
  return fmt::format("nats://{}:{}@127.0.0.1:{}", user_, password_, servers_.at(index).port);
}

std::string MessageServers::Urls() const {
  std::string urls;
  for (int i = 0; i < static_cast<int>(servers_.size()); ++i) urls += (i ? "," : "") + Url(i);
  return urls;
}

void MessageServers::Stop(int index) {
  Server& server = servers_.at(index);
  if (server.pid <= 0) return;
  kill(server.pid, SIGKILL);
  waitpid(server.pid, nullptr, 0);
  server.pid = 0;
}

void MessageServers::WaitUntilReady() const {
  auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (int i = 0; i < static_cast<int>(servers_.size()); ++i) {
    if (servers_[i].pid <= 0) continue;
    std::string url = password_.empty() || public_
                          ? Url(i)
                          : fmt::format("nats://{}:{}@127.0.0.1:{}", user_, password_, servers_[i].port);
    while (!Answers(url, /*needsStore=*/true)) {
      if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the message servers never came up");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
}

RawPeer::RawPeer(const std::string& urls) {
  if (sodium_init() < 0) throw std::runtime_error("no randomness for the peer's key");
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  crypto_sign_keypair(publicKey, secretKey_);
  char hex[2 * crypto_sign_PUBLICKEYBYTES + 1];
  userId_ = sodium_bin2hex(hex, sizeof hex, publicKey, sizeof publicKey);
  natsOptions* options = nullptr;
  natsOptions_Create(&options);
  natsOptions_SetURL(options, urls.c_str());
  if (natsConnection_Connect(&connection_, options) != NATS_OK) throw std::runtime_error("the peer cannot connect");
  natsOptions_Destroy(options);
  natsConnection_JetStream(&jetStream_, connection_, nullptr);
}

RawPeer::~RawPeer() {
  // A callback that is still running, such as a slow answer for the clock, ends first.
  for (natsSubscription* subscription : {live_, kept_, time_}) {
    if (!subscription) continue;
    if (natsConnection_Status(connection_) == NATS_CONN_STATUS_CONNECTED &&
        natsSubscription_Drain(subscription) == NATS_OK) {
      natsSubscription_WaitForDrainCompletion(subscription, 3000);
    }
    natsSubscription_Destroy(subscription);
  }
  jsCtx_Destroy(jetStream_);
  natsConnection_Destroy(connection_);
  for (natsSubscription* subscription : letGo_) natsSubscription_Destroy(subscription);
}

void RawPeer::LetGo(natsSubscription*& subscription) {
  if (!subscription) return;
  natsSubscription_Unsubscribe(subscription);
  letGo_.push_back(std::exchange(subscription, nullptr));
}

bool RawPeer::JoinOpenRoom(bool sayWhereItStands) {
  kvStore* bucket = nullptr;
  if (js_KeyValue(&bucket, jetStream_, "drevalon_rooms") != NATS_OK) return false;
  kvKeysList keys{};
  bool joined = false;
  if (kvStore_Keys(&keys, bucket, nullptr) == NATS_OK) {
    for (int i = 0; i < keys.Count && !joined; ++i) {
      kvEntry* entry = nullptr;
      if (kvStore_Get(&entry, bucket, keys.Keys[i]) != NATS_OK) continue;
      auto record = nlohmann::json::parse(kvEntry_ValueString(entry));
      if (record["open"] == true && record["players"].size() < record["max"]) {
        record["players"].push_back(userId_);
        std::string text = record.dump();
        joined = kvStore_Update(nullptr, bucket, keys.Keys[i], text.data(), static_cast<int>(text.size()),
                                kvEntry_Revision(entry)) == NATS_OK;
        if (joined) room_ = std::string(keys.Keys[i]).substr(5);
      }
      kvEntry_Destroy(entry);
    }
    kvKeysList_Destroy(&keys);
  }
  kvStore_Destroy(bucket);
  if (!joined) return false;
  Follow(room_);
  Send("hello", nlohmann::json::object());
  if (sayWhereItStands) Send("props", {{"props", nlohmann::json::object()}}, true);
  return true;
}

void RawPeer::MakeStore() {
  kvStore* bucket = nullptr;
  kvConfig config;
  kvConfig_Init(&config);
  config.Bucket = "drevalon_rooms";
  config.History = 1;
  jsStreamConfig stream;
  jsStreamConfig_Init(&stream);
  const char* subjects[] = {"drevalon.room.*.kept"};
  stream.Name = "DREVALON_ROOMS";
  stream.Subjects = subjects;
  stream.SubjectsLen = 1;
  jsStreamInfo* info = nullptr;
  if ((js_KeyValue(&bucket, jetStream_, "drevalon_rooms") != NATS_OK &&
       js_CreateKeyValue(&bucket, jetStream_, &config) != NATS_OK) ||
      (js_GetStreamInfo(&info, jetStream_, "DREVALON_ROOMS", nullptr, nullptr) != NATS_OK &&
       js_AddStream(&info, jetStream_, &stream, nullptr, nullptr) != NATS_OK)) {
    throw std::runtime_error("the peer cannot reach the room store");
  }
  jsStreamInfo_Destroy(info);
  kvStore_Destroy(bucket);
}

void RawPeer::MakeRoom(const nlohmann::json& properties, std::chrono::milliseconds clockDelay, int maxPlayers) {
  room_ = "peersroom";
  clockDelay_ = clockDelay;
  MakeStore();  // where no game has made it yet
  kvStore* bucket = nullptr;
  js_KeyValue(&bucket, jetStream_, "drevalon_rooms");
  nlohmann::json record = {{"props", properties}, {"players", {userId_}}, {"seated", {userId_}},  {"max", maxPlayers},
                           {"ttl", 3000},         {"open", true},         {"seen", WallSeconds()}};
  Attest(record);
  std::string text = record.dump();
  natsStatus made =
      kvStore_Create(nullptr, bucket, ("room_" + room_).c_str(), text.data(), static_cast<int>(text.size()));
  kvStore_Destroy(bucket);
  if (made != NATS_OK) throw std::runtime_error("the peer cannot make a room");
  LetGo(time_);
  natsConnection_Subscribe(&time_, connection_, ("drevalon.room." + room_ + ".time").c_str(), &OnTimeAsked, this);
  Follow(room_);
}

void RawPeer::Beat() {
  Send("beat", nlohmann::json::object());
  if (!time_) return;  // only the master keeps the record fresh
  kvStore* bucket = nullptr;
  kvEntry* entry = nullptr;
  if (js_KeyValue(&bucket, jetStream_, "drevalon_rooms") != NATS_OK) return;
  if (kvStore_Get(&entry, bucket, ("room_" + room_).c_str()) == NATS_OK) {
    auto record = nlohmann::json::parse(kvEntry_ValueString(entry));
    record["seen"] = WallSeconds();
    // Each that lists itself takes a seat while there is one, the master first.
    nlohmann::json seated = nlohmann::json::array();
    for (const auto& player : record["players"]) {
      if (static_cast<int>(seated.size()) < record["max"].get<int>()) seated.push_back(player);
    }
    record["seated"] = seated;
    Attest(record);
    std::string text = record.dump();
    kvStore_Update(nullptr, bucket, ("room_" + room_).c_str(), text.data(), static_cast<int>(text.size()),
                   kvEntry_Revision(entry));
    kvEntry_Destroy(entry);
  }
  kvStore_Destroy(bucket);
}

void RawPeer::OnTimeAsked(natsConnection* connection, natsSubscription*, natsMsg* message, void* self) {
  std::this_thread::sleep_for(static_cast<RawPeer*>(self)->clockDelay_);
  auto& peer = *static_cast<RawPeer*>(self);
  if (const char* reply = natsMsg_GetReply(message)) {
    std::string answer =
        peer.Signed(nlohmann::json{{"room", peer.room_}, {"from", peer.userId_}, {"time", WallSeconds()}}.dump());
    natsConnection_Publish(connection, reply, answer.data(), static_cast<int>(answer.size()));
  }
  natsMsg_Destroy(message);
}

void RawPeer::Follow(const std::string& room) {
  room_ = room;
  LetGo(live_);
  LetGo(kept_);
  std::string prefix = "drevalon.room." + room_;
  natsConnection_Subscribe(&live_, connection_, (prefix + ".live").c_str(), &OnMessage, this);
  // Just after a server of a cluster stops, the stream may still be choosing its leader.
  for (int tries = 0; tries < 50; ++tries) {
    jsSubOptions options;
    jsSubOptions_Init(&options);
    options.Stream = "DREVALON_ROOMS";
    if (js_Subscribe(&kept_, jetStream_, (prefix + ".kept").c_str(), &OnMessage, this, nullptr, &options, nullptr) ==
        NATS_OK) {
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  throw std::runtime_error("the peer cannot follow the room's stream");
}

void RawPeer::Send(const std::string& kind, nlohmann::json fields, bool keep, std::string room) {
  fields.update(nlohmann::json{{"room", room.empty() ? room_ : room}, {"from", userId_}, {"kind", kind}});
  fields.update(nlohmann::json{{"n", ++sent_[keep]}, {"kept", keep}});
  if (!fields.contains("t")) fields["t"] = WallSeconds();
  SendRaw(Signed(fields.dump()), keep);
}

void RawPeer::Attest(nlohmann::json& record) const {
  nlohmann::json attested = record;
  attested.erase("players");
  attested.erase("proof");
  attested["room"] = room_;
  std::string text = attested.dump();
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       secretKey_);
  std::string hex(2 * crypto_sign_BYTES + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), signature, sizeof signature);
  hex.pop_back();
  record["proof"] = hex;
}

std::string RawPeer::Signed(const std::string& text) const {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), secretKey_);
  return signature + text;
}

void RawPeer::SendAs(const std::string& from, const std::string& kind, nlohmann::json fields, bool keep) {
  std::string own = std::exchange(userId_, from);
  Send(kind, std::move(fields), keep);
  userId_ = own;
}

void RawPeer::Replay() {
  std::vector<std::pair<std::string, bool>> heard;
  {
    std::lock_guard lock(mutex_);
    heard = heardAsSent_;
  }
  for (const auto& [text, kept] : heard) SendRaw(text, kept);
}

bool RawPeer::List(const std::vector<std::string>& userIds) {
  kvStore* bucket = nullptr;
  if (js_KeyValue(&bucket, jetStream_, "drevalon_rooms") != NATS_OK) return false;
  bool done = false;
  for (int tries = 0; tries < 5 && !done; ++tries) {
    kvEntry* entry = nullptr;
    if (kvStore_Get(&entry, bucket, ("room_" + room_).c_str()) != NATS_OK) break;
    auto record = nlohmann::json::parse(kvEntry_ValueString(entry));
    for (const std::string& userId : userIds) record["players"].push_back(userId);
    std::string text = record.dump();
    done = kvStore_Update(nullptr, bucket, ("room_" + room_).c_str(), text.data(), static_cast<int>(text.size()),
                          kvEntry_Revision(entry)) == NATS_OK;
    kvEntry_Destroy(entry);
  }
  kvStore_Destroy(bucket);
  return done;
}

std::vector<std::string> RawPeer::Listed() {
  kvStore* bucket = nullptr;
  kvEntry* entry = nullptr;
  std::vector<std::string> players;
  if (js_KeyValue(&bucket, jetStream_, "drevalon_rooms") != NATS_OK) return players;
  if (kvStore_Get(&entry, bucket, ("room_" + room_).c_str()) == NATS_OK) {
    players = nlohmann::json::parse(kvEntry_ValueString(entry))["players"].get<std::vector<std::string>>();
    kvEntry_Destroy(entry);
  }
  kvStore_Destroy(bucket);
  return players;
}

void RawPeer::SendRaw(const std::string& text, bool keep) {
  std::string subject = "drevalon.room." + room_ + (keep ? ".kept" : ".live");
  if (keep) {
    js_Publish(nullptr, jetStream_, subject.c_str(), text.data(), static_cast<int>(text.size()), nullptr, nullptr);
  } else {
    natsConnection_Publish(connection_, subject.c_str(), text.data(), static_cast<int>(text.size()));
  }
}

std::vector<nlohmann::json> RawPeer::Take(const std::string& kind) {
  std::lock_guard lock(mutex_);
  std::vector<nlohmann::json> taken;
  std::erase_if(heard_, [&](const nlohmann::json& message) {
    bool match = message.value("kind", "") == kind;
    if (match) taken.push_back(message);
    return match;
  });
  return taken;
}

// What the game sends is checked only as far as a test needs: its signature is skipped.
void RawPeer::OnMessage(natsConnection*, natsSubscription*, natsMsg* message, void* self) {
  auto& peer = *static_cast<RawPeer*>(self);
  std::string sent(natsMsg_GetData(message), natsMsg_GetDataLength(message));
  bool kept = std::string_view(natsMsg_GetSubject(message)).ends_with(".kept");
  natsMsg_Destroy(message);
  if (sent.size() <= crypto_sign_BYTES) return;
  auto json = nlohmann::json::parse(sent.substr(crypto_sign_BYTES), nullptr, false);
  std::lock_guard lock(peer.mutex_);
  if (json.is_object() && json.value("from", "") != peer.userId_) {
    peer.heard_.push_back(json);
    if (peer.heardAsSent_.size() < 10000) peer.heardAsSent_.emplace_back(std::move(sent), kept);
  }
}
