/*
 * Groups notification texts by kind: each TypeNoti leads to its own titles and contents.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/Enumerations.h"

namespace Halcyra {

struct DataNoti {
  std::vector<std::string> ListTitles;
  std::vector<std::string> ListContents;
};

struct DataNotification {
  std::map<TypeNoti, DataNoti> DictDataNoti;
};

}  // namespace Halcyra
