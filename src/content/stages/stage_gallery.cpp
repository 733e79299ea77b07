#include "content/stages/stage_gallery.h"

#include "content/gallery.h"
#include "content/stages/stage_file.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/ui/canvas.h"
#include "features/progression/star_level_manager.h"
#include "game/flow/flow_reconciler.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage.h"
#include "game/stage/stage_restorer.h"
#include "game/stage/stage_switcher.h"
#include "game/stage/structure.h"
#include "save/save_keeper.h"
#include "ui/hud/world/under_the_hud.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/player.h"

namespace {

constexpr glm::ivec2 OVERVIEW_SIZE{1920, 1280};
// Long enough for the first guests to reach the counter.
constexpr float FILL_SECONDS = 16;

struct Moment {
    const char* name;
    // Of all flow steps.
    float share;
};

constexpr Moment MOMENTS[] = {{"start", 0}, {"half_built", 0.5f}, {"complete", 1}};

constexpr float SWING_SECONDS = 60;
constexpr int TAKINGS = 12480;

// Every worker that the offices can hire.
void HireTheCrew() {
    for (size_t zone = 0; zone < Game().curStage->zoneWorkers.size(); zone++) {
        Game().Levels().zoneWorkerCount.at(zone) = static_cast<int>(Game().curStage->zoneWorkers[zone].workers.size());
    }
}

void PlayUpTo(GalleryRun& run, const StageFile& file, float share, bool withCrew = false) {
    if (Game().StageId() != file.stageId) Game().Switcher().StageChange(file.stageId);
    run.RunUntil([&] { return Game().StageId() == file.stageId && !Game().isLoading; });
    if (share > 0) {
        size_t steps = 0;
        for (const auto& flow : file.flows) steps += flow.size();
        Game().Reconciler().ProgressChange(RoundToInt(steps * share));
        if (withCrew) HireTheCrew();
        Game().Saves().SaveInstanceData();
        // As a relaunch would: what the star levels reached have unlocked is put in place.
        Game().Restorer().LevelObjectSetting(true);
        StarLevelManager::Set(false);
        Game().GuideInActiveEvent.Raise();
        Game().curPlayer->transform->SetPosition(OnGround(file.FindFacility("Counter")->ToStage({2.6f, 1.2f})));
    }
    if (share == 1) Game().curStage->OpenStructure(static_cast<int>(file.structures.size()) - 1, true);
    run.RunFor(share > 0 ? FILL_SECONDS : 2);
    run.RunUntil([] { return !GameCamera().IsAway(); });
}

// Complete, and played long enough for the tables to fill, the crew to carry and the takings to pile up.
void PlayInFullSwing(GalleryRun& run, const StageFile& file) {
    PlayUpTo(run, file, 1, true);
    Game().Wallets().SetMoney(TAKINGS);
    run.RunFor(SWING_SECONDS);
    run.RunUntil([] { return !GameCamera().IsAway(); });
}

// The whole site, without the interface. The frame reaches higher at the back, where houses and ramparts stand.
void LookFromAbove(const StageFile& file) {
    constexpr float PITCH = 55, MARGIN = 1, BACK_HEIGHT = 5;
    for (const Ref<Canvas>& canvas : FindObjectsOfType<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->renderMode != RenderMode::World) canvas->gameObject->SetActive(false);
    }
    // With no HUD in the picture, the labels that the game's camera has under it show too.
    for (const Ref<HiddenUnderTheHud>& label : FindObjectsOfType<HiddenUnderTheHud>(true)) label->SetEnabled(false);
    Vec2 min = file.start.at, max = min;
    for (const StageFile::Plot& plot : file.plots) {
        for (const StageFile::Patch& patch : plot.patches) {
            if (!plot.IsFloor(patch)) continue;
            min = glm::min(min, patch.min);
            max = glm::max(max, patch.max);
        }
    }
    const Ref<Camera> camera = GameObject::Create("Overview")->AddComponent<Camera>();
    camera->depth = GameCamera().camera->depth + 1;
    // Seen along a diagonal, the site is as wide as it is deep.
    const float across = (max.x - min.x + max.y - min.y) / std::sqrt(2.0f);
    const float backRise = BACK_HEIGHT * std::cos(glm::radians(PITCH)) / 2;
    camera->orthographicSize = across * std::sin(glm::radians(PITCH)) / 2 + backRise + MARGIN;
    camera->transform->SetEulerAngles({PITCH, GameCamera().GetRotation().y, 0});
    const Vec3 middle = OnGround((min + max) / 2.0f) + Vec3(0, BACK_HEIGHT / 2, 0);
    camera->transform->SetPosition(middle - camera->transform->Forward() * across * 2.0f);
}

}  // namespace

void AddStageGallery(const std::shared_ptr<const StageFile>& file) {
    const std::string stage = std::filesystem::path(file->fileName).replace_extension().string();
    for (const Moment& moment : MOMENTS) {
        const std::string name = stage + "/" + moment.name;
        Gallery::AddScene(name, [=](GalleryRun& run) { PlayUpTo(run, *file, moment.share); }).InGame();
        Gallery::AddScene(name + "_from_above",
                          [=](GalleryRun& run) {
                              PlayUpTo(run, *file, moment.share);
                              LookFromAbove(*file);
                          })
            .InGame()
            .Sized(OVERVIEW_SIZE.x, OVERVIEW_SIZE.y);
    }
    // As the slowest machines draw it.
    Gallery::AddScene(stage + "/complete_at_lowest_quality", [=](GalleryRun& run) {
        Quality::SetLevel(Quality::LOWEST);
        PlayUpTo(run, *file, 1);
    }).InGame();
    Gallery::AddScene(stage + "/in_full_swing", [=](GalleryRun& run) { PlayInFullSwing(run, *file); }).InGame();
}
