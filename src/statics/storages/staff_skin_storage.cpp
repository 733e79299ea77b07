/*
 * Turns ids, stage numbers, grades and pack numbers into skins and sprites, giving null where the
 * number fits no entry. A drawable skin's id holds both its grade and its place within that grade,
 * so one id picks a list and then an entry. The stage forms without an id ask the game for the
 * current stage and pass it on.
 */
#include "statics/storages/staff_skin_storage.h"

#include "game/game_manager.h"
#include "game/singletons.h"

namespace {

constexpr int IDS_PER_GRADE = 1000;

// The signed size keeps a negative index from being compared as a huge unsigned number. The
// element type must accept null.
template <class T>
T AtOrNull(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

StaffSkinPtr StaffSkinStorage::GetStaffSkinData(int id) const {
    if (!IsDefined(static_cast<StaffSkinId>(id))) return nullptr;
    if (id == ToInt(StaffSkinId::Unknown)) return staffSkins.unknownStaffSkinSrc;
    const StaffSkinList* grades[] = {&staffSkins.normalStaffSkinSrc, &staffSkins.magicStaffSkinSrc,
                                     &staffSkins.epicStaffSkinSrc, &staffSkins.legendStaffSkinSrc};
    // The thousands choose the grade and the rest counts from 1: a defined id 2003 gives the epic
    // list, index 2, while 2000 would give index -1 and so null. The four lists cover ids below
    // 4000, so a further grade needs a further list here.
    return AtOrNull(*grades[id / IDS_PER_GRADE], id % IDS_PER_GRADE - 1);
}

const StaffSkinList* StaffSkinStorage::GetStageStaffSkinDataList(int stageId) const {
    // The pointer leads into stageStaffSkins itself, so it holds only until that vector changes.
    return stageId >= 0 && stageId < std::ssize(stageStaffSkins) ? &stageStaffSkins[stageId].staffSkinSrc : nullptr;
}

const StaffSkinList* StaffSkinStorage::GetStageStaffSkinDataList() const {
    return GetStageStaffSkinDataList(Game().StageId());
}

StaffSkinPtr StaffSkinStorage::GetStageStaffSkinData(int stageId, int position) const {
    const StaffSkinList* skins = GetStageStaffSkinDataList(stageId);
    return skins ? AtOrNull(*skins, position) : nullptr;
}

StaffSkinPtr StaffSkinStorage::GetStageStaffSkinData(int position) const {
    return GetStageStaffSkinData(Game().StageId(), position);
}

SpritePtr StaffSkinStorage::GetStaffGradeSprite(int grade) const { return AtOrNull(staffGrades, grade); }
SpritePtr StaffSkinStorage::GetStaffGradeBackgroundSprite(int grade) const {
    return AtOrNull(staffGradeBackgrounds, grade);
}
SpritePtr StaffSkinStorage::GetStaffDrawFolderSprite(int pack) const { return AtOrNull(staffDrawFolder, pack); }
SpritePtr StaffSkinStorage::GetStaffDrawPackSprite(int pack) const { return AtOrNull(staffDrawPack, pack); }
