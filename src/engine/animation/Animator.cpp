/*
 * Poses objects from keyed clips. AddState binds each track to a descendant by name, and Play
 * rewinds a state. On each frame OnAnimate moves the playing states on, poses their targets and
 * raises the cues that were passed. A state is posed before its cues are raised, so listeners find
 * its objects where the new time puts them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {
namespace {

// The track stores x, y, z, w, but the quaternion is built with w first.
Quat ToRotation(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

void Pose(SceneObject& object, const AnimationClip::Track& track, float time) {
  const auto& times = track.times;
  // Counts the keys at or before the time. With keys at 0, 1 and 2, time 1.5 gives keys 1 and 2
  // and a fraction of 0.5. Before the first key or past the last, both indices are the same, and
  // that key's value holds. A track needs at least one key.
  const auto passed = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const size_t before = passed == 0 ? 0 : passed - 1;
  const size_t after = std::min(passed, times.size() - 1);
  const float fraction = before == after ? 0 : (time - times[before]) / (times[after] - times[before]);
  const Vec4 from = track.values.at(before);
  const Vec4 to = track.values.at(after);

  switch (track.channel) {
    case AnimationClip::Channel::Position:
      object.SetLocalPosition(glm::mix(from, to, fraction));
      break;
    case AnimationClip::Channel::Rotation:
      object.SetLocalRotation(Slerp(ToRotation(from), ToRotation(to), fraction));
      break;
    case AnimationClip::Channel::Scale:
      object.SetLocalScale(Vec3(glm::mix(from, to, fraction)));
      break;
  }
}

}  // namespace

void Animator::AddState(const AnimationClip& clip, std::vector<Cue> cues) {
  State state{&clip, {}, std::move(cues)};
  for (const AnimationClip::Track& track : clip.tracks) {
    SceneObject* target = Owner().FindDescendant(track.objectName);
    if (!target) Fail("the animation '" + clip.name + "' moves '" + track.objectName + "', which is not there");
    state.targets.emplace_back(target);
  }
  // Clamped before the sort, since a cue past the end would never be reached. Cues of equal time
  // keep their given order.
  for (Cue& cue : state.cues) cue.time = std::min(cue.time, clip.length);
  std::stable_sort(state.cues.begin(), state.cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
  states.push_back(std::move(state));
}

void Animator::AddLoop(const AnimationClip& clip) {
  // Advance takes the time modulo the length, which for zero would give NaN.
  Require(clip.length > 0, "an animation without a length cannot loop");
  AddState(clip);
  states.back().isLooping = true;
  states.back().isPlaying = true;
}

void Animator::Play(std::string_view name) {
  const auto state =
      std::find_if(states.begin(), states.end(), [name](const State& s) { return s.clip->name == name; });
  if (state == states.end()) Fail("'" + Owner().name + "' has no animation '" + std::string(name) + "'");
  state->time = 0;
  state->nextCue = 0;
  state->isPlaying = true;
  // Makes the next Advance skip its time step, so that the pose at time 0 is shown.
  state->isFresh = true;
}

void Animator::OnAnimate() {
  for (State& state : states) {
    if (state.isPlaying) Advance(state);
  }
}

void Animator::Advance(State& state) {
  const AnimationClip& clip = *state.clip;
  if (!std::exchange(state.isFresh, false)) state.time += FrameTime();
  if (state.isLooping) {
    state.time = std::fmod(state.time, clip.length);
  } else if (state.time + kTimeTolerance >= clip.length) {
    state.time = clip.length;
    // Cleared before the cues are raised, so that a listener that plays the state again does not
    // have it stopped.
    state.isPlaying = false;
  }

  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    // Targets match tracks by index; one that no longer exists is skipped.
    if (SceneObject* target = state.targets[i].Get()) Pose(*target, clip.tracks[i], state.time);
  }
  // A listener that plays the state again leaves the cues to that new round.
  while (!state.isFresh && state.nextCue < state.cues.size() &&
         state.cues[state.nextCue].time <= state.time + kTimeTolerance) {
    // nextCue moves on before the listener runs, so a Play from within it leaves nextCue at 0.
    cued.Raise(state.cues[state.nextCue++].name);
  }
}

}  // namespace Halcyra
