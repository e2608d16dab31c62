/*
 * Simulates particles on the CPU and submits them as meshes or as squares turned to the camera.
 * After each frame step the living particles move and age, then the emission clock advances and
 * adds new ones from bursts and from the steady rate. All of them pass through `Emit`, which keeps
 * to the maximum. Particles are stored in the emitter's space if `isLocal`, otherwise in the
 * world's, and `ParticlesToWorld` bridges the difference when they are measured or drawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

float Pick(Between range, RandomStream& random) {
    return random.Float(range.min, range.max);
}

/// Evenly spread over the cap of a sphere.
Vector3 PickDirection(const EmitterShape& shape, RandomStream& random) {
    // Equal steps in height cut equal areas from a sphere, so the cosine is picked evenly, not the
    // angle. A spread of 90 gives heights from 0 to 1, a spread of 180 from -1 to 1.
    const float ahead = random.Float(std::cos(shape.spread * kDegreesToRadians), 1);
    // Rounding could push the difference just below 0, whose root would be NaN.
    const float aside = std::sqrt(std::max(0.0F, 1 - ahead * ahead));
    const float around = random.Float(0, 2 * kPi);
    return LookRotation(shape.direction) * Vector3(aside * std::cos(around), aside * std::sin(around), ahead);
}

/// Visits the systems on an object and on the active ones below it, without allocating.
template <class Visit>
void ForEachSystem(const SceneObject& object, Visit visit) {
    for (const Ref<Component>& component : object.Components()) {
        if (const auto system = component.As<ParticleSystem>()) visit(*system);
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        // An inactive child hides everything below it as well. The object that the walk starts
        // from is not tested.
        if (child->IsActiveSelf()) ForEachSystem(*child, visit);
    }
}

}  // namespace

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) {
        if (!system.IsEmitting() && system.IsActiveAndEnabled()) system.StartEmitting();
    });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.state->isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.state->particles.clear(); });
}

void ParticleSystem::Restart() {
    // `Play` passes over systems that are still emitting, so they must be stopped first for their
    // clocks to return to the start.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    if (!state->random) state->random = Random::StreamForLooks();
    // What exceeds the maximum is dropped, not put off: with 298 of 300 alive, a call for 5 adds
    // 2.
    for (; count > 0 && ParticleCount() < maxParticles; --count)
        state->particles.push_back(NewParticle(*state->random));
}

bool ParticleSystem::IsAnyAlive() const {
    bool isAlive = false;
    ForEachSystem(Owner(),
                  [&](const ParticleSystem& system) { isAlive |= system.IsEmitting() || system.ParticleCount() > 0; });
    return isAlive;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : state->particles) {
        const float reach = particle.size * sizeOverLife.At(particle.age);
        bounds.Include({particle.position - reach, particle.position + reach});
    }
    return bounds.Transformed(ParticlesToWorld());
}

void ParticleSystem::Submit(RenderQueue& queue) const {
    if (mesh) {
        SubmitMeshes(queue);
    } else {
        SubmitSquares(queue);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Reserve();  // so that emitting does not allocate
    if (playsOnEnable) StartEmitting();
}

void ParticleSystem::AfterFrameStep() {
    const float delta = (isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * playbackSpeed;
    if (delta <= 0) return;
    // Moving comes before emitting, so a new particle is first drawn where it was born, at age 0.
    MoveParticles(delta);
    if (IsEmitting()) RunEmission(delta);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    state->isEmitting = false;
    state->particles.clear();
}

void ParticleSystem::StartEmitting() {
    state->isEmitting = true;
    // The clock starts below 0 and emission waits until it has passed the delay.
    state->time = -startDelay;
    state->owed = 0;
}

void ParticleSystem::RunEmission(float delta) {
    const float from = std::exchange(state->time, state->time + delta);
    for (const Burst& burst : bursts) {
        // The step includes its start but not its end, so a burst on the border of two steps fires
        // once, in the later one.
        if (burst.time >= from && burst.time < state->time) Emit(burst.count);
    }
    // Counts just the part of the step after time 0. If the clock goes from -0.04 to 0.06 at a
    // rate of 60, 3.6 particles are owed: 3 are emitted and 0.6 is carried over.
    state->owed += rate * Clamp(state->time, 0.0F, delta);
    const int due = FloorToInt(state->owed);
    state->owed -= static_cast<float>(due);
    Emit(due);

    if (state->time < duration) return;
    // Back to 0, not to the negative delay, so later loops follow without a pause.
    state->time = 0;
    state->isEmitting = loops;
}

void ParticleSystem::MoveParticles(float delta) {
    if (state->particles.empty()) return;
    // Local particles live in the emitter's axes, so the world's gravity is turned into them;
    // otherwise it would tilt with the object.
    const Vector3 pull = (isLocal ? Owner().InverseTransformDirection(gravity) : gravity) * delta;
    // Dividing keeps the factor between 0 and 1 for any step when drag is not negative: a drag of
    // 1 over a whole second leaves half the speed, and a long step cannot reverse it.
    const float kept = 1 / (1 + drag * delta);
    for (Particle& particle : state->particles) {
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        // Age is a share of the lifetime: a step of 0.1 s adds 0.05 to a particle that lives 2 s.
        particle.age += delta / particle.lifetime;
    }
    std::erase_if(state->particles, [](const Particle& particle) { return particle.age >= 1; });
}

ParticleSystem::Particle ParticleSystem::NewParticle(RandomStream& random) const {
    const Vector3 direction = PickDirection(shape, random);
    const Vector3 inBox{random.Value(), random.Value(), random.Value()};
    Particle particle{.position = (inBox - 0.5F) * shape.box + direction * shape.radius,
                      .velocity = direction * Pick(speed, random),
                      .axis = random.OnUnitSphere(),
                      .color = palette.empty() ? startColor : startColor * palette[random.Int(0, Count(palette))],
                      .size = Pick(size, random),
                      .spin = Pick(spin, random),
                      .lifetime = Pick(lifetime, random)};
    // Angle and age are left out above and so start at 0.
    if (particle.spin != 0) particle.angle = random.Float(0, 360);
    // A world particle takes on the emitter's place, turn and scale at birth and is independent
    // from then on. A local one gets them from the matrix at each drawing.
    if (!isLocal) {
        particle.position = Owner().TransformPoint(particle.position);
        particle.velocity = TransformVector(Owner().LocalToWorld(), particle.velocity);
        particle.size *= std::abs(Owner().WorldScale().x);
    }
    return particle;
}

Matrix4 ParticleSystem::ParticlesToWorld() const {
    return isLocal ? Owner().LocalToWorld() : Matrix4();
}

void ParticleSystem::SubmitMeshes(RenderQueue& queue) const {
    const Matrix4 toWorld = ParticlesToWorld();
    for (const Particle& particle : state->particles) {
        const Vector3 scale(particle.size * sizeOverLife.At(particle.age));
        const Matrix4 pose = Compose(particle.position, AngleAxis(particle.angle, particle.axis), scale);
        queue.AddMesh(mesh, MaterialOrPlain(), toWorld * pose, particle.color * colorOverLife.At(particle.age));
    }
}

void ParticleSystem::SubmitSquares(RenderQueue& queue) const {
    const Material& look = MaterialOrPlain();
    // The soft dot replaces the texture just when no material is set; colour and blend still come
    // from the plain one.
    DrawList& list = queue.Triangles(material ? look.texture : Texture::SoftDot(), look.blend);
    const Matrix4 toWorld = ParticlesToWorld();
    const float scale = glm::length(Vector3(toWorld[0]));
    const Vector3 forward = queue.View().Forward();
    const Vector3 viewUp = queue.View().rotation * kUp;
    for (const Particle& particle : state->particles) {
        // Half the trail, flattened onto the view plane. At speed 10 across the view and a stretch
        // of 0.1 it is 0.5 long; moving the centre back by it and lengthening both ways puts the
        // rear 1 further back while the front stays put.
        const Vector3 tail = ProjectOnPlane(TransformVector(toWorld, particle.velocity), forward) * (stretch / 2);
        // A trailing square points along its flight, so its spin shows only when there is no
        // trail.
        const Vector3 way = NearlyEqual(tail, kZero) ? AngleAxis(particle.angle, forward) * viewUp : Normalized(tail);
        const float half = particle.size * sizeOverLife.At(particle.age) * scale / 2;
        const Vector3 up = way * half + tail;
        const Vector3 right = glm::cross(way, forward) * half;
        const Vector3 center = TransformPoint(toWorld, particle.position) - tail;
        const Pixel color = Pixel::From(look.color * particle.color * colorOverLife.At(particle.age));
        list.AddQuad({center - right - up, {0, 0}, color}, {center - right + up, {0, 1}, color},
                     {center + right + up, {1, 1}, color}, {center + right - up, {1, 0}, color});
    }
}

}  // namespace Zelmor
