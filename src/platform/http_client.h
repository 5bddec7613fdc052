#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "platform/mailbox.h"

namespace platform {

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Why no whole answer came; otherwise empty.
  std::string error;
};

/// Asynchronous GETs over http and https, with certificates checked. Nothing that a server does can hold up the caller.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  /// A request beyond this many unanswered ones fails.
  static constexpr int kMostInFlight = 64;
  /// So does an answer with a longer body.
  static constexpr size_t kMostBytes = 256 << 10;

  /// An offline client fails every request.
  HttpClient(Mailbox& mailbox, bool isOffline) : mailbox(mailbox), isOffline(isOffline) {}
  /// Gives the requests in flight a tenth of a second, then drops them.
  ~HttpClient();

  /// `completion` comes through the mailbox, once.
  void Get(std::string url, Completion completion);
  int InFlight() const { return inFlight; }

 private:
  struct Request {
    std::string url;
    Completion completion;
    HttpResponse response;
    void* handle = nullptr;
  };

  void Work();
  void Begin(Request& request);
  void Finish(Request& request, const char* error);

  Mailbox& mailbox;
  const bool isOffline;
  std::atomic<int> inFlight = 0;
  std::atomic<bool> isClosing = false;
  std::mutex mutex;
  std::list<Request> waiting;
  // Made by the first request.
  void* transfers = nullptr;
  std::thread worker;
};

/// Every byte but letters, digits and "-._~" as %XX, and the way back.
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

}  // namespace platform
