/*
 * Sends form fields to the publisher's server and reports the outcome as a completion, with or
 * without an error. The address comes from the settings, and the fields are percent-encoded into
 * one body. A missing address and a real reply both end in `context.Complete`, so the caller hears
 * of either later and not from inside `PostForm`.
 */
#include "services/local/HttpPublisherServer.h"

#include <fmt/core.h>

#include "engine/platform/Http.h"

namespace Halcyra {
namespace {

constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

// Works on bytes, not characters: a space becomes %20, and "é" in UTF-8 becomes %C3%A9.
std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char byte : text) {
    if (kUnreserved.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Where `char` is signed, a byte above 127 would be formatted as a negative number without
      // the cast.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

std::string EncodeForm(const TextPairs& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    if (!form.empty()) form += '&';
    form += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return form;
}

// A transport error takes precedence over the status, which is reported when there is no error
// text.
std::optional<ServiceError> ErrorOf(const HttpResponse& response) {
  if (response.IsSuccess()) return std::nullopt;
  if (!response.error.empty()) return ServiceError{"Unreachable", response.error};
  return ServiceError{"Refused", fmt::format("The server answered with status {}.", response.status)};
}

}  // namespace

void HttpPublisherServer::PostForm(std::string_view path, const TextPairs& fields, ServiceCompletion completion) {
  std::string url = context.settings.publisherServer;
  if (url.empty()) {
    context.Complete(std::move(completion), ServiceError{"NoAddress", "No server address is set."});
    return;
  }
  if (url.ends_with('/')) url.pop_back();
  url += path;
  const auto receive = [this, completion](const HttpResponse& response) {
    context.Complete(completion, ErrorOf(response));
  };
  Platform::Current().http.Send({.url = url, .form = EncodeForm(fields)}, Callback<HttpResponse>(&context, receive));
}

}  // namespace Halcyra
