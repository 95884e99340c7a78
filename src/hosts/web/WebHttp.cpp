/*
 * Starts each request as a transfer in the page and holds it with its completion until Poll finds
 * a response there. Completions run only inside Poll, and CancelAll drops them uncalled.
 */
#include "hosts/web/WebHttp.h"

#include <algorithm>

namespace Halcyra {

void WebHttp::Send(HttpRequest request, Completion completion) {
  // Null stands for no form at all, as distinct from an empty one.
  const PageValue form = request.form ? PageValue(*request.form) : PageValue::null();
  pending.push_back(
      {devices.call<PageValue>("send", request.url, form, request.timeoutSeconds, static_cast<double>(kMaxBodyBytes)),
       std::move(completion)});
}

// It searches afresh after each completion, which may have sent or cancelled.
void WebHttp::Poll() {
  const auto hasResponse = [](const Pending& each) { return !each.transfer["response"].isNull(); };
  for (;;) {
    const auto found = std::find_if(pending.begin(), pending.end(), hasResponse);
    if (found == pending.end()) return;
    // Taken out before its completion runs, since a Send or CancelAll from there changes `pending`
    // and would invalidate `found`.
    const Pending finished = std::move(*found);
    pending.erase(found);

    const PageValue response = finished.transfer["response"];
    if (!finished.completion) continue;
    finished.completion({.error = response["error"].as<std::string>(),
                         .status = response["status"].as<int>(),
                         .body = response["body"].as<std::string>()});
  }
}

void WebHttp::CancelAll() {
  for (const Pending& each : pending) each.transfer.call<void>("cancel");
  pending.clear();
}

}  // namespace Halcyra
