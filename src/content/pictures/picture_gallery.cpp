/*
 * Lays the game's icons out on sheets, one gallery scene per group. Each sheet has a collector
 * that gathers sprites from the storages or from the resource paths, and LayOut sets them on a
 * grid before an orthographic camera. Collectors run inside the scene callback, so pictures and
 * storages must be registered before a scene is built, not before the sheets are added.
 */
#include "content/pictures/picture_gallery.h"

#include <set>

#include "content/gallery.h"
#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "statics/storages/sprite_storage.h"
#include "statics/storages/staff_skin_storage.h"

namespace {

using Sprites = std::vector<SpritePtr>;

// One cell is one world unit, so a sheet holds 168 pictures on 1456 by 1248 pixels.
constexpr int COLUMNS = 14, ROWS = 12, CELL_PIXELS = 104;

// Each picture once, however many ids it has.
void LayOut(const Sprites& sprites) {
    const Ref<Camera> camera =
        AddAnchor({}, "Camera", {(COLUMNS - 1) / 2.0f, -(ROWS - 1) / 2.0f, -10})->gameObject->AddComponent<Camera>();
    camera->orthographic = true;
    // This is half the height of the view, so 12 rows fit exactly; the width follows from the
    // sheet's proportions.
    camera->orthographicSize = ROWS / 2.0f;
    camera->backgroundColor = palette::CREAM;
    std::set<SpritePtr> shown;
    for (const SpritePtr& sprite : sprites) {
        // Read before the insertion, so a repeat uses up no cell. Place 15 is column 1 of row 1,
        // at (1, -1).
        const int place = static_cast<int>(shown.size());
        if (!shown.insert(sprite).second) continue;
        const Ref<Transform> cell = AddAnchor({}, "Icon", {place % COLUMNS, -(place / COLUMNS), 0});
        // Fits the width to 0.88 of a cell: a sprite 2 units wide is scaled by 0.44. A null sprite
        // would fail here.
        cell->SetLocalScale(0.88f / sprite->WorldSize().x);
        cell->gameObject->AddComponent<SpriteRenderer>()->sprite = sprite;
    }
}

void AddSheet(const std::string& name, Sprites (*collect)()) {
    Gallery::AddScene("icons/" + name, [collect](GalleryRun&) {
        LayOut(collect());
    }).Sized(COLUMNS * CELL_PIXELS, ROWS * CELL_PIXELS);
}

// Takes lists with different id types, since it needs only Sources() and each source's file.
Sprites FilesOf(const auto&... lists) {
    Sprites sprites;
    const auto add = [&](const auto& list) {
        for (const auto& source : list.Sources()) sprites.push_back(source.file);
    };
    (add(lists), ...);
    return sprites;
}

// Only a reference is kept, so this relies on Resources holding on to the storage.
const SpriteStorage& Storage() { return *Resources::Load<SpriteStorage>(SpriteStorage::PATH); }

Sprites RewardSprites() {
    const SpriteStorage& storage = Storage();
    return FilesOf(storage.levelUpRewardSpriteSrcs, storage.offerRewardSpriteSrcs, storage.battlePathSpriteSrcs,
                   storage.rollingQuestSpriteSrcs, storage.salesChallengeScoreGetTypeSpriteSrcs,
                   storage.renovationUpgradeTypeSpriteSrcs);
}

Sprites SubjectSprites() {
    Sprites sprites;
    for (const std::string& name : Resources::Paths<Sprite>()) {
        if (name.starts_with("Icon/") || name.starts_with("Skin/")) sprites.push_back(NamedSprite(name));
    }
    return sprites;
}

Sprites StaffSprites() {
    const auto storage = Resources::Load<StaffSkinStorage>(StaffSkinStorage::PATH);
    Sprites sprites;
    for (const Sprites& list :
         {storage->staffGrades, storage->staffGradeBackgrounds, storage->staffDrawFolder, storage->staffDrawPack})
        sprites.insert(sprites.end(), list.begin(), list.end());
    // Every StaffSkinId must have skin data, as the result is dereferenced unchecked.
    for (StaffSkinId id : EnumValues<StaffSkinId>()) sprites.push_back(storage->GetStaffSkinData(id)->thumbnail);
    return sprites;
}

}  // namespace

void RegisterPictureGallery() {
    AddSheet("general", [] { return FilesOf(Storage().spriteSrcs); });
    AddSheet("money", [] { return FilesOf(Storage().moneySpriteSrcs); });
    AddSheet("rewards", RewardSprites);
    AddSheet("subjects", SubjectSprites);
    AddSheet("staff", StaffSprites);
}
