/*
 * Simulates and draws sprites that are born, age and die under one group of settings. Begin only
 * arms an emitter; on each later emit hook the living particles advance, new ones are born, and
 * the stop notice is raised once nothing is left. Newborns come after the advance, so they are
 * first drawn at age 0. Particles live in the space that ToParticleSpace maps into, and Draw must
 * agree with it.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace Halcyra {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSwirlTurnsPerLife = 0.8f;
// Keeps a lifetime of zero from causing a division by zero.
constexpr float kShortestLife = 1e-3f;
// Smoke that grows this large has no detail that a lower resolution would lose.
constexpr float kHazeSize = 200;
// Its puffs differ in shade, or a thick cloud would be one flat colour.
constexpr Spread kHazeShade{0.76f, 1.2f};

// Starts from the same seed in each run, and all emitters draw from it in turn.
struct EffectRandom {
  Random random{1};
};

float Roll(Random& random, Spread spread) { return glm::mix(spread.min, spread.max, random.Float(0, 1)); }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 DirectionOf(Vec2 way) {
  const float length = glm::length(way);
  // A way with no length on screen, such as that of a particle at rest, counts as up instead of
  // dividing by zero.
  return length > 0 ? way / length : Vec2(kUp);
}

Vec3 InCone(Random& random, float degrees) {
  // Equal steps in height cover equal areas of a sphere, so drawing the height evenly spreads
  // directions evenly over the cone. At 60 degrees it lies between 0.5 and 1.
  const float rise = glm::mix(1.0f, std::cos(glm::radians(degrees)), random.Float(0, 1));
  const Vec2 around = Heading(random.Float(0, kFullTurn)) * std::sqrt(std::max(1 - rise * rise, 0.0f));
  return {around.x, rise, around.y};
}

// The length of the x axis stands for the whole scale, so an uneven scale is read from x alone.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }

template <typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float time) {
  if (keys.empty()) return Value(1);
  // Keys must be in order of time. The next key is strictly later than the time and the last one
  // is not, so the division below is never by zero, even with two keys at one time. Times outside
  // the keys take the nearest end.
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().*value;
  if (next == keys.end()) return keys.back().*value;
  const Key& last = *(next - 1);
  return glm::mix(last.*value, (*next).*value, (time - last.time) / (next->time - last.time));
}

Color Sample(const Gradient& gradient, float time) {
  return {Sample(gradient.colorKeys, &Gradient::ColorKey::color, time),
          Sample(gradient.alphaKeys, &Gradient::AlphaKey::alpha, time)};
}

Stratum StratumOf(const ParticleSettings& settings) {
  if (!settings.isInModel) return Stratum::Interface;
  // Judged by the largest size in the settings, before the emitter's scale: a size of 120 that
  // doubles by death reaches 240 and is haze.
  const bool isHaze = !settings.isAdditive && settings.size.max * std::max(settings.endSize, 1.0f) >= kHazeSize;
  return isHaze ? Stratum::Haze : Stratum::Model;
}

template <typename Visit>
void ForEachEmitter(const SceneObject& object, const Visit& visit) {
  for (const auto& component : object.Components()) {
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) visit(*emitter);
  }
  for (const auto& child : object.Children()) ForEachEmitter(*child, visit);
}

// Other emitters on the same object are effects of their own.
template <typename Emitter, typename Visit>
void WithDescendants(Emitter& emitter, const Visit& visit) {
  visit(emitter);
  for (const auto& child : emitter.Owner().Children()) ForEachEmitter(*child, visit);
}

}  // namespace

void ParticleEmitter::Play() {
  WithDescendants(*this, [](ParticleEmitter& emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop() {
  WithDescendants(*this, [](ParticleEmitter& emitter) { emitter.isEmitting = false; });
}

void ParticleEmitter::Clear() {
  WithDescendants(*this, [](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

void ParticleEmitter::Draw(DrawList& list, const PaintState& state) const {
  if (particles.empty()) return;
  const Mat4& emitter = Owner().WorldMatrix();
  const bool isLocal = settings.followsEmitter;
  // Particles in world space took the emitter's scale into their size at birth; local ones get it
  // here.
  const float halfScale = (isLocal ? ScaleOf(emitter) : 1) / 2;
  const Vec2 emitterUp = DirectionOf(emitter[1]);
  Brush brush{.isAdditive = settings.isAdditive, .stratum = StratumOf(settings)};

  for (const Particle& particle : particles) {
    Vec2 up = emitterUp;
    if (settings.facing == ParticleSettings::Facing::AlongMotion) {
      up = DirectionOf(isLocal ? Vec3(emitter * Vec4(particle.velocity, 0)) : particle.velocity);
    }
    const Vec2 turn = Heading(particle.angle);
    // Turns the up direction anticlockwise by the particle's angle; the second term is its
    // perpendicular.
    up = up * turn.x + Vec2(-up.y, up.x) * turn.y;

    const float youth = 1 - particle.age;
    // The size changes fast at first and then settles. With an end size of 2, a particle at half
    // its life is already 1.75 times as wide.
    const float halfWidth = particle.size * halfScale * glm::mix(settings.endSize, 1.0f, youth * youth);
    brush.sprite = particle.sprite;
    brush.color = particle.color * Sample(settings.colorOverLifetime, particle.age);
    list.AddBillboard(brush, state, isLocal ? Vec3(emitter * Vec4(particle.position, 1)) : particle.position,
                      Vec2(up.y, -up.x) * halfWidth, up * (halfWidth * settings.aspect));
  }
}

void ParticleEmitter::OnEnable() {
  if (settings.playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  particles.clear();
  isEmitting = false;
  // A disabled effect never reports that it has stopped.
  owesStopNotice = false;
}

// Particles stand still with time, and so does a burst that is owed.
void ParticleEmitter::OnEmit() {
  if (!owesStopNotice || FrameTime() == 0) return;
  Advance(FrameTime());
  if (isEmitting) Emit(FrameTime());
  // Waits for the descendants too, so a parent reports only when the whole effect is over.
  if (IsBusy()) return;
  // Cleared before the event is raised, so that a listener may call Play and have its new notice
  // kept.
  owesStopNotice = false;
  stopped.Raise();
}

// The burst waits for the emit hook, so that an effect may still be put in its place after it was started.
void ParticleEmitter::Begin() {
  if (!IsEnabled() || !Owner().IsActiveInHierarchy()) return;
  // Particles still alive from an earlier start are kept. A negative limit would turn into a huge
  // size here.
  particles.reserve(std::max(settings.maxParticles, 0));
  emissionTime = 0;
  owedParticles = static_cast<float>(settings.burst);
  isEmitting = true;
  owesStopNotice = true;
}

void ParticleEmitter::Advance(float seconds) {
  const Mat4 space = ToParticleSpace();
  // The 0 leaves out the emitter's position, so only its rotation and scale act on the push.
  const Vec3 push = space * Vec4(settings.acceleration * seconds, 0);
  const float swirlPush = settings.turbulence * ScaleOf(space) * seconds;
  // Decay by a power gives the same loss of speed whether a second is cut into many frames or few.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += particle.ageing * seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity = (particle.velocity + push) * keptSpeed;
    if (swirlPush != 0) {
      // The sign of the swirl decides which way its heading turns. At half its life a particle has
      // turned by 0.4 of a circle.
      const float swirl = particle.swirl + std::copysign(kFullTurn * kSwirlTurnsPerLife * particle.age, particle.swirl);
      particle.velocity += Vec3(Heading(swirl) * swirlPush, 0);
    }
    particle.position += particle.velocity * seconds;
  }
  // Must come before drawing, where an age above 1 would make the size ease back again.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleEmitter::Emit(float seconds) {
  // Without looping, only the time left counts: at 100 a second, a frame of 0.1 seconds that
  // starts 0.05 before the end owes 5, not 10. Fractions carry over, so 30 a second at 60 frames
  // gives one particle every second frame.
  owedParticles += settings.rate * (settings.isLooping ? seconds : std::min(seconds, settings.duration - emissionTime));
  // The tolerance lets a sum that rounding left just short of 1 count as a whole particle.
  for (; owedParticles >= 1 - kTimeTolerance; --owedParticles) {
    // Particles above the limit are dropped, not put off, so no backlog bursts out later.
    if (static_cast<int>(particles.size()) < settings.maxParticles) particles.push_back(NewParticle());
  }

  emissionTime += seconds;
  if (emissionTime < settings.duration - kTimeTolerance) return;
  isEmitting = settings.isLooping;
  emissionTime = 0;
  // The burst of the next loop. Without looping it stays unused, as emission is off and Begin sets
  // the debt anew.
  owedParticles += static_cast<float>(settings.burst);
}

ParticleEmitter::Particle ParticleEmitter::NewParticle() const {
  Random& random = RunLocal<EffectRandom>().random;
  const Mat4 space = ToParticleSpace();
  const Vec3 offset{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
  const Vec3 way = InCone(random, settings.coneDegrees);
  // Other strata make no draw for shade, so moving an effect into or out of the haze shifts the
  // random numbers that follow.
  const float shade = StratumOf(settings) == Stratum::Haze ? Roll(random, kHazeShade) : 1;
  // The draws happen in the order of these fields, so reordering them changes how effects look.
  // Position is transformed with 1 and velocity with 0, so that only the position takes on the
  // emitter's place. Ageing is the inverse of the lifetime: a life of 2 seconds ages by 0.5 a
  // second.
  return {.sprite = settings.sprites.empty() ? nullptr : random.Pick(settings.sprites),
          .position = space * Vec4(settings.birthCentre + settings.birthExtents * offset, 1),
          .velocity = space * Vec4(way * Roll(random, settings.speed), 0),
          .color = settings.startColor * Color(Vec3(shade), 1),
          .size = Roll(random, settings.size) * ScaleOf(space),
          .angle = settings.facing == ParticleSettings::Facing::Free ? random.Float(0, kFullTurn) : 0,
          .spin = glm::radians(Roll(random, settings.spin)),
          .swirl = random.Float(-kFullTurn, kFullTurn),
          .age = 0,
          .ageing = 1 / std::max(Roll(random, settings.lifetime), kShortestLife)};
}

// Living particles are not converted when followsEmitter changes, so change it only while there
// are none.
Mat4 ParticleEmitter::ToParticleSpace() const { return settings.followsEmitter ? Mat4(1) : Owner().WorldMatrix(); }

bool ParticleEmitter::IsBusy() const {
  bool isBusy = false;
  WithDescendants(*this, [&isBusy](const ParticleEmitter& emitter) {
    isBusy = isBusy || emitter.isEmitting || !emitter.particles.empty();
  });
  return isBusy;
}

}  // namespace Halcyra
