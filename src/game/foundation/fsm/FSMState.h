#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/foundation/fsm/FSMAction.h"

namespace Halcyra::Common {

class FSM;

// One state of a machine: where its events lead, and the actions that each phase runs in order.
class FSMState final {
 public:
  using Actions = std::vector<std::shared_ptr<FSMAction>>;

  FSMState(int id, FSM& owner) : id(id), owner(owner) {}

  int GetId() const { return id; }

  void AddTransition(int eventId, FSMState& destinationState);
  // Null if the event leads nowhere.
  FSMState* GetTransition(int eventId) const;
  void SendEvent(int eventId);

  // An action that was made for another state draws a warning, and is added all the same.
  void AddAction(std::shared_ptr<FSMAction> action);
  // Whether it was in the list. An action of the machine's present state exits first.
  bool RemoveAction(std::shared_ptr<FSMAction> action);
  Actions& GetActions() { return actions; }

 private:
  bool Holds(const std::shared_ptr<FSMAction>& action) const;

  int id;
  FSM& owner;
  std::map<int, FSMState*> transitionMap;
  Actions actions;
};

}  // namespace Halcyra::Common
