#pragma once

#include <string>

#include "platform/base/callback.h"

struct WebAnswer {
  std::string error;  // empty on success
  std::string body;

  bool Succeeded() const { return error.empty(); }
};

struct WebLimits {
  float seconds = 10;  // on the wall clock
  size_t bytes = 1 << 20;
};

/// HTTP and HTTPS only. Nothing here blocks a frame.
namespace Web {

/// The answer comes in a later frame, unless its owner is gone by then. Gives a number for `Cancel`.
int Get(const std::string& url, Callback<const WebAnswer&> onAnswer, WebLimits limits = {});
void Cancel(int request);
/// Whether a request is under way.
bool IsBusy();
inline bool IsInternetReachable() { return true; }

/// Shows a web page in the player's browser. False for any other kind of address.
bool OpenUrl(const std::string& url);

/// The frame loop calls it.
void Deliver();

}  // namespace Web
