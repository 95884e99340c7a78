/*
 * Checks the state machine through tracing actions that all write to one string, so the order of
 * enters, updates and exits across states can be compared as text. State 1 holds a and b, state 2
 * holds c, and kGo leads from the first to the second. One-shot hooks change the state or the
 * action lists in the middle of a phase.
 */
#include <functional>

#include "game/foundation/fsm/FSM.h"
#include "support/EngineTest.h"

namespace Halcyra::Common {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr int kGo = 7;

// Writes "+a" as it enters, "-a" as it exits and "a" as it updates; then runs `once`, if that is set.
class Tracer final : public FSMAction {
 public:
  std::function<void()> once;

  Tracer(FSMState& owner, std::string name, std::string& trace)
      : FSMAction(owner), name(std::move(name)), trace(trace) {}

  void OnEnter() override { Note("+"); }
  void OnUpdate() override { Note(""); }
  void OnLateUpdate() override { Note("late:"); }
  void OnFixedUpdate() override { Note("fixed:"); }
  void OnExit() override { Note("-"); }

 private:
  void Note(const char* phase) {
    trace += phase + name + ' ';
    // The hook is taken out before it runs, because it may set off another phase of this same
    // action, which would then run it again.
    if (const auto hook = std::exchange(once, {})) hook();
  }

  std::string name;
  std::string& trace;
};

class FSMTest : public EngineTest {
 protected:
  FSMTest() { first.AddTransition(kGo, second); }

  std::shared_ptr<Tracer> Add(FSMState& state, const char* name) {
    auto action = std::make_shared<Tracer>(state, name, trace);
    state.AddAction(action);
    return action;
  }
  std::string TakeTrace() { return std::exchange(trace, {}); }

  std::string trace;
  FSM machine{"Door"};
  FSMState& first = *machine.AddState(1);
  FSMState& second = *machine.AddState(2);
  std::shared_ptr<Tracer> a = Add(first, "a");
  std::shared_ptr<Tracer> b = Add(first, "b");
  std::shared_ptr<Tracer> c = Add(second, "c");
};

TEST_F(FSMTest, PhasesRunTheCurrentStatesActionsInOrder) {
  machine.Update();
  machine.Start(1);
  machine.ChangeToState(&first);
  first.SendEvent(kGo);
  machine.Update();
  machine.LateUpdate();
  machine.FixedUpdate();
  EXPECT_EQ(trace, "+a +b -a -b +a +b -a -b +c c late:c fixed:c ");
}

TEST_F(FSMTest, AHookThatChangesTheStateEndsItsPhase) {
  a->once = [this] { machine.SendEvent(kGo); };
  machine.Start(1);
  // b is exited without having been entered: the change comes before its turn, and its own enter
  // is then dropped.
  EXPECT_EQ(TakeTrace(), "+a -a -b +c ");

  // From an exit hook, the nested target is entered and never left.
  machine.Start(1);
  TakeTrace();
  a->once = [this] { machine.SendEvent(kGo); };
  machine.ChangeToState(&first);
  // The first -a belongs to the outer change, whose exit phase ends there. The nested change adds
  // "-a -b +c", then the outer one goes on with "+a +b".
  EXPECT_EQ(TakeTrace(), "-a -a -b +c +a +b ");
}

TEST_F(FSMTest, ActionsCanComeAndGoDuringAPhase) {
  a->once = [this] { Add(first, "d"); };
  machine.Start(1);
  EXPECT_EQ(TakeTrace(), "+a +b +d ");

  EXPECT_TRUE(second.RemoveAction(c));
  EXPECT_FALSE(second.RemoveAction(c));
  b->once = [this] { first.RemoveAction(std::exchange(b, {})); };
  machine.Update();
  // b gets its exit as it is removed, d gets no update in this phase, and c, whose state is not
  // current, was removed without an exit.
  EXPECT_EQ(TakeTrace(), "a b -b ");
}

TEST_F(FSMTest, MistakesAreLoggedAndTheFirstEntryWins) {
  EXPECT_EQ(machine.AddState(1), nullptr);
  machine.Start(3);
  first.AddTransition(kGo, first);
  first.AddAction(a);
  // Unlike the second a, which is not added again, c is logged as foreign but still joins the
  // state, so it shows in the trace.
  first.AddAction(c);
  machine.Start(1);
  machine.SendEvent(8);

  EXPECT_EQ(trace, "+a +b +c ");
  EXPECT_EQ(machine.ResolveTransition(kGo), &second);
  EXPECT_THAT(host.diagnostics.LogLines(),
              ElementsAre(EndsWith("The FSM already contains: 1"), EndsWith("The FSM doesn't contain: 3"),
                          EndsWith("state 1 already contains transition for 7"),
                          testing::ContainsRegex("This state already contains Halcyra::.*Tracer"),
                          testing::HasSubstr("This state doesn't own "),
                          EndsWith("The current state 1 of FSM Door has no transition for event 8")));
}

TEST_F(FSMTest, AnUnstartedMachineThrows) {
  EXPECT_THROW(machine.SendEvent(kGo), std::logic_error);
  EXPECT_THROW(machine.GetCurrentState(), std::logic_error);
  EXPECT_THROW(first.RemoveAction(a), std::logic_error);
  EXPECT_THROW(machine.ChangeToState(nullptr), std::logic_error);
}

}  // namespace
}  // namespace Halcyra::Common
