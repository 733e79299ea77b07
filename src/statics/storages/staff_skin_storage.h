#pragma once

#include <memory>
#include <vector>

#include "engine/render/assets.h"
#include "statics/storages/staff_skin_id.h"
#include "statics/vocabulary/staff_types.h"

// The look of one member of staff.
struct StaffSkinSrc {
    MeshPtr clothMesh;
    std::vector<MaterialPtr> clothMaterials;
    MeshPtr hatMesh;
    MaterialPtr hatMaterial;
    SpritePtr thumbnail;
};
using StaffSkinPtr = std::shared_ptr<const StaffSkinSrc>;
using StaffSkinList = std::vector<StaffSkinPtr>;

// The looks of the staff that can be drawn, each grade's in the order of their ids. An entry may be null.
struct StaffSkins {
    StaffSkinPtr unknownStaffSkinSrc;
    StaffSkinList normalStaffSkinSrc;
    StaffSkinList magicStaffSkinSrc;
    StaffSkinList epicStaffSkinSrc;
    StaffSkinList legendStaffSkinSrc;
};

// The looks of one stage's staff room, by position.
struct StageStaffSkins {
    StaffSkinList staffSkinSrc;
};

// The looks of the staff and the pictures of their grades and draw packs. What is missing is answered with null.
class StaffSkinStorage {
public:
    static constexpr const char* PATH = "Storages/StaffSkinStorage";

    StaffSkins staffSkins;
    // By stage id.
    std::vector<StageStaffSkins> stageStaffSkins;
    // By `EStaffGradeType`.
    std::vector<SpritePtr> staffGrades;
    std::vector<SpritePtr> staffGradeBackgrounds;
    // By `EDrawPackType`.
    std::vector<SpritePtr> staffDrawFolder;
    std::vector<SpritePtr> staffDrawPack;

    StaffSkinPtr GetStaffSkinData(StaffSkinId id) const { return GetStaffSkinData(ToInt(id)); }
    StaffSkinPtr GetStaffSkinData(int id) const;

    // The forms without a stage id mean the current stage.
    const StaffSkinList* GetStageStaffSkinDataList(int stageId) const;
    const StaffSkinList* GetStageStaffSkinDataList() const;
    StaffSkinPtr GetStageStaffSkinData(int stageId, int position) const;
    StaffSkinPtr GetStageStaffSkinData(int position) const;

    SpritePtr GetStaffGradeSprite(int grade) const;
    SpritePtr GetStaffGradeBackgroundSprite(int grade) const;
    SpritePtr GetStaffDrawFolderSprite(int pack) const;
    SpritePtr GetStaffDrawPackSprite(int pack) const;
    SpritePtr GetStaffGradeSprite(EStaffGradeType grade) const { return GetStaffGradeSprite(ToInt(grade)); }
    SpritePtr GetStaffGradeBackgroundSprite(EStaffGradeType grade) const {
        return GetStaffGradeBackgroundSprite(ToInt(grade));
    }
    SpritePtr GetStaffDrawFolderSprite(EDrawPackType pack) const { return GetStaffDrawFolderSprite(ToInt(pack)); }
    SpritePtr GetStaffDrawPackSprite(EDrawPackType pack) const { return GetStaffDrawPackSprite(ToInt(pack)); }
};
