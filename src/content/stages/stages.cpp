/*
 * Turns the stage text files into resources that are asked for by path: a template that builds
 * each stage, one catalogue of flow lengths, and the gallery entries. RegisterStages makes one
 * pass over the sorted files. Its template lambdas each keep a shared pointer to their parsed
 * file, which therefore lives on after the call.
 */
#include "content/stages/stages.h"

#include <algorithm>

#include "content/stages/stage_builder.h"
#include "content/stages/stage_gallery.h"
#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "game/flow/stage_flow_meta_catalog.h"
#include "game/stage/stage.h"

std::vector<std::shared_ptr<const StageFile>> LoadStageFiles() {
    std::vector<std::shared_ptr<const StageFile>> files;
    std::error_code unreadable;
    // With the error code given, a folder that cannot be opened makes an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::AssetPath("stages"), unreadable)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string name = "stages/" + entry.path().filename().string();
        try {
            files.push_back(
                std::make_shared<StageFile>(StageFile::Parse(name, Resources::LoadText(name).value_or(""))));
        } catch (const StageFileError& mistake) {
            Log::Error(mistake.what());
        }
    }
    std::ranges::sort(files, {}, [](const auto& file) { return file->stageId; });
    return files;
}

void RegisterStages() {
    const auto catalog = std::make_shared<StageFlowMetaCatalog>();
    for (const std::shared_ptr<const StageFile>& file : LoadStageFiles()) {
        Resources::AddTemplate(file->TemplatePath(),
                               [file](Ref<Transform> parent) { return BuildStage(parent, *file).stage->gameObject; });
        std::vector<int> lengths;
        // A file with flows of 3 and 5 entries is listed as {3, 5}.
        for (const auto& flow : file->flows) lengths.push_back(static_cast<int>(flow.size()));
        catalog->entries.push_back({file->TemplatePath(), lengths});
        AddStageGallery(file);
    }
    Resources::Add<StageFlowMetaCatalog>(StageFlowMetaCatalog::RESOURCE_PATH, [catalog] { return catalog; });
}
