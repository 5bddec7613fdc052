/*
 * Runs HTTP GETs on one worker thread that drives a libcurl multi handle. `Get` puts a request
 * into `waiting` and wakes the worker, which takes it over in `Work`, sets it up in `Begin` and,
 * once libcurl reports it done, posts its completion to the mailbox in `Finish`. The mutex guards
 * only `waiting`; the counters and flags that both threads use are atomic. The destructor lets the
 * worker end before it frees the multi handle.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <chrono>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kTimeoutSeconds = 20;
constexpr long kMostConnections = 6;
constexpr long kMostRedirects = 3;
constexpr int kIdleMilliseconds = 1000;
constexpr int kClosingPollMilliseconds = 10;
constexpr auto kClosingGrace = std::chrono::milliseconds(100);

size_t Receive(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Answering fewer bytes than were offered makes libcurl fail the transfer. With 262000 bytes
  // held, 1000 more would pass the limit of 262144, so none of them is kept.
  if (body.size() + count > HttpClient::kMostBytes) return 0;
  body.append(bytes, count);
  return count;
}

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

HttpClient::~HttpClient() {
  // Without a first request there is neither a multi handle nor a thread to end.
  if (!transfers) return;

  // Set before the wake-up, so that the worker sees it as soon as its poll returns.
  isClosing = true;
  curl_multi_wakeup(transfers);
  worker.join();
  curl_multi_cleanup(transfers);
}

void HttpClient::Get(std::string url, Completion completion) {
  if (isOffline || inFlight >= kMostInFlight) {
    const HttpResponse refusal{.error = isOffline ? "No network" : "Too many requests in flight"};
    // A refusal takes the mailbox too, so that the completion does not run inside `Get`.
    mailbox.Post([completion, refusal] { completion(refusal); });
    return;
  }

  if (!transfers) {
    [[maybe_unused]] static const CURLcode libraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    transfers = curl_multi_init();
    curl_multi_setopt(transfers, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMostConnections);
    worker = std::thread([this] { Work(); });
  }
  // Counted before the worker can see the request, as `Finish` on that thread counts it down.
  ++inFlight;
  const std::lock_guard lock(mutex);
  waiting.push_back({std::move(url), std::move(completion)});
  curl_multi_wakeup(transfers);
}

void HttpClient::Work() {
  std::list<Request> active;
  std::optional<Clock::time_point> giveUpAt;
  // Once closing, the loop ends when nothing is in flight or when the grace is over, whichever
  // comes first.
  while (!giveUpAt || (inFlight > 0 && Clock::now() < *giveUpAt)) {
    curl_multi_poll(transfers, nullptr, 0, giveUpAt ? kClosingPollMilliseconds : kIdleMilliseconds, nullptr);
    if (isClosing && !giveUpAt) giveUpAt = Clock::now() + kClosingGrace;

    std::list<Request> fresh;
    {
      const std::lock_guard lock(mutex);
      fresh.swap(waiting);
    }
    for (Request& request : fresh) Begin(request);
    // Splicing moves the list nodes without moving the requests, so the pointer to `response.body`
    // that `Begin` gave libcurl stays valid. A vector would break this.
    active.splice(active.end(), fresh);

    int count = 0;
    curl_multi_perform(transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers, &count)) {
      const auto done = std::ranges::find(active, message->easy_handle, &Request::handle);
      // The result is read before `Finish` removes the handle, which makes `message` invalid.
      Finish(*done, message->data.result == CURLE_OK ? "" : curl_easy_strerror(message->data.result));
      active.erase(done);
    }
  }
  for (Request& request : active) Finish(request, "The game quit");
}

void HttpClient::Begin(Request& request) {
  CURL* handle = request.handle = curl_easy_init();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  // Narrower than for the first address: a redirect may lead to https only.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request would otherwise wait for its name look-up.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &request.response.body);
  curl_multi_add_handle(transfers, handle);
}

void HttpClient::Finish(Request& request, const char* error) {
  long status = 0;
  // The status must be read before the clean-up frees the handle.
  curl_easy_getinfo(request.handle, CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(transfers, request.handle);
  curl_easy_cleanup(request.handle);

  request.response.status = static_cast<int>(status);
  request.response.error = error;
  mailbox.Post([done = std::move(request)] { done.completion(done.response); });
  --inFlight;
}

std::string PercentEncode(std::string_view text) {
  // The library reads a length of 0 as "measure it yourself".
  if (text.empty()) return {};
  // The string is copied before the temporary `CurlText` frees libcurl's buffer. "a b" gives
  // "a%20b".
  return CurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free).get();
}

std::string PercentDecode(std::string_view text) {
  if (text.empty()) return {};
  return CurlText(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), nullptr), curl_free).get();
}

}  // namespace platform
