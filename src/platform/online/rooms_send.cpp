#include "platform/online/rooms_link_internal.h"

namespace Rooms::Inside {

constexpr size_t kMostKept = 4 * 1024;
constexpr auto kKeptAnswer = std::chrono::milliseconds(2000);  // the stream's answer for a kept message, at most
constexpr size_t kMostUnkept = 4000;                           // kept messages waiting to be sent again

/// A kept message, to the room stream. One that the server fails, or does not answer for within a few seconds, as when
/// its server dies in a cluster or the stream is gone, is sent again until the stream takes it: kept messages carry
/// hits and calls that both games must count. Its number, as its id, lets the stream take it once. The lock is held.
void PublishKept(int64_t number, const std::string& subject, const std::string& text) {
  jsPubOptions options;
  jsPubOptions_Init(&options);
  options.MaxWait = kKeptAnswer.count();
  std::string id = fmt::format("{}.{}.{}", state.room.id, state.userId.substr(0, 16), number);
  options.MsgId = id.c_str();
  if (js_PublishAsync(state.line.jetStream, subject.c_str(), text.data(), static_cast<int>(text.size()), &options) !=
      NATS_OK) {
    if (state.sending.unkept.size() < kMostUnkept) state.sending.unkept.emplace(number, std::pair(subject, text));
  }
}

void OnKeptAnswer(jsCtx*, natsMsg* message, jsPubAck*, jsPubAckErr* failure, void*) {
  std::unique_ptr<natsMsg, decltype(&natsMsg_Destroy)> owned(message, &natsMsg_Destroy);
  if (!failure) return;
  const char* id = nullptr;
  if (natsMsgHeader_Get(message, "Nats-Msg-Id", &id) != NATS_OK || !id) return;
  std::string_view text(id);
  std::string room(text.substr(0, text.find('.')));
  std::optional<int> number = ParseInt(std::string(text.substr(text.rfind('.') + 1)));
  std::lock_guard lock(state.mutex);
  if (!number || room != state.room.id || state.sending.unkept.size() >= kMostUnkept) return;
  state.tending.nextStoreLook =
      std::min(state.tending.nextStoreLook, Clock::now() + std::chrono::seconds(1));  // it may be gone
  state.sending.unkept.emplace(*number,
                               std::pair(std::string(natsMsg_GetSubject(message)),
                                         std::string(natsMsg_GetData(message), natsMsg_GetDataLength(message))));
}

void SendAgain() {
  if (state.sending.unkept.empty() || state.line.linkDown || !state.line.connected || !state.line.jetStream) return;
  if (Clock::now() < state.sending.nextSendAgain) return;
  state.sending.nextSendAgain = Clock::now() + kKeptAnswer;
  for (auto& [number, sent] : std::exchange(state.sending.unkept, {})) PublishKept(number, sent.first, sent.second);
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
    PublishKept(message["n"], subject, text);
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
void SendProperties(const Rooms::Table& sent) {
  Publish(Subject(state.room.id, "kept"), Message("props", {{"props", EncodeTable(sent)}}), true);
  if (Member* local = FindMember(state.userId)) {
    Post([player = PlayerOf(*local), sent] { Tell(&Rooms::Listener::onPlayerProperties, player, sent); });
  }
}

}  // namespace Rooms::Inside
