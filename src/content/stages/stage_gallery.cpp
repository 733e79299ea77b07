#include "content/stages/stage_gallery.h"

#include "content/gallery.h"
#include "content/stages/stage_file.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/ui/canvas.h"
#include "game/flow/flow_reconciler.h"
#include "game/stage/stage.h"
#include "game/stage/stage_restorer.h"
#include "game/stage/stage_switcher.h"
#include "game/stage/structure.h"
#include "save/save_keeper.h"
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

void PlayUpTo(GalleryRun& run, const StageFile& file, float share) {
    if (Game().StageId() != file.stageId) Game().Switcher().StageChange(file.stageId);
    run.RunUntil([&] { return Game().StageId() == file.stageId && !Game().isLoading; });
    if (share > 0) {
        size_t steps = 0;
        for (const auto& flow : file.flows) steps += flow.size();
        Game().Reconciler().ProgressChange(RoundToInt(steps * share));
        Game().Saves().SaveInstanceData();
        Game().Restorer().LevelObjectSetting(true);
        Game().curStage->CameraAngleSet();
        Game().GuideInActiveEvent.Raise();
        Game().curPlayer->transform->SetPosition(OnGround(file.FindFacility("Counter")->ToStage({2.6f, 1.2f})));
    }
    if (share == 1) Game().curStage->OpenStructure(static_cast<int>(file.structures.size()) - 1, true);
    run.RunFor(share > 0 ? FILL_SECONDS : 2);
    run.RunUntil([] { return !GameCamera().IsAway(); });
}

// The whole site, without the interface.
void LookFromAbove(const StageFile& file) {
    constexpr float PITCH = 55, MARGIN = 1;
    for (const Ref<Canvas>& canvas : FindObjectsOfType<Canvas>()) {
        if (canvas->IsRootCanvas() && canvas->renderMode != RenderMode::World) canvas->gameObject->SetActive(false);
    }
    Vec2 min = file.start.at, max = min;
    for (const StageFile::Plot& plot : file.plots) {
        for (const StageFile::Patch& patch : plot.patches) {
            if (!IsRoom(patch.surface) && !(plot.IsBought() && IsWalkable(patch.surface))) continue;
            min = glm::min(min, patch.min);
            max = glm::max(max, patch.max);
        }
    }
    const Ref<Camera> camera = GameObject::Create("Overview")->AddComponent<Camera>();
    camera->depth = GameCamera().camera->depth + 1;
    // Seen along a diagonal, the site is as wide as it is deep.
    const float across = (max.x - min.x + max.y - min.y) / std::sqrt(2.0f);
    camera->orthographicSize = across * std::sin(glm::radians(PITCH)) / 2 + MARGIN;
    camera->transform->SetEulerAngles({PITCH, GameCamera().GetRotation().y, 0});
    camera->transform->SetPosition(OnGround((min + max) / 2.0f) - camera->transform->Forward() * across * 2.0f);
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
}
