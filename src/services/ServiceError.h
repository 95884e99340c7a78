#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"

namespace Halcyra {

struct ServiceError {
  std::string code;  // The name that the service gives this kind of failure.
  std::string message;
};

// Told that a request has ended: with no error if it succeeded.
using ServiceCompletion = Callback<const std::optional<ServiceError>&>;

}  // namespace Halcyra
