// halcyra-bench: takes one measurement of the real game, and prints "name value" lines. scripts/bench makes the table.
//
//   halcyra-bench frames SITUATION   frame time, draw calls and memory, in the window
//   halcyra-bench steps SITUATION    the same frames without a window, for callgrind
//   halcyra-bench idle               allocations and draw calls on every screen; fails if an idle frame allocates
//   halcyra-bench load               seconds until the main scene is ready, and until the loading bar is full
//   halcyra-bench touch              frames from a touch to the shot's sound and to its picture
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "bench/Allocations.h"
#include "bench/BenchWindow.h"
#include "bench/Situations.h"
#include "drive/ObjectPath.h"
#include "drive/Player.h"
#include "drive/Script.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

// Callgrind zeroes its counters on entering this.
extern "C" [[gnu::noinline]] void BeginMeasuring() { asm volatile(""); }

namespace Halcyra::Bench {
namespace {

using Drive::Player;

// Past the first run's hands, and without the full-screen ads that would pause the game.
constexpr const char* kToLobby = R"(
pref TutorialSPECIAL_GUN 1
ads app-open no-fill
remote config_capping_time_inter_ads 1000
wait 8
)";

void Run(Player& player, const std::string& lines) {
  std::istringstream stream(lines);
  Drive::Script(stream).Run(player);
}

Situation BusySituation(std::string_view name) {
  for (const Situation& situation : BusySituations()) {
    if (situation.name == name) return situation;
  }
  throw std::runtime_error(fmt::format("there is no situation '{}'", name));
}

class Display {
 public:
  BenchWindow window;
  int mostDrawCalls = 0;

  void Draw() {
    Engine::Current().Paint(picture);
    renderer.Draw(picture);
    window.Present();
    mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
  }

 private:
  Renderer renderer{Window::kGpu};
  DrawList picture;
};

// Every frame from the launch on is drawn, so that the memory is what a player's run would hold.
void MeasureFrames(const Situation& situation) {
  Display display;
  Player player({});
  player.stepped.Add([&display] { display.Draw(); });
  Run(player, kToLobby + situation.approach);
  display.window.StartTiming();
  display.mostDrawCalls = 0;
  Run(player, situation.action);
  display.window.PrintFigures();
  fmt::print("draw-calls {}\n", display.mostDrawCalls);
}

void MeasureSteps(const Situation& situation) {
  Player player({});
  Run(player, kToLobby + situation.approach);
  DrawList picture;
  Engine::Current().Paint(picture);
  int frames = 0;
  player.stepped.Add([&] {
    Engine::Current().Paint(picture);
    ++frames;
  });
  BeginMeasuring();
  Run(player, situation.action);
  fmt::print("frames {}\n", frames);
}

// Something happens now and then even on a screen left alone: an ad is refreshed, a clock ticks, a fly is born. Those
// frames are not idle, so nine frames in ten are what counts.
void MeasureIdle() {
  constexpr float kSettleSeconds = 4;
  // The renderer makes its pictures ready during the loading bar, which was not drawn here.
  constexpr int kCatchUpFrames = 30;
  constexpr size_t kFrames = 40;
  constexpr size_t kIdleFrames = kFrames * 9 / 10;
  Display display;
  size_t worst = 0;
  for (const Situation& situation : IdleSituations()) {
    Player player({});
    Run(player, kToLobby + situation.approach);
    player.Wait(kSettleSeconds);
    for (int frame = 0; frame < kCatchUpFrames; ++frame) display.Draw();
    std::array<size_t, kFrames> counts{};
    for (size_t& count : counts) {
      const size_t before = AllocationCount();
      player.host.Step();
      display.Draw();
      count = AllocationCount() - before;
    }
    std::sort(counts.begin(), counts.end());
    const size_t idle = counts[kIdleFrames - 1];
    if (idle > 0) fmt::print(stderr, "{}: {} allocations a frame\n", situation.name, idle);
    worst = std::max(worst, idle);
  }
  fmt::print("allocations {}\ndraw-calls {}\n", worst, display.mostDrawCalls);
  if (worst > 0) throw std::runtime_error("an idle frame allocates");
}

// A frame that is quicker than the display still takes a sixtieth of a second.
void MeasureLoad() {
  constexpr float kFullBar = 0.8f;
  constexpr double kMilliseconds = 1000;
  Display display;
  Player player({});
  player.Launch();
  const Handle<Image> bar = Drive::GetObject("imgLoading").Get<Image>();
  double seconds = 0;
  const auto step = [&] {
    player.Step();
    display.Draw();
    seconds += std::max<double>(display.window.FrameTimes().back() / kMilliseconds, HeadlessHost::kFrameSeconds);
  };
  while (!Drive::FindObject("UiMainLobby")) step();
  fmt::print("ready-s {:.2f}\n", seconds);
  while (bar->fillAmount < kFullBar) step();
  fmt::print("bar-full-s {:.2f}\n", seconds);
}

void MeasureTouch() {
  Player player({});
  const Situation fire = BusySituation("fire");
  Run(player, kToLobby + fire.approach + "\nrelease\nwait 2\nmark\npress mobileInput");
  const auto framesUntil = [&player](const auto& hasHappened) {
    int frames = 0;
    for (; !hasHappened() && frames < Engine::Current().targetFrameRate; ++frames) player.Step();
    return frames;
  };
  const int sound = framesUntil([&player] { return player.transcript.Count("sound * once shot_*") > 0; });
  const int flash =
      framesUntil([] { return Drive::GetObject("MuzzleInside").Get<ParticleEmitter>().ParticleCount() > 0; });
  fmt::print("frames-late {}\n", sound + flash);
}

}  // namespace
}  // namespace Halcyra::Bench

int main(int argc, char** argv) try {
  using namespace Halcyra::Bench;
  const std::string_view measure = argc > 1 ? argv[1] : "";
  const std::string_view situation = argc > 2 ? argv[2] : "";
  if (measure == "frames") {
    MeasureFrames(BusySituation(situation));
  } else if (measure == "steps") {
    MeasureSteps(BusySituation(situation));
  } else if (measure == "idle") {
    MeasureIdle();
  } else if (measure == "load") {
    MeasureLoad();
  } else if (measure == "touch") {
    MeasureTouch();
  } else {
    throw std::runtime_error("usage: halcyra-bench frames|steps SITUATION, or halcyra-bench idle|load|touch");
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "halcyra-bench: {}\n", error.what());
  return 1;
}
