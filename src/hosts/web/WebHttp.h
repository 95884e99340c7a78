/*
 * Keeps the transfers under way, each with the completion to run once Poll sees its response.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/platform/Http.h"
#include "hosts/web/PageValues.h"

namespace Halcyra {

// HTTP through the transfers of page/http.js.
class WebHttp final : public Http {
 public:
  explicit WebHttp(PageValue devices) : devices(std::move(devices)) {}

  void Send(HttpRequest request, Completion completion) override;
  void Poll() override;
  void CancelAll() override;

 private:
  struct Pending {
    PageValue transfer;
    Completion completion;
  };

  PageValue devices;
  // In the order sent; Poll takes the earliest that has a response.
  std::vector<Pending> pending;
};

}  // namespace Halcyra
