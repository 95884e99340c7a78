// A state machine with numbered states and events. It is no component: its owner builds the states, starts it, and
// forwards its own per-frame hooks. A duplicate or an unknown number is logged and ignored.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/foundation/fsm/FSMState.h"

namespace Halcyra::Common {

class FSM {
 public:
  // Null until the machine is started.
  FSMState* currentState = nullptr;

  explicit FSM(std::string name) : name(std::move(name)) {}
  virtual ~FSM() = default;
  FSM(const FSM&) = delete;
  FSM& operator=(const FSM&) = delete;

  const std::string& Name() const { return name; }

  // Null if the id is taken.
  FSMState* AddState(int id);
  void Start(int stateId);
  // Leaves and enters even the present state. Null throws.
  void ChangeToState(FSMState* state);

  void Update() { RunPhase(&FSMAction::OnUpdate); }
  void LateUpdate() { RunPhase(&FSMAction::OnLateUpdate); }
  void FixedUpdate() { RunPhase(&FSMAction::OnFixedUpdate); }

  // These four throw on a machine that has not been started.
  void SendEvent(int eventId);
  FSMState* ResolveTransition(int eventId) const { return StartedState().GetTransition(eventId); }
  int GetCurrentState() const { return StartedState().GetId(); }
  FSMState& StartedState() const;

 private:
  using StateActionProcessor = void (FSMAction::*)();

  void RunPhase(StateActionProcessor hook);

  std::string name;
  std::map<int, FSMState> stateMap;
};

}  // namespace Halcyra::Common
