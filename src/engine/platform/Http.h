#pragma once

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

// Speaks HTTP and HTTPS only, checks certificates, and never blocks a frame.
class Http {
 public:
  using Completion = std::function<void(HttpResponse)>;

  virtual ~Http() = default;

  virtual void Send(HttpRequest request, Completion completion) = 0;
  // The engine calls this once a frame; completions run inside it.
  virtual void Poll() = 0;
  // The run is ending: no pending completion may run any more.
  virtual void CancelAll() = 0;
};

}  // namespace Halcyra
