// The publisher's build constants. Those that belong to an account are in ServiceSettings.
#pragma once

#include <string>

#include "services/ServiceSettings.h"
#include "services/Services.h"

namespace Halcyra::ZephonConfig {

inline constexpr int versionCode = 200043;

inline const std::string& package_name() { return Services::Current().settings.packageId; }

}  // namespace Halcyra::ZephonConfig
