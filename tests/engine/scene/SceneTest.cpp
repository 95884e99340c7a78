/*
 * Follows objects and components through waking, frames, destruction and scene loads by what they
 * write down. A Witness notes its hooks under its owner's name, and callbacks, tweens and routines
 * note lines of their own in the same Diary. A test takes the notes after some steps and compares
 * them in order, so the lists state when things run as well as whether they do.
 */
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Halcyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
  std::vector<std::string> lines;
};

// Free functions over run-local storage, so that builders and callbacks can note without holding
// the fixture.
void Note(std::string line) { RunLocal<Diary>().lines.push_back(std::move(line)); }
std::vector<std::string> TakeNotes() { return std::exchange(RunLocal<Diary>().lines, {}); }

// Notes its hooks, as in "a wake".
class Witness final : public Component {
 public:
  bool notesFrames = false;
  Action onWake;

 protected:
  void OnWake() override {
    Say("wake");
    onWake();
  }
  void OnEnable() override { Say("enable"); }
  void OnStart() override { Say("start"); }
  void OnPhysicsStep() override { SayOften("physics"); }
  void OnFrame() override { SayOften("frame"); }
  void OnAnimate() override { SayOften("animate"); }
  void OnLateFrame() override { SayOften("late"); }
  void OnDisable() override { Say("disable"); }
  void OnDestroy() override { Say("destroy"); }
  void OnPause() override { Say("pause"); }
  void OnResume() override { Say("resume"); }

 private:
  void Say(const char* hook) { Note(Owner().name + ' ' + hook); }
  void SayOften(const char* hook) {
    if (notesFrames) Say(hook);
  }
};

// Both parameters are taken by value: they live in the coroutine's frame and must outlast the call
// while it waits.
Routine NoteAfter(auto wait, std::string line) {
  co_await wait;
  Note(line);
}

class SceneTest : public EngineTest {
 protected:
  // Started, and with nothing noted yet.
  Witness& MakeWitness(std::string name = "a") {
    Witness& witness = MakeRoot(std::move(name)).Add<Witness>();
    Step();
    TakeNotes();
    return witness;
  }
};

TEST_F(SceneTest, ATemplateWakesOnlyWhenBuiltAndActive) {
  const ObjectTemplate pair("a", [](SceneObject& root) {
    root.Add<Witness>();
    root.AddChild("b").Add<Witness>();
    Note("built");
  });
  SceneObject& parent = MakeRoot();
  parent.SetActive(false);
  // Under an inactive parent the tree is built, but nothing wakes.
  pair.Instantiate(&parent);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("built"));

  parent.SetActive(true);
  parent.SetActive(true);
  EXPECT_THAT(TakeNotes(), ElementsAre("a wake", "a enable", "b wake", "b enable"));
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a start", "b start"));

  // Waking and starting happen once; coming back brings only the enable.
  parent.SetActive(false);
  parent.SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a disable", "b disable", "a enable", "b enable"));

  // Under an active parent the hooks run within the call, but after the whole tree is built.
  pair.Instantiate(&parent);
  EXPECT_THAT(TakeNotes(), ElementsAre("built", "a wake", "a enable", "b wake", "b enable"));
}

TEST_F(SceneTest, AFrameRunsInItsOrder) {
  Witness& witness = MakeWitness();
  witness.notesFrames = true;
  // Takes effect at the end of the frame, so the object still gets its hooks there. The calls
  // below are made in another order than the one they run in.
  witness.Owner().Destroy();
  witness.StartRoutine(NoteAfter(WaitEndOfFrame{}, "end of frame"));
  Tweens::Scale(witness.Owner(), 2, 0).OnComplete([] { Note("tween"); });
  witness.StartRoutine(NoteAfter(WaitFrame{}, "routine"));
  witness.CallAfter(0, [] { Note("timed call"); });
  MainThreadQueue::Current().Post([] { Note("service"); });
  engine.SetInBackground(true);
  // In the background a step runs no frame: the posted service waits for the return.
  Step();
  engine.SetInBackground(false);
  Step();
  EXPECT_THAT(TakeNotes(),
              ElementsAre("a pause", "a resume", "service", "a physics", "a frame", "timed call", "routine", "tween",
                          "a animate", "a late", "end of frame", "a disable", "a destroy"));
}

