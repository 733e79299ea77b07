/*
 * Describes particle effects as lists of layers and turns them into particle systems. The small
 * functions take a layer by value, change some fields and hand it on, so a layer is read from the
 * inside out, and an outer call overwrites what an inner one set. LayersOf picks the layers of a
 * type, and AddLayers makes the first one the root and hangs the others under it. Pooled effects
 * play as they wake, while those from AddEffect and AddSpeedStreaks wait for their caller.
 */
#include "content/world/player/effects.h"

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/kit/shapes.h"
#include "content/kit/sprites.h"
#include "content/models/people/person.h"
#include "content/world/player.h"
#include "content/world/pools.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "world/player/effects/particle_balloon.h"
#include "world/player/effects/particle_system_auto_destroy.h"

namespace {

using namespace palette;
using enum ParticleSpread;
using Layers = std::vector<ParticleSettings>;

const std::vector<Color> PARTY{RED, YELLOW, SKY, LIME, PINK, ORANGE, LILAC};
const std::vector<Color> GLITTER{YELLOW, GOLD, WHITE};

SpritePtr Fx(std::string_view name) { return NamedSprite("Fx/" + std::string(name)); }

// The building blocks

ParticleSettings Once(std::string_view sprite, int count, ParticleRange lifetime, ParticleRange size) {
    // The whole count bursts out at time 0. Particles swell from 0.3 of their size and shrink to
    // nothing at the end, which is why the alpha can stay at 1: they vanish by size and not by
    // fading.
    ParticleSettings burst;
    burst.bursts = {{0, count}};
    burst.lifetime = lifetime;
    burst.size = size;
    burst.sprite = Fx(sprite);
    burst.sizeOverLife = {0.3f, 1, 1, 0.9f, 0.7f, 0};
    burst.alphaOverLife = {1};
    return burst;
}

// Built on Once with a count of 0, so the burst is still there but throws nothing, and the curves
// are the same. The loop flag also tells BuildPooledEffect that the effect does not end by itself.
ParticleSettings Stream(std::string_view sprite, float rate, ParticleRange lifetime, ParticleRange size) {
    ParticleSettings stream = Once(sprite, 0, lifetime, size);
    stream.loop = true;
    stream.rate = rate;
    return stream;
}

// A positive fall pulls down and a negative one lifts: Clouds passes -1.5 and gets an upward pull
// of 1.5. Fall and drag are written even when left out, so wrapping a layer again sets both back
// to 0.
ParticleSettings Thrown(ParticleSettings layer, ParticleSpread spread, ParticleRange speed, float fall = 0,
                        float drag = 0) {
    layer.spread = spread;
    layer.speed = speed;
    layer.gravity = {0, -fall, 0};
    layer.drag = drag;
    return layer;
}

// Colours left out clear those that the layer had, so Tinted has to be wrapped round this and not
// the other way about.
ParticleSettings Tumbling(ParticleSettings layer, std::vector<Color> colors = {}, ParticleRange flutter = 0) {
    layer.rotation = {0, 360};
    layer.spin = {-160, 160};
    layer.flutter = flutter;
    layer.colors = std::move(colors);
    return layer;
}

// Sets the box and the angle together. Round a Rising layer it replaces that one's width, and
// without an angle of its own it also widens the cone from 18 to 25, as in ShineEffect.
ParticleSettings Within(ParticleSettings layer, Vec3 box, float coneAngle = 25) {
    layer.box = box;
    layer.coneAngle = coneAngle;
    return layer;
}

// Left behind at every so many steps.
ParticleSettings Trail(ParticleSettings layer, float perUnit) {
    // In world space the particles stay where they were dropped while the emitter moves on. A
    // perUnit of 2.5 leaves one at about each 0.4 of the way.
    layer.space = ParticleSpace::World;
    layer.rateOverDistance = perUnit;
    return layer;
}

// With a size of 1.5 and a speed of 9, puffs are 1.05 to 1.5 wide and start at 6.3 to 9 from a
// ring of radius 0.6. The strong drag soon brings them to a halt.
ParticleSettings Clouds(int count, float speed, float size) {
    ParticleSettings ring =
        Thrown(Once("puff", count, {0.5f, 0.8f}, {size * 0.7f, size}), Ground, {speed * 0.7f, speed}, -1.5f, 4.5f);
    ring.radius = size * 0.4f;
    ring.rotation = {-25, 25};
    return ring;
}

ParticleSettings Sparkles(int count, float speed) {
    return Tumbling(
        Thrown(Once("sparkle", count, {0.5f, 0.95f}, {0.4f, 0.8f}), ParticleSpread::Sphere, {speed / 2, speed}, -2, 3),
        GLITTER);
}

ParticleSettings Stars(int count, std::vector<Color> colors) {
    return Within(Tumbling(Thrown(Once("star", count, {0.7f, 1}, {0.45f, 0.7f}), ParticleSpread::Cone, {7, 11}, 15, 1),
                           std::move(colors)),
                  {}, 42);
}

// A single particle without speed that grows in place. It replaces both curves of Once, so that
// the ring fades out at its widest instead of shrinking back.
ParticleSettings Ripple(float size, Color color) {
    ParticleSettings ring = Thrown(Once("ripple", 1, 0.4f, size), Ground, 0);
    ring.sizeOverLife = {0.1f, 0.65f, 0.9f, 1};
    ring.alphaOverLife = {1, 0.9f, 0};
    ring.colors = {color};
    return ring;
}

ParticleSettings Fountain(std::string_view sprite, int count, float speed) {
    return Within(Tumbling(Thrown(Once(sprite, count, {0.9f, 1.3f}, {0.6f, 0.85f}), ParticleSpread::Cone,
                                  {speed * 0.6f, speed}, 12, 1.2f),
                           {}, {0.5f, 1.5f}),
                  {}, 45);
}

ParticleSettings Confetti(int count, float speed) {
    ParticleSettings paper = Thrown(Once("confetti", count, {1.6f, 2.4f}, {0.24f, 0.36f}), ParticleSpread::Cone,
                                    {speed * 0.4f, speed}, 7, 2.6f);
    paper.sizeOverLife = {1, 1, 1, 1, 1, 0};
    return Within(Tumbling(paper, PARTY, {1, 3}), {}, 48);
}

// The box has no height, so particles start on a flat square of the given width, or from one point
// when it is 0.
ParticleSettings Rising(ParticleSettings layer, float speed, float width = 0) {
    return Within(Thrown(std::move(layer), ParticleSpread::Cone, {speed * 0.7f, speed}), {width, 0, width}, 18);
}

ParticleSettings Tinted(ParticleSettings layer, std::vector<Color> colors) {
    layer.colors = std::move(colors);
    return layer;
}

// The effects

Layers LayersOf(ParticleType type) {
    using enum ParticleType;
    // The order matters: the first layer becomes the root, and its loop and distance settings
    // speak for the whole effect. Total gives an empty list, which AddLayers cannot take, since it
    // looks for the longest lifetime among at least one layer.
    switch (type) {
        case DollorExplosion: return {Fountain("note", 24, 12), Sparkles(10, 8)};
        case ConfettiRain: return {Confetti(110, 20), Stars(8, PARTY)};
        case BuildEffect: return {Clouds(16, 9, 1.5f), Stars(7, GLITTER), Confetti(30, 14)};
        case SellEffect: return {Fountain("coin", 4, 6), Sparkles(5, 4)};
        case DeathEffect: return {Clouds(9, 4, 1)};
        case CoinEffect: return {Fountain("coin", 14, 9), Sparkles(6, 5)};
        case UpgradeEffect:
            return {Ripple(5, YELLOW), Sparkles(16, 9), Stars(6, GLITTER),
                    Rising(Once("up", 6, {0.7f, 1}, {0.6f, 0.9f}), 4.5f, 2.2f)};
        case StaffUpgradeEffect:
            return {Ripple(3, MINT), Sparkles(12, 5), Rising(Once("up", 4, {0.6f, 0.9f}, 0.55f), 3.5f, 1.2f)};
        case CarSmokeEffect:
            return {Trail(Tinted(Rising(Stream("puff", 2, {0.5f, 0.8f}, {0.35f, 0.6f}), 0.8f), {STEEL, WHITE}), 1.6f)};
        case SmileEffect:
            return {Rising(Once("smile", 1, 1.4f, 1), 0.8f),
                    Rising(Once("heart", 4, {0.8f, 1.3f}, {0.3f, 0.45f}), 1.6f, 1.4f)};
        case AngryEffect:
            return {Rising(Stream("angry", 1.6f, 0.9f, {0.6f, 0.75f}), 0.5f, 0.4f),
                    Rising(Stream("puff", 4, 0.5f, 0.3f), 1.6f, 0.7f)};
        case SleepEffect: return {Rising(Stream("sleep", 1.1f, 1.8f, {0.5f, 0.7f}), 0.8f)};
        case FootEffect1: return {Trail(Rising(Stream("puff", 0, {0.35f, 0.5f}, {0.28f, 0.45f}), 0.7f, 0.3f), 2.2f)};
        case FootEffect2:
            return {Trail(Tinted(Rising(Stream("puff", 0, {0.25f, 0.4f}, {0.1f, 0.18f}), 1.4f, 0.5f), {CREAM}), 2.5f)};
        case EatFireEffect: return {Rising(Stream("flame", 12, {0.35f, 0.6f}, {0.35f, 0.6f}), 1.8f, 0.6f)};
        case DollerEffect: return {Fountain("note", 14, 7), Sparkles(8, 5)};
        case ShineEffect:
            return {Within(Tumbling(Rising(Stream("sparkle", 6, {0.6f, 1}, {0.3f, 0.6f}), 0.5f), GLITTER),
                           {1.6f, 1, 1.6f})};
        case Touch: return {Ripple(1.8f, WHITE), Sparkles(5, 3)};
        case Total: break;
    }
    return {};
}

// The first layer is the root. A one-shot lasts until its last particle has gone.
Ref<ParticleSystem> AddLayers(const Ref<Transform>& parent, const std::string& name, Layers layers, bool playOnAwake) {
    // The layers share the longest lifetime as their duration, so that the root does not end
    // before its children. ConfettiRain has paper that lasts up to 2.4 seconds and stars up to 1,
    // and both layers get 2.4.
    const float longest =
        std::ranges::max(layers, {}, [](const ParticleSettings& layer) { return layer.lifetime.max; }).lifetime.max;
    Ref<ParticleSystem> root;
    for (ParticleSettings& layer : layers) {
        layer.duration = longest;
        layer.playOnAwake = playOnAwake;
        const Ref<ParticleSystem> system =
            GameObject::Create(name, root ? root->transform : parent)->AddComponent<ParticleSystem>();
        // What starts at floor level would be cut off by the floor. Drawn over everything else, it is still drawn under
        // the chef, so that a burst where he stands, as the smoke of what is built on him, never swallows him.
        system->drawOnTop = layer.rateOverDistance == 0;
        if (system->drawOnTop) system->sortingOrder = Drawable::UNDER_FIGURES - 1;
        // The move comes last, because the lines above still read the layer.
        system->settings = std::move(layer);
        if (!root) root = system;
    }
    return root;
}

// A burst gets a component that knows its system and its type. A looping effect gets none, and
// runs until something else stops it.
Ref<GameObject> BuildPooledEffect(const Ref<Transform>& parent, ParticleType type) {
    const Ref<ParticleSystem> effect = AddLayers(parent, EnumName(type), LayersOf(type), true);
    if (!effect->settings.loop) {
        const Ref<ParticleSystemAutoDestroy> autoReturn = effect->gameObject->AddComponent<ParticleSystemAutoDestroy>();
        autoReturn->ps = effect;
        autoReturn->particleType = type;
    }
    return effect->gameObject;
}

// The first pictures are drawn in white, so that a layer's colours can tint them. The icons bring
// their own tint, and layers made of them leave their colours empty. The lambdas may keep the bare
// name pointers, since string literals live as long as the program.
void AddPictures() {
    for (const char* name : {"puff", "confetti", "ripple", "flame", "sparkle", "star"})
        AddSprite("Fx/" + std::string(name), [name] { return Drawing(name, Color::WHITE); });
    const std::tuple<const char*, const char*, Color> icons[] = {
        {"note", "note_tilted", GREEN}, {"coin", "coin", GOLD},  {"up", "arrow_up", LIME}, {"smile", "smile", YELLOW},
        {"heart", "heart", ROSE},       {"angry", "angry", RED}, {"sleep", "sleep", SKY}};
    for (const auto& [name, file, tint] : icons)
        AddSprite("Fx/" + std::string(name), [file, tint] { return Icon(file, tint); });
}

// Each effect over a person's head, for scale, shortly after it has begun.
void ShowEffect(GalleryRun& run, ParticleType type) {
    const Ref<GameObject> stand = GameObject::Create("Stand");
    stand->SetActive(false);
    AddModel(stand->transform, "Floor", MeshOf(Disc, 12.f, SAND, 0));
    AddPerson(stand->transform, {}).root->SetLocalEulerAngles({0, 180, 0});
    const Ref<Camera> camera = AddAnchor(stand->transform, "Camera", {0, 18, -12})->gameObject->AddComponent<Camera>();
    camera->transform->SetLocalEulerAngles({50, 0, 0});
    camera->orthographicSize = 4;
    const bool isTrail = LayersOf(type).front().rateOverDistance > 0;
    const Ref<Transform> effect = BuildPooledEffect(stand->transform, type)->transform;
    stand->SetActive(true);
    // A loop is shown after 2 seconds and a burst after 0.3, before its particles have gone. A
    // trail is moved as well, since it drops particles by distance: its x runs from 2 * 4 = 8 down
    // towards 0, at 4 units a second.
    for (float left = effect->GetComponent<ParticleSystem>()->settings.loop ? 2 : 0.3f; left > 0;
         left -= GalleryRun::FRAME) {
        effect->SetLocalPosition(isTrail ? Vec3(left * 4, 0.2f, 0) : Vec3(0, 1.5f, 0));
        run.RunFor(GalleryRun::FRAME);
    }
}

}  // namespace

