/*
 * Checks what events, callbacks and handles do in awkward moments: a list of listeners that
 * changes during a raise, a null owner, and an object that is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace Halcyra {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class Counter final : public Object {
 public:
  void Count() { ++count; }

  int count = 0;
};

TEST(EventTest, CallsTheListenersThatThereWereWhenItWasRaised) {
  Event<> event;
  std::vector<std::string> heard;
  // Declared ahead of its listener, because the first listener captures it by reference and reads
  // it only when the event is raised.
  ListenerToken second{};
  event.Add([&] {
    heard.emplace_back("first");
    event.Remove(second);
    event.Add([&] { heard.emplace_back("added"); });
  });
  second = event.Add([&] { heard.emplace_back("second"); });

  event.Raise();
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  heard.clear();
  event.Raise();
  EXPECT_THAT(heard, ElementsAre("first", "added"));
}

TEST(CallbackTest, BindingToANullOwnerThrowsAndSaysWhatItWas) {
  Counter* none = nullptr;
  const auto message = ThrowsMessage<std::logic_error>(StrEq("a callback was bound to a null Counter"));
  // Making the Action is enough to throw, so the mistake shows where it is made and not at a later
  // call.
  EXPECT_THAT([&] { Action(none, &Counter::Count); }, message);
  EXPECT_THAT([&] { Action(none, [] {}); }, message);
}

TEST(HandleTest, UsingAnEmptyOneThrowsAndNamesItsType) {
  // Outlives the counter in the block below, whose destruction must empty the handle and not leave
  // it dangling.
  Handle<Counter> handle;
  {
    Counter counter;
    handle = counter;
    handle->Count();
    EXPECT_EQ(counter.count, 1);
  }
  EXPECT_THAT([&] { handle->Count(); }, ThrowsMessage<std::logic_error>(StrEq("an empty handle to Counter was used")));
}

}  // namespace
}  // namespace Halcyra
