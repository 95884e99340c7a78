#pragma once

#include "services/RemoteConfigService.h"
#include "services/local/LocalContext.h"

namespace Halcyra {

struct HttpResponse;

// Fetches a JSON object from a file or an address. What was fetched and what is active both outlast the run.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  // The installation keeps an answer twice, as quoted text, in up to eight times its room. So an answer is held to a
  // bound that keeps the file well within what the storage reads back.
  static constexpr size_t kMaxAnswerBytes = size_t{256} << 10;

  explicit LocalRemoteConfig(LocalContext& context) : context(context) {}

  void SetDefaults(ConfigValues values, Action completion) override;
  void Fetch(double cacheSeconds, Callback<FetchEnd> completion) override;
  FetchInfo LastFetch() const override { return lastFetch; }
  void Activate(Action completion) override;
  std::optional<std::string_view> Find(std::string_view key) const override;

 private:
  using Completion = Callback<FetchEnd>;

  std::string Source() const;
  bool IsCached(double cacheSeconds) const;
  void Receive(const HttpResponse& response, const Completion& completion);
  // No values means that the source was unreachable or malformed.
  void Keep(std::optional<ConfigValues> values, const Completion& completion);
  void Finish(FetchFailure failure, const Completion& completion);

  LocalContext& context;
  ConfigValues defaults;
  FetchInfo lastFetch;
};

}  // namespace Halcyra