Ref<ParticleSystem> AddEffect(const Ref<Transform>& parent, ParticleType type) {
    return AddLayers(parent, EnumName(type), LayersOf(type), false);
}

// The stream's rate is 0, so streaks appear by distance alone and a player who stands still leaves
// none.
Ref<ParticleSystem> AddSpeedStreaks(const Ref<Transform>& parent) {
    const ParticleSettings streaks =
        Tumbling(Rising(Stream("sparkle", 0, {0.3f, 0.5f}, {0.2f, 0.4f}), 0.6f), {SKY, WHITE, YELLOW});
    return AddLayers(parent, "SpeedStreaks", {Trail(Within(streaks, {0.6f, 0.7f, 0.3f}), 2.5f)}, false);
}

Ref<ParticleBalloon> AddParticleBalloon(Ref<Transform> parent, ParticleType type, Vec3 position) {
    const Ref<ParticleBalloon> balloon =
        AddAnchor(parent, EnumName(type), position)->gameObject->AddComponent<ParticleBalloon>();
    balloon->type = type;
    return balloon;
}

void RegisterEffects() {
    AddPictures();
    for (const ParticleType type : EnumValues<ParticleType>()) {
        if (type == ParticleType::Total) continue;
        Resources::AddTemplate(PoolPath(type),
                               [type](Ref<Transform> parent) { return BuildPooledEffect(parent, type); });
        Gallery::AddScene("effects/" + EnumName(type), [type](GalleryRun& run) {
            ShowEffect(run, type);
        }).Sized(360, 360);
    }
}
