#pragma once

#include <curl/curl.h>

#include <list>
#include <memory>

#include "engine/platform/Http.h"

namespace Halcyra {

// HTTP through libcurl, moved along by Poll. The library is not started until the first request.
class CurlHttp final : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  void Send(HttpRequest request, Completion completion) override;
  void Poll() override;
  void CancelAll() override;

 private:
  struct Transfer;

  void Finish(const CURL* handle, CURLcode result);

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  std::list<Transfer> transfers;
};

}  // namespace Halcyra