TEST_F(SceneTest, ADoomedObjectIsNotEnabledAgainNorWokenAtAll) {
  // Destroyed while waking, it is never enabled, so it gets no disable either.
  MakeRoot("a", [](SceneObject& root) { root.Add<Witness>().onWake = [&root] { root.Destroy(); }; });
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("a wake", "a destroy"));

  SceneObject& asleep = MakeRoot("b");
  asleep.SetActive(false);
  asleep.Add<Witness>();
  // It never woke, so it has no destroy to hear, and activating it now comes too late.
  asleep.Destroy();
  asleep.SetActive(true);
  Step();
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(SceneTest, WhatAnObjectOwnsDiesWithIt) {
  Witness& witness = MakeWitness();
  const Handle<Witness> handle = witness;
  Event<> event;
  event.Add(&witness, [] { Note("listener"); });
  witness.CallAfter(0, [] { Note("timed call"); });
  witness.StartRoutine(NoteAfter(WaitFrame{}, "routine"));
  const Handle<Tween> tween = Tweens::Scale(witness.Owner(), 2, 0).OnComplete([] { Note("tween"); });

  witness.Owner().DestroyNow();
  // These take over the freed slots.
  for (int i = 0; i < 4; ++i) MakeRoot();
  event.Raise();
  Step(2);

  EXPECT_THAT(TakeNotes(), ElementsAre("a disable", "a destroy"));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(tween);
  // A stale handle must throw instead of reaching a newcomer in the same slot.
  EXPECT_THROW(handle->Owner(), std::logic_error);
}

TEST_F(SceneTest, ARoutineThatEndsItsOwnerRunsOnToItsNextWait) {
  // The Action is a parameter because the coroutine's frame keeps parameters; a capture would stay
  // behind in the lambda.
  const auto ending = [](Action end) -> Routine {
    co_await WaitFrame{};
    end();
    Note("ran on");
    co_await WaitFrame{};
    Note("outlived its owner");
  };
  Witness& hidden = MakeWitness("hidden");
  Witness& destroyed = MakeWitness("destroyed");
  Witness& stopped = MakeWitness("stopped");
  // Hiding ends the routine for good, even though the owner is active again at once.
  hidden.StartRoutine(ending([&] {
    hidden.Owner().SetActive(false);
    hidden.Owner().SetActive(true);
  }));
  destroyed.StartRoutine(ending([&] { destroyed.Owner().DestroyNow(); }));
  // Captured by reference, since the id is known only when StartRoutine returns. The wait before
  // end() lets that happen first.
  RoutineId own = stopped.StartRoutine(ending([&] { stopped.StopRoutine(own); }));
  Step(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("hidden disable", "hidden enable", "ran on", "destroyed disable",
                                       "destroyed destroy", "ran on", "ran on"));
}

TEST_F(SceneTest, TimedCallsSurviveDeactivationAndRoutinesDoNot) {
  Witness& witness = MakeWitness();
  witness.StartRoutine(NoteAfter(WaitSeconds{0.25f}, "routine"));
  witness.CallAfter(0.25f, [] { Note("timed call"); });
  witness.CancelCall(witness.CallAfter(0.25f, [] { Note("cancelled call"); }));
  const Scheduler& scheduler = GameWorld().GetScheduler();
  EXPECT_EQ(scheduler.TasksOf(witness).size(), 2);
  witness.Owner().SetActive(false);
  // Started on an inactive owner, it must never run.
  witness.StartRoutine(NoteAfter(WaitFrame{}, "late routine"));
  // A quarter second is 15 steps at 60 a second, so after 14 the call is still pending.
  Step(14);
  EXPECT_THAT(TakeNotes(), ElementsAre("a disable"));
  EXPECT_EQ(scheduler.TasksOf(witness).size(), 1);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("timed call"));
  EXPECT_TRUE(scheduler.TasksOf(witness).empty());
}

