/*
 * Runs a machine whose states live in its own map, while currentState points into that map. Events
 * are resolved by the current state and end in ChangeToState, which runs the exit hooks, moves the
 * pointer and runs the enter hooks. Per-frame hooks pass through the same RunPhase.
 */
#include "game/foundation/fsm/FSM.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Halcyra::Common {

FSMState* FSM::AddState(int id) {
  // The first id is the key, and the rest builds the state in place. Map nodes never move, so the
  // returned pointer stays valid as states are added.
  const auto [entry, isNew] = stateMap.try_emplace(id, id, *this);
  if (isNew) return &entry->second;
  Log::Warning(fmt::format("The FSM already contains: {}", id));
  return nullptr;
}

void FSM::Start(int stateId) {
  if (const auto entry = stateMap.find(stateId); entry != stateMap.end()) {
    ChangeToState(&entry->second);
  } else {
    Log::Warning(fmt::format("The FSM doesn't contain: {}", stateId));
  }
}

void FSM::ChangeToState(FSMState* state) {
  Require(state != nullptr, "a state machine needs a state to change to");
  // Exit hooks still see the old state as current. At the first start there is none, and this does
  // nothing.
  RunPhase(&FSMAction::OnExit);
  currentState = state;
  RunPhase(&FSMAction::OnEnter);
}

void FSM::SendEvent(int eventId) {
  if (FSMState* target = ResolveTransition(eventId)) {
    ChangeToState(target);
  } else {
    Log::Warning(
        fmt::format("The current state {} of FSM {} has no transition for event {}", GetCurrentState(), name, eventId));
  }
}

FSMState& FSM::StartedState() const {
  Require(currentState != nullptr, "a state machine was used before it was started");
  return *currentState;
}

// A hook may change the state, which ends the phase, or add and remove actions, even its own.
void FSM::RunPhase(StateActionProcessor hook) {
  FSMState* const state = currentState;
  if (!state) return;
  // The size is read again at each step, and an index, unlike an iterator, survives a list that
  // grows under it.
  for (size_t i = 0; i < state->GetActions().size() && currentState == state; ++i) {
    // This copy keeps the action alive while its hook runs, even if the hook removes it from the
    // list.
    const std::shared_ptr<FSMAction> action = state->GetActions().at(i);
    (action.get()->*hook)();
  }
}

}  // namespace Halcyra::Common
