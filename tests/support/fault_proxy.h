#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

/// A TCP relay on loopback that makes the line to a server a bad one: every chunk is held 80 to 150 ms each way, or as
/// long as it is told, with the order kept; `Stall` holds everything for a while, and `Cut` drops every link that is
/// open.
class FaultProxy {
 public:
  explicit FaultProxy(int targetPort, std::chrono::milliseconds least = std::chrono::milliseconds(80),
                      std::chrono::milliseconds most = std::chrono::milliseconds(150));
  ~FaultProxy();

  int Port() const { return port_; }
  std::string Url() const;
  void Stall(std::chrono::milliseconds time);
  void Cut();

 private:
  struct Link;
  void Accept();

  int port_ = 0, targetPort_ = 0, listener_ = -1;
  std::chrono::milliseconds least_, most_;
  std::atomic<bool> stopping_ = false;
  std::atomic<int64_t> stalledUntil_ = 0;  // steady-clock nanoseconds
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Link>> links_;
};
