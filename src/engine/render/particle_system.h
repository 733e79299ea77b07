#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

// A value that each particle draws at random.
struct ParticleRange {
    float min = 0;
    float max = 0;

    ParticleRange(float value = 0) : min(value), max(value) {}
    ParticleRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

enum class ParticleSpace {
    Local,  // Particles move with the emitter.
    World,  // Particles stay behind.
};

enum class ParticleSpread {
    Cone,  // Within `coneAngle` of the emitter's y axis.
    Sphere,
    Ground,  // Outwards in the x-z plane.
    Screen,  // Within `coneAngle` of the y axis, in the x-y plane: for the interface.
};

// The recipe of an effect. Lengths are in the emitter's units, so that scaling the object scales the effect.
struct ParticleSettings {
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;  // Plays each time that it is enabled.
    bool useUnscaledTime = false;
    int maxParticles = 200;
    ParticleSpace space = ParticleSpace::Local;

    float rate = 0;              // For each second.
    float rateOverDistance = 0;  // For each world unit that the emitter moves.
    std::vector<ParticleBurst> bursts;

    ParticleSpread spread = ParticleSpread::Cone;
    float coneAngle = 25;
    float radius = 0;  // Particles start this far along their direction,
    Vec3 box;          // and anywhere within a box of this size.

    ParticleRange lifetime = 1;
    ParticleRange speed = 1;
    ParticleRange size = 0.3f;
    ParticleRange rotation;  // Degrees, clockwise.
    ParticleRange spin;      // Degrees a second.
    ParticleRange flutter;   // Turns a second about its own upright axis, as confetti and coins do.
    Vec3 gravity;
    float drag = 0;

    std::vector<Color> colors;  // Each particle takes one. None is white.
    // Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 1, 0};

    SpritePtr sprite;  // None is a soft disc.
    MaterialPtr material;
};

// A live particle as it looks now, in the system's simulation space.
struct Particle {
    Vec3 position;
    Vec2 size;
    float rotation = 0;
    Color color;
    float startLifetime = 0;
    float remainingLifetime = 0;
};

// Emits sprites that face the camera. A particle's flight is a formula of its age, so one that is not drawn costs
// next to nothing, and it draws on its own random numbers, so that effects never change how a game turns out.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    // Set by the interface graphic that paints it.
    bool drawnExternally = false;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list, const Camera* camera) override;

    // Starts from time 0, unless it is still emitting.
    void Play(bool withChildren = true);
    // Ends the emission; live particles fly on.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Restart(bool withChildren = true);
    void Simulate(float seconds, bool withChildren = true);
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    bool IsAlive(bool withChildren = true);
    float Duration() const { return settings.duration; }
    size_t ParticleCount() const { return _seeds.size(); }
    void GetParticles(std::vector<Particle>& particles) const;
    // Adds the particles as quads in the emitter's x-y plane and in its local space.
    void DrawFlat(DrawList& list, Color tint);

private:
    // All that is decided when a particle is born.
    struct Seed {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float scale, age, lifetime, size, rotation, spin, flutter;
        float rank;  // From 0 to 1. Lower quality levels draw only the lower ranks.
    };

    template <class Action>
    void ForEachSystem(bool withChildren, const Action& action);
    void Advance(float seconds);
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    Vec3 RandomDirection();
    float Roll(ParticleRange range);
    Particle Evaluate(const Seed& seed) const;
    void AddQuads(DrawList& list, const Mat4& simulationToList, Vec3 right, Vec3 up, Color tint);

    std::vector<Seed> _seeds;
    std::vector<DrawVertex> _quads;
    std::minstd_rand _random;
    std::optional<Vec3> _lastPosition;
    float _time = 0;
    float _owed = 0;  // The fraction of a particle that is still to be emitted.
    bool _emitting = false;
};
