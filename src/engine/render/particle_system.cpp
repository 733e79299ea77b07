/*
 * Emits, ages and draws the particles of an effect. A particle is kept as a seed of what was
 * rolled at its birth, of which only the age changes; Evaluate works out its place, size and
 * colour from that whenever it is asked for. LateUpdate and Simulate both go through Advance,
 * which ages and removes seeds and then emits new ones. Draw and DrawFlat differ only in the space
 * and the axes that they hand to AddQuads.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/sprite.h"
#include "engine/scene/transform.h"

namespace {

// An emitter that jumps further than this in a frame was moved, and leaves no trail.
constexpr float MAX_TRAIL_STEP = 3;

// Hands each system its seed as it is enabled. The generator starts from its default seed, so the
// same order of enabling gives the same seeds.
struct EffectSeeds {
    std::mt19937 next;
};

// Reads a curve of evenly spaced values, blending neighbours; an empty one counts as 1 throughout.
// For {1, 1, 1, 0} a share of 0.75 is position 2.25, which gives 0.75: the value holds for two
// thirds of the life, then falls to 0.
float Sample(const std::vector<float>& values, float share) {
    if (values.empty()) return 1;
    const float position = share * static_cast<float>(values.size() - 1);
    const size_t index = std::min(static_cast<size_t>(position), values.size() - 1);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - static_cast<float>(index));
}

}  // namespace

// Acts on this system first and then, depth first, on those below it. An inactive child is skipped
// with all that is under it, while an active one without a system is still walked through.
template <class Action>
void ParticleSystem::ForEachSystem(bool withChildren, const Action& action) {
    action(*this);
    if (!withChildren) return;
    const auto visit = [&](const auto& self, const Transform& parent) -> void {
        for (const Transform* child : parent.Children()) {
            if (!child->gameObject->ActiveSelf()) continue;
            if (const Ref<ParticleSystem> system = child->GetComponent<ParticleSystem>()) action(*system);
            self(self, *child);
        }
    };
    visit(visit, *transform);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    _random.seed(PerRun<EffectSeeds>().next());
    // Without the children, as each of them comes through its own OnEnable.
    if (settings.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop(false);
    Clear(false);
}

void ParticleSystem::LateUpdate() { Advance(settings.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()); }

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // One that is already emitting is left as it is, in the middle of its cycle.
        if (std::exchange(system._emitting, true)) return;
        system._time = 0;
        system._owed = 0;
        // Forgotten, so that the way from where it last emitted to where it starts now leaves no
        // trail.
        system._lastPosition.reset();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._seeds.clear(); });
}

void ParticleSystem::Restart(bool withChildren) {
    // Stopped first, as Play passes over a system that is still emitting.
    Stop(withChildren);
    Clear(withChildren);
    Play(withChildren);
}

void ParticleSystem::Simulate(float seconds, bool withChildren) {
    ForEachSystem(withChildren, [=](ParticleSystem& system) { system.Advance(seconds); });
}

bool ParticleSystem::IsAlive(bool withChildren) {
    bool alive = false;
    ForEachSystem(withChildren, [&](ParticleSystem& system) { alive |= system._emitting || !system._seeds.empty(); });
    return alive;
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    // Aged before anything is emitted, so that new particles are first seen at age 0. Those that
    // reach their lifetime go at once, which keeps the share of life in Evaluate below 1.
    for (Seed& seed : _seeds) seed.age += seconds;
    std::erase_if(_seeds, [](const Seed& seed) { return seed.age >= seed.lifetime; });
    if (!_emitting) return;

    // Only adds to what is owed, which EmitOverTime then pays out in the same step.
    if (settings.rateOverDistance > 0) EmitOverDistance();
    EmitOverTime(seconds);
}

// Splits the step wherever a cycle ends. With a duration of 1, a rate of 10 and the time at 0.75,
// half a second becomes two steps of 0.25: 5 particles are owed and the time is 0.25. Without
// looping the first step ends the emission, 2 are emitted, and the half left over is dropped by
// the next Play.
void ParticleSystem::EmitOverTime(float seconds) {
    // Kept above zero, as a looping effect of no duration would take steps of zero for ever.
    const float duration = std::max(settings.duration, 0.01f);
    while (_emitting && seconds > 0) {
        const float step = std::min(seconds, duration - _time);
        const bool endsCycle = step == duration - _time;
        // The start of the step counts and its end does not, so a burst that falls between two
        // frames goes off once.
        for (const ParticleBurst& burst : settings.bursts)
            if (burst.time >= _time && burst.time < _time + step) Emit(burst.count);
        _owed += settings.rate * step;
        seconds -= step;
        _time = endsCycle ? 0 : _time + step;
        if (endsCycle) _emitting = settings.loop;
    }
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::EmitOverDistance() {
    const Vec3 position = transform->Position();
    // The first call after Play has no last position and measures no distance.
    const float step = Distance(position, _lastPosition.value_or(position));
    if (step < MAX_TRAIL_STEP) _owed += step * settings.rateOverDistance;
    _lastPosition = position;
}

void ParticleSystem::Emit(int count) {
    // What goes beyond the limit is dropped, not owed for later.
    for (; count > 0 && std::ssize(_seeds) < settings.maxParticles; count--) {
        const Vec3 direction = RandomDirection();
        const Vec3 jitter{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})};
        // Braced values are worked out in the order written, so moving a roll changes which random
        // number each property gets. The first of an empty system has rank 0, so that an effect of
        // a single particle shows at every quality level.
        Seed seed{.position = direction * settings.radius + jitter * settings.box,
                  .velocity = direction * Roll(settings.speed),
                  .color = settings.colors.empty() ? Color::WHITE : settings.colors[_random() % settings.colors.size()],
                  .scale = 1,
                  .age = 0,
                  .lifetime = Roll(settings.lifetime),
                  .size = Roll(settings.size),
                  .rotation = Roll(settings.rotation),
                  .spin = Roll(settings.spin),
                  .flutter = Roll(settings.flutter),
                  .rank = _seeds.empty() ? 0 : Roll({0, 1})};
        // World particles take the emitter's pose once, at birth. Local ones stay in its units,
        // and the pose is applied as they are drawn.
        if (settings.space == ParticleSpace::World) {
            const Mat4& pose = transform->LocalToWorld();
            seed.position = pose * Vec4(seed.position, 1);
            seed.velocity = pose * Vec4(seed.velocity, 0);
            // The length of the pose's y axis stands for the whole scale: at 2, a size of 0.3
            // shows as 0.6.
            seed.scale = Length(Vec3(pose[1]));
        }
        if (seed.lifetime > 0) _seeds.push_back(seed);
    }
}

Vec3 ParticleSystem::RandomDirection() {
    // Drawing the height evenly, rather than the angle, spreads directions evenly over the sphere
    // or its cap. A cone of 25 degrees draws heights from about 0.906 to 1.
    const float cone = settings.coneAngle * DEG_TO_RAD;
    float up = 0;
    switch (settings.spread) {
        case ParticleSpread::Cone: up = Roll({std::cos(cone), 1}); break;
        case ParticleSpread::Sphere: up = Roll({-1, 1}); break;
        case ParticleSpread::Ground: break;
        case ParticleSpread::Screen: {
            const float lean = Roll({-cone, cone});
            return {std::sin(lean), std::cos(lean), 0};
        }
    }
    const float heading = Roll({0, 2 * PI});
    const float out = std::sqrt(1 - up * up);
    return {out * std::cos(heading), up, out * std::sin(heading)};
}

float ParticleSystem::Roll(ParticleRange range) {
    // A fixed value uses up no random number.
    if (range.min == range.max) return range.min;
    return Lerp(range.min, range.max, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

Particle ParticleSystem::Evaluate(const Seed& seed) const {
    const float drag = settings.drag;
    const float age = seed.age;
    // How far a unit of starting speed, and a unit of gravity, have carried it.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    // With a drag of 2 at age 1, coasted is about 0.43 and fallen about 0.28, against 1 and 0.5
    // without drag.
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const float share = age / seed.lifetime;
    const float size = seed.size * seed.scale * Sample(settings.sizeOverLife, share);
    // Gravity takes the emitter's scale but not its turn, so for world particles it points along
    // the world's axes. The width passes through zero and below as a particle flutters, which
    // shows it edge on and then mirrored.
    return {.position = seed.position + seed.velocity * coasted + settings.gravity * (fallen * seed.scale),
            .size = {size * std::cos(2 * PI * seed.flutter * age), size},
            .rotation = seed.rotation + seed.spin * age,
            .color = seed.color.WithAlpha(seed.color.a * Sample(settings.alphaOverLife, share)),
            .startLifetime = seed.lifetime,
            .remainingLifetime = seed.lifetime - age};
}

void ParticleSystem::GetParticles(std::vector<Particle>& particles) const {
    particles.clear();
    for (const Seed& seed : _seeds) particles.push_back(Evaluate(seed));
}

void ParticleSystem::Draw(DrawList& list, const Camera* camera) {
    if (drawnExternally || _seeds.empty()) return;
    const Mat4 simulationToWorld = settings.space == ParticleSpace::Local ? transform->LocalToWorld() : Mat4(1);
    const Quat facing = camera->transform->Rotation();
    // The quads are already in world space, so the emitter's own transform must not be applied
    // again.
    list.SetTransform(Mat4(1));
    AddQuads(list, simulationToWorld, facing * Vec::RIGHT, facing * Vec::UP, Color::WHITE);
}

void ParticleSystem::DrawFlat(DrawList& list, Color tint) {
    if (_seeds.empty()) return;
    // World particles are brought back into the emitter's space, which is where the quads are
    // expected.
    const Mat4 simulationToLocal =
        settings.space == ParticleSpace::Local ? Mat4(1) : glm::inverse(transform->LocalToWorld());
    AddQuads(list, simulationToLocal, Vec::RIGHT, Vec::UP, tint);
}

void ParticleSystem::AddQuads(DrawList& list, const Mat4& simulationToList, Vec3 right, Vec3 up, Color tint) {
    const SpritePtr sprite = settings.sprite ? settings.sprite : Sprite::SoftDisc();
    // The longer side becomes 1, so that a particle's size is that of its longer side: a sprite of
    // 64 by 32 gives 1 by 0.5.
    const Vec2 proportions = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
    const Vec2 halfScale = proportions * Length(Vec3(simulationToList[1])) / 2.f;
    const float share = Quality::Preset().particleShare;

    _quads.clear();
    for (const Seed& seed : _seeds) {
        // Passed over before it is evaluated. As a rank never changes, the same particles stay
        // hidden from frame to frame.
        if (seed.rank > share) continue;
        const Particle particle = Evaluate(seed);
        const Vec3 center = simulationToList * Vec4(particle.position, 1);
        const float cos = std::cos(particle.rotation * DEG_TO_RAD), sin = std::sin(particle.rotation * DEG_TO_RAD);
        // At 90 degrees across points down and along points right, which is a clockwise turn.
        const Vec3 across = (right * cos - up * sin) * (particle.size.x * halfScale.x);
        const Vec3 along = (up * cos + right * sin) * (particle.size.y * halfScale.y);
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            _quads.push_back({center + across * (uv.x * 2 - 1) + along * (uv.y * 2 - 1), uv, particle.color});
    }
    list.AddQuads(_quads, {.sprite = sprite.get(), .material = settings.material.get(), .tint = tint});
}
