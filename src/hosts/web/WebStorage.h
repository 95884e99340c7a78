#pragma once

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
    if (text && text->size() > kMaxFileBytes) {
      throw std::runtime_error("cannot read " + name + ": it is larger than " + std::to_string(kMaxFileBytes >> 20) +
                               " MiB");
    }
    return text;
  }
  void Replace(const std::string& name, std::string content) override { files.call<void>("replace", name, content); }
  std::optional<std::string> TakeFailure(const std::string& name) override {
    return OptionalText(files.call<PageValue>("takeFailure", name));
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
};

}  // namespace Halcyra
