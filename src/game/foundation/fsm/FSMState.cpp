/*
 * Keeps the transitions and the actions of one state, and leaves the running of both to the
 * machine that owns it. Events sent here go to that machine, which resolves them against its
 * current state, even if that is another one.
 */
#include "game/foundation/fsm/FSMState.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "game/foundation/fsm/FSM.h"

namespace Halcyra::Common {

void FSMState::AddTransition(int eventId, FSMState& destinationState) {
  // The first destination for an event wins: a second one is logged and dropped.
  const bool isNew = transitionMap.try_emplace(eventId, &destinationState).second;
  if (!isNew) Log::Error(fmt::format("state {} already contains transition for {}", id, eventId));
}

FSMState* FSMState::GetTransition(int eventId) const {
  const auto entry = transitionMap.find(eventId);
  return entry == transitionMap.end() ? nullptr : entry->second;
}

void FSMState::SendEvent(int eventId) { owner.SendEvent(eventId); }

void FSMState::AddAction(std::shared_ptr<FSMAction> action) {
  Require(action != nullptr, "a state cannot hold an empty action");
  // Refusing a repeat keeps each hook from running twice in a phase.
  if (Holds(action)) {
    Log::Warning("This state already contains " + action->ToString());
    return;
  }
  // Kept on purpose: a foreign action is still added after the warning.
  if (&action->GetOwner() != this) Log::Warning("This state doesn't own " + action->ToString());
  // Actions run in the order they were added. One that joins a state already entered gets no
  // OnEnter from here.
  actions.push_back(std::move(action));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a reference could be to the very entry that is erased.
bool FSMState::RemoveAction(std::shared_ptr<FSMAction> action) {
  // The check looks at the machine's current state, not at this one, and throws if the machine has
  // not been started. OnExit runs while the action is still listed.
  if (owner.StartedState().Holds(action)) action->OnExit();
  return std::erase(actions, action) > 0;
}

bool FSMState::Holds(const std::shared_ptr<FSMAction>& action) const {
  return std::find(actions.begin(), actions.end(), action) != actions.end();
}

}  // namespace Halcyra::Common
