#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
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
  /// What each chunk is held from now on.
  void SetDelay(std::chrono::milliseconds least, std::chrono::milliseconds most);
  void Stall(std::chrono::milliseconds time);
  void Cut();

 private:
  struct Link;
  void Accept();

  int port_ = 0, targetPort_ = 0, listener_ = -1;
  std::mutex delayMutex_;  // for the delays and the chance that picks between them
  std::chrono::milliseconds least_, most_;
  std::mt19937 random_{7};
  std::atomic<bool> stopping_ = false;
  std::atomic<int64_t> stalledUntil_ = 0;  // steady-clock nanoseconds
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Link>> links_;
};
