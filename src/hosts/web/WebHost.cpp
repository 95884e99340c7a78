// The game in a browser, as page/main.js sees it: `new Game(devices)`, and the calls bound at the end of this file.
#include <emscripten/bind.h>
#include <emscripten/html5.h>

#include <exception>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/core/LoadingStartManager.h"
#include "hosts/common/LiveGame.h"
#include "hosts/common/SystemClocks.h"
#include "hosts/web/LoadingBarDownload.h"
#include "hosts/web/WebAssets.h"
#include "hosts/web/WebCameras.h"
#include "hosts/web/WebDiagnostics.h"
#include "hosts/web/WebHttp.h"
#include "hosts/web/WebPhone.h"
#include "hosts/web/WebStorage.h"

namespace Halcyra {
namespace {

constexpr int kWebGlVersion = 2;

// A C++ exception would reach the page without its message.
template <typename Function>
auto WithPageErrors(Function function) {
  try {
    return function();
  } catch (const std::exception& error) {
    // throw_ raises the script's exception and does not return, so this path needs no result.
    PageValue::global("Error").new_(std::string(error.what())).throw_();
  }
}

// Answers false, instead of throwing, when the browser has no WebGL 2 or refuses the context.
bool OpenGraphics() {
  EmscriptenWebGLContextAttributes attributes;
  // Sets every field to its default, so it has to come before the changes below.
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = kWebGlVersion;
  // All three are on by default. Without alpha the canvas is opaque, and the page behind it cannot
  // show through.
  attributes.alpha = attributes.depth = attributes.antialias = EM_FALSE;
  const auto context = emscripten_webgl_create_context("#game", &attributes);
  return context > 0 && emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

// Keeps the browser's devices together with the game that runs on them, and turns the page's plain
// numbers into the engine's types.
class WebHost final {
 public:
  // The page owns the result: it lives until the script calls delete() on its Game.
  static WebHost* Start(PageValue devices) {
    return WithPageErrors([&] { return new WebHost(devices); });
  }

  bool Refresh(double nowSeconds) {
    return WithPageErrors([&] {
      ShowDownloadOnBar();
      return game.Refresh(nowSeconds);
    });
  }
  // The edges come as left, bottom, right, top. All six values are floats, so a swapped pair would
  // compile unnoticed.
  void Resize(float width, float height, float left, float bottom, float right, float top) {
    game.Resize({width, height}, {left, bottom, right, top});
  }
  void SetInBackground(bool inBackground) { game.SetInBackground(inBackground); }

  void Touch(int finger, TouchPhase phase, float x, float y) { Input::Current().Push(finger, phase, {x, y}); }
  void HoldShakeKey(bool isHeld) { phone.HoldShakeKey(isHeld); }
  void SetAcceleration(float x, float y, float z) { phone.SetSensorReading({x, y, z}); }

  // The answer is a view of the program's memory, good until the next call into it.
  PageValue RenderMix(size_t frameCount) {
    // One float for each channel of each frame. Growing may move the buffer, which would leave an
    // earlier view pointing at freed memory.
    mix.resize(frameCount * kAudioChannels);
    Mixer::Current().Render(mix);
    return PageValue(emscripten::typed_memory_view(mix.size(), mix.data()));
  }

 private:
  explicit WebHost(const PageValue& devices)
      : assets(devices["assets"]),
        cameras(devices["camera"]),
        diagnostics(devices),
        http(devices),
        phone(devices),
        storage(devices["savedFiles"]),
        // Most browsers that it runs in are a phone's.
        game({assets, cameras, clocks, diagnostics, http, phone, storage}, phone, Renderer::Gpu::Tiled) {}

  // The start-up's bar appears in the first frames, and the main pack may have arrived before that.
  void ShowDownloadOnBar() {
    // The flag keeps later refreshes from adding a second component to the same bar.
    if (isBarShowingDownload || assets.HasArrived()) return;
    const auto loader = LoadingStartManager::Instance();
    // With no bar yet the flag stays false, so the next refresh looks again.
    if (!loader || !loader->imgLoading) return;
    loader->imgLoading->Owner().Add<LoadingBarDownload>(assets);
    isBarShowingDownload = true;
  }

  // LoadingBarDownload keeps a reference to it, so it must outlive that component.
  WebAssets assets;
  WebCameras cameras;
  SystemClocks clocks;
  WebDiagnostics diagnostics;
  WebHttp http;
  WebPhone phone;
  WebStorage storage;
  // Declared after the parts that its constructor is given: members are built in order of
  // declaration and destroyed in reverse, so the game finds them ready and goes before them.
  LiveGame game;
  std::vector<float> mix;
  bool isBarShowingDownload = false;
};

}  // namespace

// The page's scripts use these names, so renaming one here means changing the scripts too.
EMSCRIPTEN_BINDINGS(Halcyra) {
  emscripten::function("openGraphics", OpenGraphics);
  emscripten::enum_<TouchPhase>("TouchPhase")
      .value("Began", TouchPhase::Began)
      .value("Moved", TouchPhase::Moved)
      .value("Ended", TouchPhase::Ended)
      .value("Cancelled", TouchPhase::Cancelled);
  emscripten::class_<WebHost>("Game")
      .constructor(&WebHost::Start, emscripten::allow_raw_pointers())
      .function("refresh", &WebHost::Refresh)
      .function("resize", &WebHost::Resize)
      .function("setInBackground", &WebHost::SetInBackground)
      .function("touch", &WebHost::Touch)
      .function("holdShakeKey", &WebHost::HoldShakeKey)
      .function("setAcceleration", &WebHost::SetAcceleration)
      .function("renderMix", &WebHost::RenderMix);
}

}  // namespace Halcyra
