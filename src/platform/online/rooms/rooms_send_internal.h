#pragma once

#include <nats/nats.h>

#include <map>
#include <string>

#include "platform/online/rooms/rooms_wire_internal.h"

// What this player sends: numbered, signed, and for kept messages, sent again until the room stream takes them.
namespace Rooms::Inside {

/// A kept message that the stream has not taken yet.
struct Unkept {
  std::string subject, text;
  int idsTaken = 0;  // ids of it under which the stream already held something else
};

struct Sending {
  int64_t sentNumber[2] = {0, 0};  // of this player's last message on each subject
  // Kept messages that the server failed or never answered for, by number: sent again.
  std::map<int64_t, Unkept> unkept;
  Clock::time_point nextSendAgain;
  // Of the ids under which the stream takes each kept message once, which nobody else can make. Drawn at start.
  unsigned char idKey[crypto_generichash_KEYBYTES];
};

/// What the stream answered for a kept message: one that it did not take waits to be sent again.
void OnKeptAnswer(jsCtx*, natsMsg* message, jsPubAck*, jsPubAckErr* failure, void*);
/// The kept messages that the stream did not take, again and in order, while the link is up. The lock is held.
void SendAgain();
/// Numbered on its subject, and signed. The lock is held.
void Publish(const std::string& subject, json message, bool keep);
json Message(const char* kind, json more = json::object());
/// The local player's table, to the room, and told to the local listeners unless `tellHere` is false. The lock is held.
void SendProperties(const Rooms::Table& sent, bool tellHere = true);

}  // namespace Rooms::Inside
