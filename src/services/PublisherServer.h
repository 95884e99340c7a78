#pragma once

#include <string_view>

#include "services/ServiceError.h"
#include "services/TextPairs.h"

namespace Halcyra {

// The publisher's own analytics server.
class PublisherServer {
 public:
  virtual ~PublisherServer() = default;

  // Posts the fields as a URL-encoded form. `path` begins with a slash.
  virtual void PostForm(std::string_view path, const TextPairs& fields, ServiceCompletion completion) = 0;
};

}  // namespace Halcyra
