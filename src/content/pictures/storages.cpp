/*
 * Builds the four storages through which the game finds its sprites, colours, materials, meshes
 * and staff skins. RegisterStorages hands Resources one factory for each, and the factories
 * assemble their storage from the picture catalogue, the themes and the models. Sprites are looked
 * up by name while a factory runs, so RegisterPictures has to come before the first use of the
 * sprite storage.
 */
#include "content/pictures/storages.h"

#include "content/kit/meshes.h"
#include "content/kit/palette.h"
#include "content/kit/pictures.h"
#include "content/kit/sprites.h"
#include "content/models/gadgets.h"
#include "content/models/items/currency.h"
#include "content/models/people/person.h"
#include "content/models/people/wardrobe.h"
#include "content/pictures/catalogue.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "statics/storages/material_storage.h"
#include "statics/storages/mesh_storage.h"
#include "statics/storages/sprite_storage.h"
#include "statics/storages/staff_skin_storage.h"

namespace {

// The name is the prefix plus the id's spelling, so an id spelt "NoAds" with prefix "Offer/" takes
// "Offer/NoAds". A new id therefore needs a picture of the matching name. None and Total are
// markers without one.
template <class Id>
void Fill(StorageList<SpritePtr, Id>& list, const std::string& prefix) {
    for (Id id : EnumValues<Id>()) {
        const std::string name = EnumName(id);
        if (name != "None" && name != "Total") list.Add(id, NamedSprite(prefix + name));
    }
}

std::shared_ptr<SpriteStorage> MakeSpriteStorage() {
    const auto storage = std::make_shared<SpriteStorage>();
    Fill(storage->spriteSrcs, "");
    Fill(storage->moneySpriteSrcs, "");
    Fill(storage->levelUpRewardSpriteSrcs, "LevelUp/");
    Fill(storage->battlePathSpriteSrcs, "BattlePath/");
    Fill(storage->rollingQuestSpriteSrcs, "RollingQuest/");
    Fill(storage->salesChallengeScoreGetTypeSpriteSrcs, "Score/");
    Fill(storage->renovationUpgradeTypeSpriteSrcs, "Renovation/");
    Fill(storage->offerRewardSpriteSrcs, "Offer/");
    // Colour ids are reached by adding the theme's position, not its stage id, to the first one.
    // Both runs of ids must stay consecutive and in the order of Themes().
    for (int i = 0; i < std::ssize(Themes()); ++i) {
        const Color color = Themes()[i].primary;
        storage->colorSrcs.Add(static_cast<ColorId>(ToInt(ColorId::Stage0) + i), color);
        storage->colorSrcs.Add(static_cast<ColorId>(ToInt(ColorId::Stage0ProgressGauge) + i),
                               palette::Lighter(color, 0.25f));
    }
    return storage;
}

std::shared_ptr<MaterialStorage> MakeMaterialStorage() {
    const auto storage = std::make_shared<MaterialStorage>();
    // The same number serves as material id and money index, so the ids before Money_1000 must
    // count up from 0 in step with the stages' money.
    for (int index = 0; index < ToInt(MaterialId::Money_1000); ++index)
        storage->materialSrcs.Add(static_cast<MaterialId>(index),
                                  Material::Create(palette::Lighter(MoneyColor(index), 0.18f)));
    // The event's money is coloured by its stage id and, unlike the rest, is not lightened.
    storage->materialSrcs.Add(MaterialId::Money_1000, Material::Create(MoneyColor(EVENT_THEME_STAGE_ID)));
    return storage;
}

// The money is white, to take the colour of its wallet's material.
std::shared_ptr<MeshStorage> MakeMeshStorage() {
    const auto storage = std::make_shared<MeshStorage>();
    storage->meshSrcs.Add(MeshId::MainMoney, MeshOf(Banknotes, Color::WHITE));
    storage->meshSrcs.Add(MeshId::EventMoney, MeshOf(BeachCoins, Color::WHITE));
    // The grade rises by one for each résumé, so the mesh ids below must stand in the order of the
    // grades.
    int grade = ToInt(EStaffGradeType::Normal);
    for (MeshId id : {MeshId::NormalResume, MeshId::MagicResume, MeshId::EpicResume, MeshId::LegendResume})
        storage->meshSrcs.Add(id, MeshOf(ResumeModel, GradeColor(grade++)));
    return storage;
}

// Clothes, hat and thumbnail all come from one look, so the picture matches the model that is
// worn.
StaffSkinPtr StaffSkin(const PersonLook& look) {
    return std::make_shared<StaffSkinSrc>(
        StaffSkinSrc{.clothMesh = OutfitMesh(look), .hatMesh = HatMesh(look), .thumbnail = PortraitIcon(look)});
}

StaffSkinPtr UnknownStaffSkin() {
    using palette::SLATE;
    // One colour throughout and no hair leave just a dark figure. The hat mesh is left unset.
    const PersonLook shadow{.top = SLATE, .accent = SLATE, .trousers = SLATE, .hair = Hair::Bald, .skin = SLATE};
    return std::make_shared<StaffSkinSrc>(
        StaffSkinSrc{.clothMesh = OutfitMesh(shadow), .thumbnail = Icon("silhouette", SLATE)});
}

StaffSkinList GradeSkins(EStaffGradeType grade, int count) {
    StaffSkinList skins;
    for (int i = 0; i < count; ++i) skins.push_back(StaffSkin(wardrobe::Staff(ToInt(grade), i)));
    return skins;
}

// The uniforms grow finer towards the last place, which is the manager's.
StageStaffSkins StaffRoomSkins(const Theme& theme) {
    // One for each member of a staff room, as the staff table lists them.
    constexpr int PLACES = 7;
    StageStaffSkins room;
    for (int place = 0; place < PLACES; ++place) {
        // Multiplying before the integer division spreads the levels over the room. With four
        // levels the seven places would get 0, 0, 1, 1, 2, 2, 3; the last place gets the top level
        // whatever their number.
        const int level = place * (wardrobe::WORKER_LEVELS - 1) / (PLACES - 1);
        // The last argument differs for every stage and place: place 3 of stage 2 gives 17.
        room.staffSkinSrc.push_back(StaffSkin(wardrobe::Worker(theme, level, theme.stageId * PLACES + place)));
    }
    return room;
}

std::shared_ptr<StaffSkinStorage> MakeStaffSkinStorage() {
    using enum EStaffGradeType;
    constexpr float CARD_BORDER = 28;
    const auto storage = std::make_shared<StaffSkinStorage>();
    // The order counts: the unknown skin first, then the grades from the lowest up.
    storage->staffSkins = {UnknownStaffSkin(), GradeSkins(Normal, 30), GradeSkins(Magic, 20), GradeSkins(Epic, 20),
                           GradeSkins(Legend, 10)};
    for (const Theme& theme : Themes().first(MAIN_THEME_COUNT))
        storage->stageStaffSkins.push_back(StaffRoomSkins(theme));
    // The four lists run in parallel, with the grade's value as the index into each.
    for (int grade = 0; grade < ToInt(Total); ++grade) {
        const Color color = GradeColor(grade);
        storage->staffGrades.push_back(Icon("medal", color));
        storage->staffGradeBackgrounds.push_back(
            Drawing("tile", palette::Lighter(color, 0.3f), Vec2(ICON_SIZE), CARD_BORDER));
        storage->staffDrawFolder.push_back(Icon("folder", color));
        storage->staffDrawPack.push_back(Icon("staff_pack", color));
    }
    return storage;
}

}  // namespace

void RegisterStorages() {
    Resources::Add<SpriteStorage>(SpriteStorage::PATH, MakeSpriteStorage);
    Resources::Add<MaterialStorage>(MaterialStorage::PATH, MakeMaterialStorage);
    Resources::Add<MeshStorage>(MeshStorage::PATH, MakeMeshStorage);
    Resources::Add<StaffSkinStorage>(StaffSkinStorage::PATH, MakeStaffSkinStorage);
}
