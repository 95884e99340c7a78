#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Platform.h"

namespace Halcyra {

// Runs `use` with the phone. The game can do without torch and vibrator, so their errors are logged and dropped.
template <typename Use>
void UsePhoneService(const char* name, const Use& use) {
  try {
    use(Platform::Current().phone);
  } catch (const std::exception& error) {
    Log::Warning(std::string("The ") + name + " failed: " + error.what());
  }
}

}  // namespace Halcyra
