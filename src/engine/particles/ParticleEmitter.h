// Sprites that face the viewer, born at the emitter's object. Lengths are in that object's local units.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/render/Visual.h"

namespace Halcyra {

struct Sprite;

// Each particle draws its own value.
struct Spread {
  float min = 0;
  float max = 0;
};

// A colour over a particle's life, from time 0 to time 1. Without keys it is white and opaque.
struct Gradient {
  struct ColorKey {
    float time = 0;
    Vec3 color{1};
  };
  struct AlphaKey {
    float time = 0;
    float alpha = 1;
  };

  std::vector<ColorKey> colorKeys;
  std::vector<AlphaKey> alphaKeys;
};

struct ParticleSettings {
  enum class Facing {
    Free,          // Any angle at birth.
    AlongEmitter,  // The sprite's top points along the emitter's up axis.
    AlongMotion,
  };

  std::vector<const Sprite*> sprites{};  // Each particle picks one.
  bool isAdditive = false;
  bool isInModel = true;        // Drawn among the meshes; otherwise in its place in the interface.
  bool followsEmitter = false;  // Otherwise a particle stays behind when the emitter moves.
  bool playsOnEnable = false;
  bool isLooping = false;

  float duration = 1;  // Seconds of emission.
  int burst = 0;       // Particles at the start.
  float rate = 0;      // Particles a second.
  int maxParticles = 256;

  Vec3 birthCentre{0};
  Vec3 birthExtents{0};   // Half the size of the box in which particles are born.
  float coneDegrees = 0;  // The widest angle between a particle's way and the emitter's up axis.
  Spread speed{};
  Vec3 acceleration{0};
  float drag = 0;        // The rate at which speed decays, per second.
  float turbulence = 0;  // The strength of a swirling acceleration.

  Spread lifetime{1, 1};
  Spread size{100, 100};  // The width at birth.
  float aspect = 1;       // Height over width.
  float endSize = 1;      // The factor that the size has eased out to at death.
  Facing facing = Facing::Free;
  Spread spin{};  // Degrees a second.

  Color startColor = kWhite;
  Gradient colorOverLifetime{};  // Multiplies the start colour.
};

class ParticleEmitter final : public Visual {
 public:
  ParticleSettings settings;
  // Emission has ended and the last particle has died, here and in the descendants.
  Event<> stopped;

  // These three act on the emitters of the descendants too. Playing starts the emission over, and a burst shows
  // in the same frame; stopping lets the living particles finish. Disabling stops and clears.
  void Play();
  void Stop();
  void Clear();

  bool IsEmitting() const { return isEmitting; }
  size_t ParticleCount() const { return particles.size(); }

  void Draw(DrawList& list, const PaintState& state) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnEmit() override;

 private:
  // In the emitter's space if it follows the emitter, and otherwise in the world's.
  struct Particle {
    const Sprite* sprite;
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float angle;  // These three in radians.
    float spin;
    float swirl;
    float age;  // From 0 to 1.
    float ageing;
  };

  void Begin();
  void Advance(float seconds);
  void Emit(float seconds);
  Particle NewParticle() const;
  Mat4 ToParticleSpace() const;
  bool IsBusy() const;

  std::vector<Particle> particles;
  float emissionTime = 0;
  float owedParticles = 0;
  bool isEmitting = false;
  bool owesStopNotice = false;
};

}  // namespace Halcyra
