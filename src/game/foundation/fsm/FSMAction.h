#pragma once

#include <string>

namespace Halcyra::Common {

class FSMState;

// The base of what a state does as it is entered, updated and left.
class FSMAction {
 public:
  explicit FSMAction(FSMState& owner) : owner(owner) {}
  virtual ~FSMAction() = default;

  // The state that it was made for.
  FSMState& GetOwner() const { return owner; }

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnExit() {}

  // How the log names it: by its qualified class name, unless the class knows better.
  virtual std::string ToString() const;

 private:
  FSMState& owner;
};

}  // namespace Halcyra::Common