TEST_F(SceneTest, AWaitBegunWithinAFrameDoesNotEndInIt) {
  Witness& witness = MakeWitness();
  // Timed calls run before routines in a frame, so without a rule against it both waits could end
  // in the very frame they begin.
  witness.CallAfter(0, [&] {
    witness.StartRoutine(NoteAfter(WaitSeconds{0}, "timed wait"));
    witness.StartRoutine(NoteAfter(WaitFrame{}, "one frame"));
  });
  Step();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("timed wait", "one frame"));
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyFramesGoOn) {
  Witness& witness = MakeWitness();
  witness.notesFrames = true;
  GameWorld().clock.timeScale = 0;
  witness.StartRoutine(NoteAfter(WaitFrame{}, "one frame"));
  witness.StartRoutine(NoteAfter(WaitSeconds{0}, "timed wait"));
  witness.CallAfter(0, [] { Note("timed call"); });
  Tweens::Scale(witness.Owner(), 2, 0).OnComplete([] { Note("tween"); });
  Step();
  // No physics step, and even waits of zero seconds hold, for they count scaled time.
  EXPECT_THAT(TakeNotes(), ElementsAre("a frame", "one frame", "a animate", "a late"));

  witness.notesFrames = false;
  GameWorld().clock.timeScale = 1;
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("timed call", "timed wait", "tween"));
}

TEST_F(SceneTest, AFailingCallbackIsReportedWithWhoseItWasAndCostsOnlyItself) {
  const auto failing = [](SceneObject* destroyed) -> Routine {
    co_await WaitFrame{};
    if (destroyed) destroyed->DestroyNow();
    Fail("broken routine");
  };
  Witness& gone = MakeWitness("gone");
  Witness* built = nullptr;
  MakeRoot("a", [&](SceneObject& root) {
    built = &root.AddChild("b").Add<Witness>();
    built->onWake = [] { Handle<Witness>()->Owner(); };
  });
  Witness& witness = *built;
  witness.CallAfter(0, [] { Fail("broken call"); });
  witness.CallAfter(0, [] { Note("next"); });
  witness.StartRoutine(failing(nullptr));
  // By the time it fails its owner is gone, so the report can no longer give a path.
  gone.StartRoutine(failing(&gone.Owner()));
  Step();
  EXPECT_THAT(TakeErrors(), ElementsAre(R"(Witness on "a/b": an empty handle to Witness was used)",
                                        R"(Witness on "a/b": broken call)", R"(Witness on "a/b": broken routine)",
                                        "Witness on an object since destroyed: broken routine"));
  // The failed wake does not stop b from being enabled and started, nor the broken call the next
  // one.
  EXPECT_THAT(TakeNotes(), ElementsAre("b wake", "b enable", "b start", "next", "gone disable", "gone destroy"));
}

TEST_F(SceneTest, ALoadedSceneReplacesAllButTheKeptRoots) {
  MakeWitness("old");
  MakeWitness("kept").Owner().KeepAcrossScenes();
  Scenes::Current().Add({[] { return std::vector<SceneDefinition::Step>{[] { Note("preload"); }}; },
                         [](SceneObject& scene) {
                           scene.AddChild("a").Add<Witness>();
                           scene.AddChild("b").Add<Witness>();
                         }});
  // Until the assets have arrived the load waits, and the old scene lives on untouched.
  host.assets.hasArrived = false;
  const auto load = Scenes::Current().LoadAsync(0);
  Wait(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  host.assets.hasArrived = true;
  Wait(2);
  EXPECT_TRUE(load->isDone);
  // The old roots are gone before the new ones wake, and the kept one hears nothing.
  EXPECT_THAT(TakeNotes(), ElementsAre("preload", "old disable", "old destroy", "a wake", "a enable", "b wake",
                                       "b enable", "a start", "b start"));
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
  SceneObject& parent = MakeRoot();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalRotation(FromEuler({30, 40, 50}));
  parent.SetLocalScale(0.5f);
  SceneObject& object = MakeRoot();
  object.SetLocalPosition({4, 5, 6});
  object.SetLocalRotation(FromEuler({-90, 0, 0}));

  object.SetParent(&parent);
  EXPECT_LT(glm::distance(object.Position(), {4, 5, 6}), 1e-4f);
  // Turned by -90 degrees about x, forward points up and up points backwards, under the turned
  // parent too.
  EXPECT_LT(glm::distance(object.Forward(), kUp) + glm::distance(object.Up(), -kForward), 1e-4f);
  // 2 * 0.5 keeps the world scale at 1.
  EXPECT_EQ(object.LocalScale(), Vec3(2));
  // A child of its own descendant would close a loop.
  EXPECT_THROW(parent.SetParent(&object), std::logic_error);
}

}  // namespace
}  // namespace Halcyra
