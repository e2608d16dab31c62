#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "engine/core/Transient.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"

namespace Zelmor {

/// Each particle takes a random value between the two.
struct Between {
    float min = 0;
    float max = min;
};

/// Where particles start and which way they fly, in the emitter's own space.
struct EmitterShape {
    Vector3 box = kZero;  // they start anywhere in a box of this size,
    float radius = 0;     // and this far out along their way
    Vector3 direction = kUp;
    float spread = 180;  // degrees off `direction`: 0 is a jet, 90 a dome, 180 a ball
};

/// Emits, moves and draws particles: squares that face the camera (soft dots while there is no material), or copies
/// of `mesh`. It restarts whenever it is activated. Sizes, speeds and the shape follow the object's scale.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };

    ParticleSystem() { castShadows = false; }

    float duration = 1;    // of the emission, in seconds
    float startDelay = 0;  // before the first loop
    bool loops = false;
    bool playsOnEnable = true;
    float rate = 0;  // particles a second
    std::vector<Burst> bursts;
    int maxParticles = 300;
    EmitterShape shape;

    Between lifetime{1};
    Between speed{3};
    Between size{0.3F};
    Between spin;  // degrees a second; a spinning particle starts at a random angle, and a mesh tumbles
    Color startColor = kWhite;
    std::vector<Color> palette;  // if there is one, each particle's colour is multiplied with a random entry

    Vector3 gravity = kZero;  // an acceleration in the world's directions
    float drag = 0;           // the share of its speed that a particle loses in a second, roughly
    Ramp<float> sizeOverLife{1.0F};
    Gradient colorOverLife{kWhite};

    MeshPtr mesh;
    float stretch = 0;        // a square trails behind itself by this many seconds of its flight: sparks, wind
    bool isLocal = false;     // particles move with the emitter
    bool isUnscaled = false;  // ignores the time scale
    float playbackSpeed = 1;

    /// These four also act on the systems of the active objects below. `Play` starts the emission from time 0, unless
    /// it is running; `Stop` lets the particles live out their lives.
    void Play();
    void Stop();
    void Clear();
    void Restart();
    /// Adds particles at once, playing or not.
    void Emit(int count);
    /// Makes room for the most particles, which enabling also does: a system that waits inactive can have it early.
    void Reserve() { state->particles.reserve(maxParticles); }

    bool IsEmitting() const { return state->isEmitting; }
    /// Whether this system, or one below it, still emits or has a live particle.
    bool IsAnyAlive() const;
    int ParticleCount() const { return Count(state->particles); }

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;
    void OnEnable() override;
    void AfterFrameStep() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 axis;
        Color color;
        float size;
        float angle;
        float spin;
        float age;  // 0..1
        float lifetime;
    };

    struct State {
        std::vector<Particle> particles;
        std::optional<RandomStream> random;
        float time = 0;
        float owed = 0;  // the fraction of a particle that the rate has built up
        bool isEmitting = false;
    };

    void StartEmitting();
    void RunEmission(float delta);
    void MoveParticles(float delta);
    Particle NewParticle(RandomStream& random) const;
    Matrix4 ParticlesToWorld() const;
    void SubmitMeshes(RenderQueue& queue) const;
    void SubmitSquares(RenderQueue& queue) const;

    Transient<State> state;
};

}  // namespace Zelmor
