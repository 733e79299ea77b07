// What `tools/gallery` takes pictures of. Content adds its entries while it registers:
//
//     Gallery::AddModel("food/burger", BuildBurger);
//     Gallery::AddView("popups/settings", [](GalleryRun&) { OpenSettings(); }).InGame();
//
// Entries whose names agree up to the last slash share a contact sheet.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/resources.h"
#include "platform/system_language.h"

// The run in which an entry is set up. Its clock moves only when asked.
class GalleryRun {
public:
    static constexpr float FRAME = 1 / 60.f;

    explicit GalleryRun(std::function<void()> step) : _step(std::move(step)) {}

    void RunFor(float seconds);
    // Throws when it takes longer than the limit.
    void RunUntil(const std::function<bool()>& done, float limitSeconds = 60);

private:
    std::function<void()> _step;
};

struct GalleryEntry {
    // One picture of the entry.
    struct Shot {
        glm::ivec2 size;
        SystemLanguage language = SystemLanguage::English;
    };

    std::string name;
    std::vector<Shot> shots;
    std::function<void(GalleryRun&)> arrange;
    // A model is built, lit and framed by the gallery instead.
    Resources::TemplateBuilder model;
    Vec3 viewAngles{35, 210, 0};
    // Played before the picture is taken, to let animations end or begin.
    float settleSeconds = 0;
    bool needsGame = false;
    // With the developer tools, as `--developer` starts the game.
    bool asDeveloper = false;
    // Against a stand-in for the real-prize draw's server on the loopback address, in this season of its draw.
    int drawServerSeason = 0;
    std::function<void()> beforeLaunch;
    // JSON whose values override the shipped remote configuration, as `--remote-config` gives them. Empty is none.
    std::string remoteConfig;

    // Starts the whole app first, and waits for the game scene. `prepare` may write a save into the data folder.
    GalleryEntry& InGame(std::function<void()> prepare = {});
    // In a developer run of the game.
    GalleryEntry& InDeveloperGame();
    GalleryEntry& UnderRemoteConfig(std::string json);
    // With the staff hired in the office, so that no staff pack is put on offer over what the entry shows.
    GalleryEntry& WithoutStaffPackOffers();
    GalleryEntry& AgainstDrawServer(int season);
    // The remote configuration that it is shown under, with the address of the draw's server when it plays against one.
    std::string RemoteValues(const std::string& drawServerAddress) const;
    GalleryEntry& After(float seconds);
    // The Euler angles of a model's camera.
    GalleryEntry& SeenFrom(Vec3 angles);
    // One picture of this size, in place of the usual ones.
    GalleryEntry& Sized(int width, int height);
    // A further picture for each of these languages that the game offers.
    GalleryEntry& AlsoIn(const std::vector<SystemLanguage>& languages);
};

// Each run's list of entries. An entry can be adjusted through the reference that adding it returns.
namespace Gallery {

// Seen from the front, which is +z.
GalleryEntry& AddModel(std::string name, Resources::TemplateBuilder build);
// At 9:16 in English, German and Korean, and at 3:4 and 9:21 in English and Korean, a second after `arrange`. With no
// camera of its own it stands on a plain background.
GalleryEntry& AddView(std::string name, std::function<void(GalleryRun&)> arrange);
// One picture at 720 x 1280 of whatever `arrange` puts before its own camera: a stage, say.
GalleryEntry& AddScene(std::string name, std::function<void(GalleryRun&)> arrange);

const std::deque<GalleryEntry>& Entries();

// Views that carry much text. Besides their usual pictures, each is taken at 9:16 in every language that the game
// offers, and each language has a contact sheet of them.
void ShowInEveryLanguage(std::vector<std::string> names);
const std::vector<std::string>& InEveryLanguage();

}  // namespace Gallery
