/*
 * Moves one stage's record between memory, the save document and the older preference keys.
 * Loading takes the stage's entry from the document, or the older keys when there is none, then
 * brings the star level into range, upgrades the record and, if that switch is on, turns hired
 * workers into staff. Writing goes the other way: older fields are folded, the entry's text is
 * replaced in the shared document, and Save then has the keeper store the whole document. The
 * record's stageId picks the entry, so it must be set before a load or a save.
 */
#include "save/instance_save_data.h"

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "features/progression/star_level_helper.h"
#include "features/staff/staff_room/staff_room_inst.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "framework/log/debug_logger.h"
#include "game/session/remote_switches.h"
#include "save/format/document_entry.h"
#include "save/format/older_keys.h"
#include "save/format/record_upgrade.h"
#include "save/format/value_forms.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_for_stage_data.h"

namespace {

// The level bounds loops at every stage set-up, and a level beyond the table's top can only be damage. It is taken as
// the top rather than failing the whole document, which would stop all saving where there is no backup.
void KeepStarLevelWithinTable(InstanceSaveData& record) {
    const int top = StarLevelHelper::GetTopStarLevel(record.stageId);
    // A stage whose maximum is 0 keeps its stored level as it is, so what follows judges only
    // stages that have levels.
    if (StarLevelHelper::GetMaxStarLevel(record.stageId) == 0) return;
    if (record.stageStarLevel >= 0 && record.stageStarLevel <= top) return;
    DebugLogger::LogError(
        Format("[InstanceSaveData.Load] Star level beyond the table, taken as its top. stageId: {0}, "
               "stored: {1}, top: {2}",
               record.stageId, record.stageStarLevel, top));
    // With a top of 10, a stored 14 becomes 10 and a stored -2 becomes 0.
    record.stageStarLevel = std::clamp(record.stageStarLevel, 0, top);
}

}  // namespace

std::string InstanceSaveData::StageKey(int stageId, std::string_view suffix) {
    return "Stage_" + std::to_string(stageId).append(suffix);
}

void InstanceSaveData::Clear() {
    // Starting from a new object resets every field without naming it, so a field added later is
    // covered too. The id must be carried over, or the record would no longer know its entry.
    InstanceSaveData fresh;
    fresh.stageId = stageId;
    fresh.lastConnectTime = DateTime::Now();
    *this = std::move(fresh);
}

void InstanceSaveData::ForgetPlayerPlace() {
    playerLastPosition.clear();
    playerLastAngle.clear();
    playerLastZone = EnumName(Zone::Zone_1);
}

bool InstanceSaveData::Load() {
    try {
        LoadInternal();
        return true;
    } catch (const std::exception& error) {
        DebugLogger::LogError(Format("[InstanceSaveData.Load] 로드 중단 (stageId={0}): {1}: {2}", stageId,
                                     TypeName(typeid(error)), error.what()));
        return false;
    }
}

void InstanceSaveData::LoadInternal() {
    SaveDocument& document = Game().Saves().stageData;
    if (!document.EnsureLoaded()) throw std::runtime_error("StageData 로드 실패로 인스턴스 데이터를 읽을 수 없습니다.");

    if (std::optional<Json> entry = document.Entry(stageId)) {
        SaveFormat::ReadStageWideKeys(*this);
        SaveFormat::ReadEntry(*entry, *this);
        // A converted progress goes back into the document in memory as well, so the entry and
        // this record agree. Nothing is stored here; the change reaches the file with the next
        // store.
        if (SaveFormat::ConvertProgressToPercent(stageProgress)) {
            (*entry)["stageProgress"] = SaveFormat::Encode(stageProgress);
            document.SetEntry(stageId, *entry);
        }
    } else {
        SaveFormat::PreferencesLoad(*this);
    }
    // Comes before the upgrade, so that the upgrade already works with a star level within the
    // table.
    KeepStarLevelWithinTable(*this);
    SaveFormat::UpgradeLoadedRecord(*this);
    if (Game().Switches().abStaffRoom == RemoteSwitches::STAFF_ROOM) MigrateWorkersToStaffRoom();
}

// Each worker hired in the first zone becomes a member of the staff room, unless that member is for sale.
void InstanceSaveData::MigrateWorkersToStaffRoom() const {
    // The lookup matters for its side effect: the stage gets its unlock list even when no worker
    // was hired and the next line returns.
    StaffRoomManager::StaffUnlock()[stageId];
    if (zoneWorkerCount[0] <= 0) return;
    // Five workers on a stage with three staff places give three, so no position beyond the
    // stage's staff is asked for.
    const int places = std::min(zoneWorkerCount[0], Statics::StaffRoomData::GetStageStaffCount(stageId));
    for (int position = 0; position < places; ++position) {
        const auto staff = Statics::StaffRoomData::GetStageStaff(stageId, position);
        if (staff->UnlockCostType() != ECurrencyType::InApp && !staff->IsUnlock()) {
            StaffRoomManager::StageStaffUnlock(stageId, position, true, false);
        } else if (Ints& unlocks = StaffRoomManager::StaffUnlock()[stageId]; std::ssize(unlocks) <= position) {
            unlocks.push_back(0);
        }
    }
    StaffRoomManager::SaveData();
}

void InstanceSaveData::WriteToStageData(bool stampConnectTime) {
    if (stampConnectTime) {
        lastConnectTime = DateTime::Now();
        Preferences::SetString(StageKey(stageId, "_lastConnectTime"), lastConnectTime.ToString(DateTime::STORED_STYLE));
    }
    // Folding changes this record itself, and it must precede the write so that the entry is made
    // from the folded fields.
    SaveFormat::FoldOlderFields(*this);
    SaveDocument& document = Game().Saves().stageData;
    document.EnsureLoaded();
    const float playTime = AnalyticsForStageData::PlayTime();
    document.WriteEntry(stageId, [&](std::string& text) { SaveFormat::WriteEntry(*this, playTime, text); });
}

void InstanceSaveData::Save(bool stampConnectTime) {
    WriteToStageData(stampConnectTime);
    Game().Saves().StageDataSave();
}

void InstanceSaveData::Delete() {
    if (Game().Saves().stageData.Remove(stageId)) Game().Saves().StageDataSave();
    // Runs even if the document had no entry, because Load falls back to these keys and would
    // bring the deleted stage back.
    SaveFormat::PreferencesDelete(stageId);
}
