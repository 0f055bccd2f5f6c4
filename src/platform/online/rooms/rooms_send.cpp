#include "platform/online/rooms/rooms_link_internal.h"

namespace Rooms::Inside {

constexpr size_t kMostKept = 4 * 1024;
constexpr auto kKeptAnswer = std::chrono::milliseconds(2000);  // the stream's answer for a kept message, at most
constexpr size_t kMostUnkept = 4000;                           // kept messages waiting to be sent again

/// The id under which the stream takes a kept message once, so that one sent again after a failure is not stored
/// twice. Anyone may read the room, the sender's id and the message's number, and write to the stream first: the id is
/// a keyed hash of the message as sent, which nobody else can make before it goes, nor after for another try.
std::string KeptId(int64_t number, int idsTaken, const std::string& text) {
  std::string hashed = fmt::format("{}.", idsTaken) + text;
  unsigned char hash[16];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(hashed.data()), hashed.size(),
                     state.sending.idKey, sizeof state.sending.idKey);
  char hex[2 * sizeof hash + 1];
  sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
  return fmt::format("{}.{}.{}.{}", state.room.id, number, idsTaken, hex);
}

/// A kept message, to the room stream. One that the server fails, or does not answer for within a few seconds, as when
/// its server dies in a cluster or the stream is gone, is sent again until the stream takes it: kept messages carry
/// hits and calls that both games must count. The lock is held.
void PublishKept(int64_t number, Unkept sent) {
  jsPubOptions options;
  jsPubOptions_Init(&options);
  options.MaxWait = kKeptAnswer.count();
  std::string id = KeptId(number, sent.idsTaken, sent.text);
  options.MsgId = id.c_str();
  if (js_PublishAsync(state.line.jetStream, sent.subject.c_str(), sent.text.data(), static_cast<int>(sent.text.size()),
                      &options) != NATS_OK) {
    if (state.sending.unkept.size() < kMostUnkept) state.sending.unkept.emplace(number, std::move(sent));
  }
}

/// A duplicate is an answer that the stream already held a message under this id: this one, sent before with its
/// answer lost, or something that another client stored under the id after it saw it go by. It is not taken as kept:
/// the message goes again under another id, and the partner counts it once however often it comes.
void OnKeptAnswer(jsCtx*, natsMsg* message, jsPubAck* answer, jsPubAckErr* failure, void*) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  bool duplicate = !failure && answer && answer->Duplicate;
  if (!failure && !duplicate) return;
  const char* id = nullptr;
  if (natsMsgHeader_Get(message, "Nats-Msg-Id", &id) != NATS_OK || !id) return;
  std::vector<std::string> parts = Split(id, '.');
  std::optional<int> number = parts.size() == 4 ? ParseInt(parts[1]) : std::nullopt;
  std::optional<int> idsTaken = parts.size() == 4 ? ParseInt(parts[2]) : std::nullopt;
  std::lock_guard lock(state.mutex);
  if (!number || !idsTaken || parts[0] != state.room.id || state.sending.unkept.size() >= kMostUnkept) return;
  if (duplicate) Log::Info("co-op: the room stream held another message under a kept message's id; sent again");
  state.tending.nextStoreLook =
      std::min(state.tending.nextStoreLook, Clock::now() + std::chrono::seconds(1));  // it may be gone
  state.sending.unkept.emplace(*number,
                               Unkept{.subject = natsMsg_GetSubject(message),
                                      .text = std::string(natsMsg_GetData(message), natsMsg_GetDataLength(message)),
                                      .idsTaken = *idsTaken + duplicate});
}

void SendAgain() {
  if (state.sending.unkept.empty() || state.line.linkDown || !state.line.connected || !state.line.jetStream) return;
  if (Clock::now() < state.sending.nextSendAgain) return;
  state.sending.nextSendAgain = Clock::now() + kKeptAnswer;
  for (auto& [number, sent] : std::exchange(state.sending.unkept, {})) PublishKept(number, std::move(sent));
}

void Publish(const std::string& subject, json message, bool keep) {
  if (!state.line.connection || !state.line.connected) return;
  // What passes would come late, all at once, when the link is back: only what is kept waits for it.
  if (state.line.linkDown && !keep) return;
  message["n"] = ++state.sending.sentNumber[keep];
  message["t"] = Rooms::NetworkTime();
  message["kept"] = keep;
  std::string text = Sign(message.dump(), state.secretKey);
  if (keep && text.size() > kMostKept)
    return Log::Error("co-op: {} bytes are too many for the room stream", text.size());
  if (keep && state.line.jetStream) {
    PublishKept(message["n"], {.subject = subject, .text = text});
  } else {
    natsConnection_Publish(state.line.connection, subject.c_str(), text.data(), static_cast<int>(text.size()));
  }
}

json Message(const char* kind, json more) {
  more.update(json{{"room", state.room.id}, {"from", state.userId}, {"kind", kind}});
  return more;
}

/// The local player's table, to the room; the local listeners are told at once, in the order of the sends. The copy
/// that the stream brings back comes a round trip later, maybe after a newer send, and would undo that one. The lock
/// is held.
void SendProperties(const Rooms::Table& sent, bool tellHere) {
  Publish(Subject(state.room.id, "kept"), Message("props", {{"props", EncodeTable(sent)}}), true);
  if (Member* local = FindMember(state.userId); local && tellHere) {
    Post([player = PlayerOf(*local), sent] { Tell(&Rooms::Listener::onPlayerProperties, player, sent); });
  }
}

}  // namespace Rooms::Inside
