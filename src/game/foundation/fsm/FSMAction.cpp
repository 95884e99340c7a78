/*
 * Turns the run-time class of an action into readable text for the log.
 */
#include "game/foundation/fsm/FSMAction.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Halcyra::Common {

std::string FSMAction::ToString() const {
  const char* mangled = typeid(*this).name();
  // The demangler allocates its result with malloc, hence free as the deleter. It returns null on
  // failure, and the raw name is used instead.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : mangled;
}

}  // namespace Halcyra::Common
