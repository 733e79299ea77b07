/*
 * Registers the game's sounds under path names and builds the scene objects that play them.
 * Effects and songs go into Resources as factories, and the AudioStorage factory then collects the
 * clips by turning enum ids into the same names. The Add functions load clips by those paths, so
 * RegisterSounds has to run before AddSoundManager and AddMachineSound. The area functions load
 * nothing: they only lay a trigger box over the floor and tag it with a zone.
 */
#include "content/sound/sounds.h"

#include "content/sound/effects.h"
#include "content/sound/songs.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/resources.h"
#include "ui/kit/audio/ambient_area.h"
#include "ui/kit/audio/bgm_area.h"
#include "ui/kit/audio/sound_manager.h"

namespace {

constexpr char STORAGE_PATH[] = "AudioStorage";
constexpr int MAIN_STAGE_COUNT = 10;

// MakeStorage looks clips up by the name of an enumerator, so these strings must match the
// enumerators letter for letter. Renaming either side alone breaks the lookup.
constexpr std::pair<std::string_view, const Effect*> EFFECTS[] = {
    {"BuildComplete", &Effects::FANFARE},   {"GetMoney", &Effects::COINS},
    {"GaugeFill", &Effects::POP},           {"GaugeMoneyFill", &Effects::COIN_TICK},
    {"CarHorns", &Effects::CAR_HORN},       {"Trash", &Effects::BIN},
    {"Upgrade", &Effects::SPARKLE},         {"Roulette1", &Effects::WHEEL_TICK},
    {"Roulette2", &Effects::WHEEL_CHIME},   {"Ambient", &Effects::DINING_ROOM},
    {"Machine", &Effects::MACHINE_RUNNING}, {"Click", &Effects::POP},
};

constexpr std::pair<std::string_view, const Song*> SONGS[] = {
    {"USA", &Songs::DINER},          {"USA_Expand", &Songs::DINER_LIVELY},
    {"France", &Songs::BISTRO},      {"France_Expand", &Songs::BISTRO_LIVELY},
    {"UK", &Songs::TEA_ROOM},        {"UK_Expand", &Songs::TEA_ROOM_LIVELY},
    {"Christmas", &Songs::SNOWFALL}, {"Christmas_Expand", &Songs::SNOWFALL_LIVELY},
    {"WorldMap", &Songs::OPEN_ROAD}, {"SkinRoom", &Songs::FITTING_ROOM},
    {"Hawaii", &Songs::BEACH},
};

std::string PathOf(std::string_view name) { return "Sound/" + std::string(name); }
AudioClipPtr NamedClip(std::string_view name) { return Resources::Load<AudioClip>(PathOf(name)); }

// Works for Effect and Song alike, as both offer Seconds() and Render(). The lambdas copy the
// pointer and not the recipe, so the recipe must outlive the registration, as the namespace-scope
// ones in the tables do.
void AddClip(std::string_view name, const auto* recipe) {
    Resources::Add<AudioClip>(PathOf(name), [recipe] {
        return std::make_shared<AudioClip>(recipe->Seconds(), Synth::SAMPLE_RATE,
                                           [recipe] { return recipe->Render(); });
    });
}

template <class Id>
void Fill(std::map<Id, AudioClipPtr>& clips) {
    for (const Id id : EnumValues<Id>()) clips[id] = NamedClip(EnumName(id));
}

std::shared_ptr<AudioStorage> MakeStorage() {
    auto storage = std::make_shared<AudioStorage>();
    Fill(storage->sounds);
    Fill(storage->bgms);
    Fill(storage->ambientBgms);
    // Stage ids 0 to 9 all get the same two clips. A tenth main stage would need a higher
    // MAIN_STAGE_COUNT to have Christmas music.
    for (int stageId = 0; stageId < MAIN_STAGE_COUNT; ++stageId) {
        storage->christmasBgms[stageId] = NamedClip("Christmas");
        storage->christmasExpandBgms[stageId] = NamedClip("Christmas_Expand");
    }
    return storage;
}

Ref<AudioSource> AddMusicSource(std::string name, const Ref<Transform>& parent) {
    const auto source = GameObject::Create(std::move(name), parent)->AddComponent<AudioSource>();
    // Loops but starts at volume 0, so it stays silent until something raises the volume.
    source->loop = true;
    source->volume = 0;
    source->priority = 0;
    return source;
}

Ref<GameObject> AddFloorTrigger(std::string name, const Ref<Transform>& parent, const Rect& floor) {
    constexpr float HEIGHT = 2;
    const auto trigger = GameObject::Create(std::move(name), parent)->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->catchesRays = false;
    // The rectangle's y is the world's z, and the box is raised by half its height to stand on the
    // ground. A floor 6 by 4 centred on (3, 2) gives centre (3, 1, 2) and size (6, 2, 4).
    trigger->center = {floor.Center().x, HEIGHT / 2, floor.Center().y};
    trigger->size = {floor.width, HEIGHT, floor.height};
    return trigger->gameObject;
}

}  // namespace

void RegisterSounds() {
    for (const auto& [name, effect] : EFFECTS) AddClip(name, effect);
    for (const auto& [name, song] : SONGS) AddClip(name, song);
    // MakeStorage loads clips by path, so they are registered first.
    Resources::Add<AudioStorage>(STORAGE_PATH, MakeStorage);
}

Ref<SoundManager> AddSoundManager(const Ref<Transform>& parent) {
    const auto manager = GameObject::Create("SoundManager", parent)->AddComponent<SoundManager>();
    manager->audioStorage = Resources::Load<AudioStorage>(STORAGE_PATH);
    manager->clickSound = NamedClip("Click");
    manager->bgm = AddMusicSource("BGM", manager->transform);
    manager->ambientBgm = AddMusicSource("AmbientBGM", manager->transform);
    manager->secondBgm = AddMusicSource("SecondBGM", manager->transform);
    manager->fx = GameObject::Create("FX", manager->transform)->AddComponent<AudioSource>();
    return manager;
}

Ref<AudioSource> AddMachineSound(const Ref<GameObject>& machine) {
    const auto source = machine->AddComponent<AudioSource>();
    source->SetClip(NamedClip("Machine"));
    source->loop = true;
    source->spatialBlend = 1;
    // The player turns all the time, which would swing the sound from ear to ear.
    source->spread = 180;
    // Volume falls in a straight line between the two distances: at 5, halfway from 2 to 8, it is
    // halfway down.
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 2;
    source->maxDistance = 8;
    return source;
}

void AddMusicArea(const Ref<Transform>& parent, Zone zone, const Rect& floor) {
    // The area component goes on the trigger's own object, beside its collider.
    AddFloorTrigger("BGMArea", parent, floor)->AddComponent<BGMArea>()->zone = zone;
}

void AddAmbientArea(const Ref<Transform>& parent, Zone zone, const Rect& floor) {
    AddFloorTrigger("AmbientArea", parent, floor)->AddComponent<AmbientArea>()->zone = zone;
}
