#include "hosts/native/CurlHttp.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace Halcyra {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr float kMillisecondsPerSecond = 1000;

std::string TooLargeMessage() {
  return "the answer is larger than " + std::to_string(Http::kMaxBodyBytes >> 20) + " MiB";
}

// What has come of the body so far.
struct Received {
  std::string body;
  bool isTooLarge = false;
};

// Taking less than it is given ends the transfer.
size_t Append(const char* bytes, size_t size, size_t count, Received* received) {
  const size_t total = size * count;
  if (received->body.size() + total > Http::kMaxBodyBytes) {
    received->isTooLarge = true;
    return 0;
  }
  received->body.append(bytes, total);
  return total;
}

void Configure(CURL* handle, const HttpRequest& request, Received& received) {
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  // To the library, 0 would mean no limit at all.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                   std::max(1L, std::lround(request.timeoutSeconds * kMillisecondsPerSecond)));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up on a request holds the frame until its name look-up has ended.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  // Refuses at once an answer that announces its size, and Append one that does not.
  curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Http::kMaxBodyBytes));
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
  if (request.form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
}

}  // namespace

// One request, which is under way for as long as this exists.
struct CurlHttp::Transfer {
  CURLM* multi;
  CURL* handle = curl_easy_init();
  Completion completion;
  Received received;

  Transfer(CURLM* multi, const HttpRequest& request, Completion completion)
      : multi(multi), completion(std::move(completion)) {
    if (!handle) throw std::runtime_error("cannot start an HTTP request");
    Configure(handle, request, received);
    curl_multi_add_handle(multi, handle);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
  }

  HttpResponse TakeResponse(CURLcode result) {
    if (received.isTooLarge || result == CURLE_FILESIZE_EXCEEDED) return {.error = TooLargeMessage()};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(received.body)};
  }
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Completion completion) {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!multi) multi.reset(curl_multi_init());
  transfers.emplace_back(multi.get(), request, std::move(completion));
}

void CurlHttp::Poll() {
  if (transfers.empty()) return;
  int count = 0;
  curl_multi_perform(multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
    Finish(message->easy_handle, message->data.result);
  }
}

void CurlHttp::CancelAll() { transfers.clear(); }

// The transfer is gone before its completion runs, which may then send, cancel or throw.
void CurlHttp::Finish(const CURL* handle, CURLcode result) {
  const auto transfer =
      std::find_if(transfers.begin(), transfers.end(), [&](const Transfer& each) { return each.handle == handle; });
  const Completion completion = std::move(transfer->completion);
  HttpResponse response = transfer->TakeResponse(result);
  transfers.erase(transfer);
  if (completion) completion(std::move(response));
}

}  // namespace Halcyra
