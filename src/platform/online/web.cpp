/*
 * Runs downloads on one shared curl multi handle, moved forward a little each time `Deliver` is
 * called. `Get` stores a request in the map and starts it, `Receive` collects its body, and
 * `Deliver` takes it out and calls back. Erasing a map entry is what ends a transfer, whether it
 * was cancelled, finished or lost its listener.
 */
#include "platform/online/web.h"

#include <curl/curl.h>

#include "platform/core.h"
#include "platform/online/desktop.h"

namespace {

CURLM* Transfers() {
  static CURLM* transfers = curl_multi_init();
  return transfers;
}

struct Request {
  CURL* handle = curl_easy_init();
  Callback<const WebAnswer&> onAnswer;
  WebAnswer answer;
  size_t mostBytes = 0;

  // The handle must leave the multi handle before it is freed.
  ~Request() {
    curl_multi_remove_handle(Transfers(), handle);
    curl_easy_cleanup(handle);
  }
};

// Curl holds the address of each `Request` for `Receive`. Map nodes stay put while others come and
// go, which a vector's elements would not.
std::map<int, Request> requests;

size_t Receive(char* bytes, size_t, size_t count, void* context) {
  Request& request = *static_cast<Request*>(context);
  // Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
  // `Deliver` reports as too large. A body of exactly `mostBytes` still passes.
  if (request.answer.body.size() + count > request.mostBytes) return 0;
  request.answer.body.append(bytes, count);
  return count;
}

}  // namespace

int Web::Get(const std::string& url, Callback<const WebAnswer&> onAnswer, WebLimits limits) {
  static int lastRequest = 0;
  Request& request = requests[++lastRequest];
  request.onAnswer = std::move(onAnswer);
  request.mostBytes = limits.bytes;
  curl_easy_setopt(request.handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request.handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request.handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(request.handle, CURLOPT_MAXREDIRS, 5L);
  // A status of 400 or above becomes an error, so the page sent with a 404 is not taken for the
  // answer.
  curl_easy_setopt(request.handle, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request.handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(request.handle, CURLOPT_QUICK_EXIT, 1L);  // never wait for a name look-up that timed out
  curl_easy_setopt(request.handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
  curl_easy_setopt(request.handle, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(request.handle, CURLOPT_WRITEDATA, &request);
  curl_multi_add_handle(Transfers(), request.handle);
  return lastRequest;
}

void Web::Cancel(int request) { requests.erase(request); }

bool Web::IsBusy() { return !requests.empty(); }

void Web::Deliver() {
  std::erase_if(requests, [](const auto& entry) { return !entry.second.onAnswer; });
  if (requests.empty()) return;
  int ignored = 0;
  curl_multi_perform(Transfers(), &ignored);
  while (CURLMsg* done = curl_multi_info_read(Transfers(), &ignored)) {
    auto entry = std::ranges::find(requests, done->easy_handle, [](const auto& entry) { return entry.second.handle; });
    WebAnswer answer = std::move(entry->second.answer);
    if (CURLcode result = done->data.result; result != CURLE_OK) {
      // Replaces the whole answer, so a partly received body is dropped.
      answer = {.error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result)};
    }
    auto onAnswer = entry->second.onAnswer;
    // Erased before the callback runs, because the callback may call `Get` or `Cancel` and change
    // the map. `done` must not be read after this, as removing its handle ends its life.
    requests.erase(entry);
    onAnswer(answer);
  }
}

bool Web::OpenUrl(const std::string& url) {
  bool isWebPage = ToLower(url).starts_with("http://") || ToLower(url).starts_with("https://");
  // Refuses spaces and control characters; the unsigned type keeps UTF-8 bytes above 127 from
  // counting as negative.
  if (!isWebPage || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return false;
  Desktop::Launch({"xdg-open", url});
  return true;
}
