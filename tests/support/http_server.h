#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free loopback port. A path that it was not given is a 404.
class HttpServer {
 public:
  HttpServer();
  ~HttpServer();

  std::string Url(const std::string& path = "") const;
  void Serve(const std::string& path, const std::string& body, int status = 200);
  void Redirect(const std::string& path, const std::string& url);
  /// Takes the request and never answers.
  void Stall(const std::string& path);
  /// The paths asked for so far, with their queries.
  std::vector<std::string> Requests() const;

 private:
  void SetResponse(const std::string& path, std::string response);
  void Listen();
  std::string ResponseTo(const std::string& target);

  int socket_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> responses_;  // empty to stall
  std::vector<std::string> requests_;
  std::thread thread_;
};

/// For `RunUntil`: frames take no time in a test, so this gives the network a moment, and says whether it is done.
bool WebIsIdle();
