#pragma once

#include "services/PublisherServer.h"
#include "services/local/LocalContext.h"

namespace Halcyra {

// Without an address in the settings every post fails, and nothing is sent.
class HttpPublisherServer final : public PublisherServer {
 public:
  explicit HttpPublisherServer(LocalContext& context) : context(context) {}

  void PostForm(std::string_view path, const TextPairs& fields, ServiceCompletion completion) override;

 private:
  LocalContext& context;
};

}  // namespace Halcyra
