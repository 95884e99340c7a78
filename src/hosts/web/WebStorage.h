#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/Storage.h"
#include "hosts/web/PageValues.h"

namespace Halcyra {

// The saved files of page/storage.js. They hold UTF-8 text only.
class WebStorage final : public Storage {
 public:
  explicit WebStorage(PageValue files) : files(std::move(files)) {}

  // The browser bounds its storage, yet another page of the same site could fill it.
  std::optional<std::string> Read(const std::string& name) override {
    auto text = OptionalText(Attempt("read", name));
    if (text && text->size() > kMaxFileBytes) throw std::runtime_error("cannot read " + name + ": " + TooLarge());
    return text;
  }
  void Replace(const std::string& name, std::string content) override {
    if (content.size() > kMaxFileBytes) {
      refused[name] = "cannot write " + name + ": " + TooLarge();
      return;
    }
    refused.erase(name);
    files.call<void>("replace", name, content);
  }
  // The page answers an empty text for a write that went well.
  std::optional<Outcome> TakeOutcome(const std::string& name) override {
    const auto trouble = OptionalText(files.call<PageValue>("takeOutcome", name));
    if (auto refusal = refused.extract(name)) return Outcome{.trouble = std::move(refusal.mapped())};
    if (!trouble) return std::nullopt;
    return Outcome{.isSaved = trouble->empty(), .trouble = *trouble};
  }
  std::string SetAside(const std::string& name) override { return Attempt("setAside", name).as<std::string>(); }
  void Flush() override { files.call<void>("flush"); }

 private:
  PageValue Attempt(const char* method, const std::string& name) {
    const auto outcome = files.call<PageValue>(method, name);
    if (const auto error = OptionalText(outcome["error"])) throw std::runtime_error(*error);
    return outcome["value"];
  }

  PageValue files;
  // What was too large to hand to the page.
  std::map<std::string, std::string> refused;
};

}  // namespace Halcyra
