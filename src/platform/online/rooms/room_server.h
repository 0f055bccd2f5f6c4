#pragma once

#include <string>

/// The co-op server that the game starts on loopback when no address is given. It serves this user's games alone: it
/// asks for a secret that the first start made, kept where only this user can read it and shared by every data folder,
/// and a game uses it only once it is sure that the server on the port is this user's and turns strangers away. A
/// keeper started with it stops it soon after the last game that holds it is gone, however that game ended.
namespace RoomServer {

constexpr const char* kUser = "drevalon";

/// Where it listens; the engine's options give the port. It keeps its secret and its store in coop-server/ of the
/// user's own data folder, whatever data folder the game was given, so that games with different data folders meet;
/// its settings, pid and locks in drevalon/ of $XDG_RUNTIME_DIR, or beside the secret where that is unset; and its log
/// in drevalon/ of $XDG_STATE_HOME, ~/.local/state where that is unset.
void SetPort(int port);
int Port();
/// Without the credentials.
std::string Url();
/// Made at the first call on this machine, and the same for every game of this user after.
const std::string& Secret();

enum class Owner { Nobody, ThisUser, SomeoneElse };
/// Of whatever listens on the port.
Owner WhoListens();
/// Whether the server on the port takes a client that gives no credentials.
bool TakesStrangers();

/// Starts the server and its keeper, unless something listens on the port by then, and waits until it listens; false
/// if they cannot be started.
bool Start();
/// While this game uses the server, the keeper lets it run; the hold ends with `Release`, or with the game.
void Hold();
void Release();

}  // namespace RoomServer
