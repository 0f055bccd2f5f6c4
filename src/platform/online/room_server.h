#pragma once

#include <string>

/// The co-op server that the game starts on loopback when no address is given. It serves this user's games alone: it
/// asks for a secret that the first start made, kept where only this user can read it and shared by every data folder,
/// and a game uses it only once it is sure that the server on the port is this user's and turns strangers away. A
/// keeper started with it stops it soon after the last game that holds it is gone, however that game ended.
namespace RoomServer {

constexpr const char* kUser = "drevalon";

/// Where it listens (the engine's options give the port) and keeps its files; an empty folder is coop-server/ of the
/// user's own data folder, whatever data folder the game was given.
void SetPlace(int port, const std::string& folder);
int Port();
const std::string& Folder();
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
