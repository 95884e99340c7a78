#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace Halcyra {

struct HttpRequest {
  std::string url;
  std::optional<std::string> form;  // A URL-encoded body makes the request a POST.
  float timeoutSeconds = 10;
};

struct HttpResponse {
  std::string error;  // Empty when an answer came, whatever its status.
  int status = 0;
  std::string body;

  bool IsSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

// Speaks HTTP and HTTPS only, checks certificates, and never blocks a frame. An answer whose body is larger than
// kMaxBodyBytes comes as an error, with no body, and a request that takes longer than its time-out as another.
class Http {
 public:
  using Completion = std::function<void(HttpResponse)>;

  // Far more than anything that the game asks for. A larger answer was not meant for it.
  static constexpr size_t kMaxBodyBytes = size_t{1} << 20;

  virtual ~Http() = default;

  virtual void Send(HttpRequest request, Completion completion) = 0;
  // The engine calls this once a frame; completions run inside it.
  virtual void Poll() = 0;
  // The run is ending: no pending completion may run any more.
  virtual void CancelAll() = 0;
};

}  // namespace Halcyra
