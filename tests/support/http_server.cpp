#include "support/http_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/online/web.h"

namespace {

std::string Response(int status, const std::string& headers, const std::string& body) {
  return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                     body.size(), body);
}

/// The second word of the request; empty if the client hangs up first.
std::string ReadTarget(int client) {
  std::string request;
  for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
    if (read(client, &byte, 1) != 1) return "";
  }
  size_t start = request.find(' ') + 1;
  return request.substr(start, request.find(' ', start) - start);
}

}  // namespace

HttpServer::HttpServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  if (bind(socket_, name, size) != 0 || listen(socket_, 16) != 0 || getsockname(socket_, name, &size) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&HttpServer::Listen, this);
}

HttpServer::~HttpServer() {
  shutdown(socket_, SHUT_RDWR);  // ends the wait in `accept`
  thread_.join();
  close(socket_);
}

std::string HttpServer::Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

void HttpServer::Serve(const std::string& path, const std::string& body, int status) {
  SetResponse(path, Response(status, "", body));
}

void HttpServer::Redirect(const std::string& path, const std::string& url) {
  SetResponse(path, Response(302, "Location: " + url + "\r\n", ""));
}

void HttpServer::Stall(const std::string& path) { SetResponse(path, ""); }

void HttpServer::SetResponse(const std::string& path, std::string response) {
  std::lock_guard lock(mutex_);
  responses_[path] = std::move(response);
}

std::vector<std::string> HttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::string HttpServer::ResponseTo(const std::string& target) {
  std::lock_guard lock(mutex_);
  if (!target.empty()) requests_.push_back(target);
  auto found = responses_.find(target.substr(0, target.find('?')));
  return found == responses_.end() ? Response(404, "", "") : found->second;
}

void HttpServer::Listen() {
  std::vector<int> stalled;
  for (int client; (client = accept(socket_, nullptr, nullptr)) >= 0;) {
    // A test may end with its request half made or its answer half read.
    timeval patience{.tv_sec = 2};
    for (int option : {SO_RCVTIMEO, SO_SNDTIMEO}) setsockopt(client, SOL_SOCKET, option, &patience, sizeof patience);
    std::string response = ResponseTo(ReadTarget(client));
    if (response.empty()) {
      stalled.push_back(client);
    } else {
      send(client, response.data(), response.size(), MSG_NOSIGNAL);
      close(client);
    }
  }
  for (int client : stalled) close(client);
}

bool WebIsIdle() {
  if (Web::IsBusy()) usleep(10'000);
  return !Web::IsBusy();
}
