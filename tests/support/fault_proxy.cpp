#include "support/fault_proxy.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <string>

namespace {

using Steady = std::chrono::steady_clock;

int64_t Now() { return Steady::now().time_since_epoch().count(); }

}  // namespace

/// One client's connection and the server's, with a reader and a writer for each way.
struct FaultProxy::Link {
  struct Chunk {
    int64_t due;
    std::string bytes;
  };
  struct Way {
    int from = -1, to = -1;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Chunk> queue;
    int64_t lastDue = 0;
  };

  Way up, down;
  std::atomic<bool> closed = false;
  std::vector<std::thread> threads;

  void Close() {
    if (closed.exchange(true)) return;
    shutdown(up.from, SHUT_RDWR);
    shutdown(down.from, SHUT_RDWR);
    up.wake.notify_all();
    down.wake.notify_all();
  }
  ~Link() {
    Close();
    for (std::thread& thread : threads) thread.join();
    close(up.from);
    close(down.from);
  }
};

FaultProxy::FaultProxy(int targetPort, std::chrono::milliseconds least, std::chrono::milliseconds most)
    : targetPort_(targetPort), least_(least), most_(std::max(least, most)) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* name = reinterpret_cast<sockaddr*>(&address);
  if (bind(listener_, name, size) != 0 || listen(listener_, 16) != 0)
    throw std::runtime_error("the proxy cannot listen");
  getsockname(listener_, name, &size);
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread(&FaultProxy::Accept, this);
}

FaultProxy::~FaultProxy() {
  stopping_ = true;
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
  std::lock_guard lock(mutex_);
  links_.clear();
}

std::string FaultProxy::Url() const { return fmt::format("nats://127.0.0.1:{}", port_); }

void FaultProxy::SetDelay(std::chrono::milliseconds least, std::chrono::milliseconds most) {
  std::lock_guard lock(delayMutex_);
  least_ = least, most_ = std::max(least, most);
}

void FaultProxy::Stall(std::chrono::milliseconds time) {
  stalledUntil_ = (Steady::now() + time).time_since_epoch().count();
}

void FaultProxy::Cut() {
  std::lock_guard lock(mutex_);
  for (auto& link : links_) link->Close();
}

void FaultProxy::Accept() {
  while (!stopping_) {
    int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(targetPort_), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      close(client);
      close(server);
      continue;
    }
    auto link = std::make_shared<Link>();
    link->up.from = link->down.to = client;
    link->down.from = link->up.to = server;
    for (Link::Way* way : {&link->up, &link->down}) {
      Link* raw = link.get();
      link->threads.emplace_back([this, raw, way] {
        char buffer[16384];
        while (!raw->closed) {
          ssize_t read = recv(way->from, buffer, sizeof buffer, 0);
          if (read <= 0) break;
          int64_t delay;
          {
            std::lock_guard lock(delayMutex_);
            delay = std::chrono::nanoseconds(
                        least_ +
                        std::chrono::milliseconds(random_() % (most_ - least_ + std::chrono::milliseconds(1)).count()))
                        .count();
          }
          std::lock_guard lock(way->mutex);
          // Held, but never overtaking what came before.
          way->lastDue = std::max({way->lastDue, Now() + delay, stalledUntil_.load()});
          way->queue.push_back({way->lastDue, std::string(buffer, read)});
          way->wake.notify_all();
        }
        raw->Close();
      });
      link->threads.emplace_back([this, raw, way] {
        std::unique_lock lock(way->mutex);
        while (!raw->closed) {
          if (way->queue.empty()) {
            way->wake.wait_for(lock, std::chrono::milliseconds(50));
            continue;
          }
          int64_t due = std::max(way->queue.front().due, stalledUntil_.load());
          if (Now() < due) {
            way->wake.wait_for(lock, std::chrono::nanoseconds(due - Now()));
            continue;
          }
          std::string bytes = std::move(way->queue.front().bytes);
          way->queue.pop_front();
          lock.unlock();
          for (size_t sent = 0; sent < bytes.size();) {
            ssize_t wrote = send(way->to, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (wrote <= 0) break;
            sent += wrote;
          }
          lock.lock();
        }
      });
    }
    std::lock_guard lock(mutex_);
    std::erase_if(links_, [](const auto& each) { return each->closed.load(); });
    links_.push_back(std::move(link));
  }
}
