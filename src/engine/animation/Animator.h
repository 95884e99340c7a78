// Plays clips on the descendants of its object. Each state runs by itself, so playing one never interrupts another;
// their clips should move different objects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Halcyra {

class Animator final : public Component {
 public:
  struct Cue {
    std::string name;
    float time = 0;  // A time past the clip's end counts as its end.
  };

  // Raised with a cue's name exactly once each time the state passes it, even on a long frame.
  Event<std::string_view> cued;

  // The state bears the clip's name. The objects that the clip moves must exist; the clip must outlive the animator.
  void AddState(const AnimationClip& clip, std::vector<Cue> cues = {});
  // A state that plays without end, from the start.
  void AddLoop(const AnimationClip& clip);

  // Starts the state, or starts it again. An unknown name throws. States stand still while the object is inactive.
  void Play(std::string_view name);

 protected:
  void OnAnimate() override;

 private:
  struct State {
    const AnimationClip* clip;
    std::vector<Handle<SceneObject>> targets;  // One for each track.
    std::vector<Cue> cues;
    float time = 0;
    size_t nextCue = 0;
    bool isLooping = false;
    bool isPlaying = false;
    bool isFresh = false;  // Played in this frame, which shows its first pose.
  };

  void Advance(State& state);

  std::vector<State> states;
};

}  // namespace Halcyra
