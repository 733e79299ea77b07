/*
 * Collects descriptions of gallery pictures and steps the clock of the run that sets them up. Each
 * adding function stores an entry with default shots and returns a reference to it, on which the
 * chained setters then work in place. Several setters replace what an earlier one stored, so their
 * order in a chain matters.
 */
#include "content/gallery.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/io/json.h"

namespace {

const glm::ivec2 MODEL_SIZE{384, 384};
const glm::ivec2 SCENE_SIZE{720, 1280};
const glm::ivec2 PHONE_SIZE{540, 960};
const glm::ivec2 TABLET_SIZE{720, 960};
// 9:21 at a height of 960 is 411.4 wide, cut to 411.
const glm::ivec2 TALL_SIZE{411, 960};
constexpr float VIEW_SETTLE_SECONDS = 1;

struct EntryList {
    // A deque, because appending leaves references to earlier entries valid; a vector could move
    // them while a caller still holds one.
    std::deque<GalleryEntry> entries;
    std::vector<std::string> inEveryLanguage;
};

GalleryEntry& Add(GalleryEntry entry) { return PerRun<EntryList>().entries.emplace_back(std::move(entry)); }

}  // namespace

void GalleryRun::RunFor(float seconds) {
    // Part of a frame counts as a whole one: 0.02 seconds is 1.2 frames, so two steps run.
    for (int frames = CeilToInt(seconds / FRAME); frames > 0; frames--) _step();
}

void GalleryRun::RunUntil(const std::function<bool()>& done, float limitSeconds) {
    // `done` is asked before the limit is tested, so a condition already met takes no step, and
    // one met by the last allowed step still passes.
    for (int frames = CeilToInt(limitSeconds / FRAME); !done(); frames--) {
        if (frames == 0) throw std::runtime_error("what the entry waits for did not happen");
        _step();
    }
}

GalleryEntry& GalleryEntry::InGame(std::function<void()> prepare) {
    needsGame = true;
    beforeLaunch = std::move(prepare);
    return *this;
}

GalleryEntry& GalleryEntry::InDeveloperGame() {
    asDeveloper = true;
    return InGame();
}

GalleryEntry& GalleryEntry::UnderRemoteConfig(std::string json) {
    remoteConfig = std::move(json);
    return *this;
}

// Replaces the whole configuration, as UnderRemoteConfig does, so of the two the later call in a
// chain wins.
GalleryEntry& GalleryEntry::WithoutStaffPackOffers() { return UnderRemoteConfig(R"({"AB_DRAW": "0"})"); }

GalleryEntry& GalleryEntry::AgainstDrawServer(int season) {
    drawServerSeason = season;
    return *this;
}

std::string GalleryEntry::RemoteValues(const std::string& drawServerAddress) const {
    if (drawServerSeason <= 0) return remoteConfig;
    // Text that does not parse falls back to an empty object. The server address is written last
    // and overrides any host given in the configuration.
    Json values = ParseJson(remoteConfig.empty() ? "{}" : remoteConfig).value_or(Json::object());
    values["RE_HOST"] = values["RE_GEO_HOST"] = drawServerAddress;
    return JsonText(values);
}

GalleryEntry& GalleryEntry::After(float seconds) {
    settleSeconds = seconds;
    return *this;
}

GalleryEntry& GalleryEntry::SeenFrom(Vec3 angles) {
    viewAngles = angles;
    return *this;
}

GalleryEntry& GalleryEntry::Sized(int width, int height) {
    // Drops the shots in other languages too, so AlsoIn has to come after this to add to the new
    // size.
    shots = {{{width, height}}};
    return *this;
}

GalleryEntry& GalleryEntry::AlsoIn(const std::vector<SystemLanguage>& languages) {
    // Takes the size of the first shot, so the entry must already have one.
    for (const SystemLanguage language : languages) shots.push_back({shots.front().size, language});
    return *this;
}

namespace Gallery {

GalleryEntry& AddModel(std::string name, Resources::TemplateBuilder build) {
    return Add({.name = std::move(name), .shots = {{MODEL_SIZE}}, .model = std::move(build)});
}

GalleryEntry& AddView(std::string name, std::function<void(GalleryRun&)> arrange) {
    // AlsoIn copies the phone size, which is listed first. Three English shapes, German and Korean
    // on the phone, and Korean on the other two make seven pictures.
    GalleryEntry& entry = Add({.name = std::move(name),
                               .shots = {{PHONE_SIZE}, {TABLET_SIZE}, {TALL_SIZE}},
                               .arrange = std::move(arrange)})
                              .AlsoIn({SystemLanguage::German, SystemLanguage::Korean})
                              .After(VIEW_SETTLE_SECONDS);
    // Korean draws from fonts of its own, so it is seen at every shape.
    for (const glm::ivec2& size : {TABLET_SIZE, TALL_SIZE}) entry.shots.push_back({size, SystemLanguage::Korean});
    return entry;
}

GalleryEntry& AddScene(std::string name, std::function<void(GalleryRun&)> arrange) {
    return Add({.name = std::move(name), .shots = {{SCENE_SIZE}}, .arrange = std::move(arrange)});
}

const std::deque<GalleryEntry>& Entries() { return PerRun<EntryList>().entries; }

void ShowInEveryLanguage(std::vector<std::string> names) {
    std::ranges::move(names, std::back_inserter(PerRun<EntryList>().inEveryLanguage));
}

const std::vector<std::string>& InEveryLanguage() { return PerRun<EntryList>().inEveryLanguage; }

}  // namespace Gallery
