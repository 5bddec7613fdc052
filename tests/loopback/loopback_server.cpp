/*
 * Runs an HTTP server on a thread of its own, bound to a free port of 127.0.0.1. Its handler notes
 * each GET and replies with the status and body set last. One mutex guards that answer, the hang
 * flag and the noted requests, which the caller's thread shares with the handlers.
 */
#include "loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <utility>

struct LoopbackServer::State {
  httplib::Server server;
  std::thread listener;
  int port = 0;

  std::mutex mutex;
  std::condition_variable released;
  bool hangs = false;
  int status = 200;
  std::string body;
  std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  // Keeps clients that honour this variable from sending loopback requests through a proxy.
  setenv("no_proxy", "127.0.0.1", true);
  state->server.set_keep_alive_max_count(1);
  state->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state->mutex);
    state->requests.push_back(request.target);
    // The request is noted before this wait, so TakeRequests reports it even while it hangs.
    // Waiting gives up the mutex, so the other methods still get through.
    state->released.wait(lock, [this] { return !state->hangs; });
    response.status = state->status;
    response.set_content(state->body, "text/plain");
  });
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(state->mutex);
    // Handlers that hang must be let go first, or the join below would wait for them forever.
    state->hangs = false;
  }
  state->released.notify_all();
  state->server.stop();
  state->listener.join();
}

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(state->port) + "/"; }

void LoopbackServer::AnswerWith(int status, std::string body) {
  const std::lock_guard lock(state->mutex);
  state->status = status;
  state->body = std::move(body);
}

void LoopbackServer::Hang() {
  const std::lock_guard lock(state->mutex);
  state->hangs = true;
}

std::vector<std::string> LoopbackServer::TakeRequests() {
  const std::lock_guard lock(state->mutex);
  return std::exchange(state->requests, {});
}
