/*
 * Runs the saved game from launch to the last save. The launch fills the records through the
 * document and LoadInstanceData, and any failure there is passed to SaveLoadFailureState, whose
 * flag then stops the saves below. Later saves meet in SaveInstanceData, whether they come from
 * the timer, a pickup or a direct call: it writes the money and token files, copies the running
 * stage into its record, and stores the document and the preferences. The pending flag and the
 * time of the last save are shared, so one save also serves the other triggers.
 */
#include "save/save_keeper.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "framework/log/debug_logger.h"
#include "framework/text/string_extensions.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_restorer.h"
#include "save/format/value_forms.h"
#include "save/global_state.h"
#include "save/save_load_failure_state.h"
#include "save/stage_capture.h"
#include "save/stage_costs.h"
#include "services/analytics/analytics_for_stage_data.h"

using SaveLoadFailureState::IsLoadFailed;
using Util::StringExtensions::Split;

namespace {

constexpr std::string_view OWNED_SKINS_KEY = "Skin_unlock", SKIN_AD_COUNTS_KEY = "Skin_rvViewCount";
constexpr std::string_view PICKUP_SAVE_ROUTINE = "CoPickupSave";
constexpr float SAVE_CHECK_SECONDS = 1;

std::vector<InstanceSaveData> FreshRecords(int count, bool isEventStage) {
    std::vector<InstanceSaveData> records(count);
    for (int i = 0; i < count; ++i) records[i].stageId = StageManager::GetStageId(i, isEventStage);
    return records;
}

}  // namespace

SaveKeeper& GameManager::Saves() { return Own(_saves); }

// The pointer leads into one of the two vectors, so it must not be kept across a call that makes
// the records anew.
InstanceSaveData* SaveKeeper::GetInstanceData(int stageId) {
    auto& records = _game.stageManager->IsEventStage(stageId) ? eventInstanceData : instanceData;
    const int index = _game.stageManager->GetStageIndex(stageId);
    return index < std::ssize(records) ? &records[index] : nullptr;
}

void SaveKeeper::InitializeInstanceData() { instanceData = FreshRecords(_game.stageManager->StageCount(), false); }

void SaveKeeper::InitializeEventInstanceData() {
    eventInstanceData = FreshRecords(_game.stageManager->EventStageCount(), true);
}

bool SaveKeeper::LoadAtLaunch() {
    SaveLoadFailureState::ResetLoadFailed();
    // Tells whose fault a failure is. It stays false while an earlier failure is dealt with, turns
    // true for reading the document, and is then set by LoadInstanceData through the reference.
    // Only a blamed failure counts towards setting the document aside.
    bool blameSaveFile = false;
    try {
        if (!SaveLoadFailureState::TryRecoverFromPreviousLoadFailure()) {
            throw std::runtime_error("이전 로드 실패 세이브를 격리하지 못했습니다.");
        }
        blameSaveFile = true;
        if (std::string reason; !stageData.StageDataLoad(reason)) {
            throw std::runtime_error("StageData 파일을 읽거나 파싱하지 못했습니다. detail: " + reason);
        }
        if (!LoadInstanceData(_game, blameSaveFile)) {
            throw std::runtime_error(
                Format("InstanceSaveData를 완전히 로드하지 못했습니다. 역직렬화 실패 여부: {0}", blameSaveFile));
        }
        return true;
    } catch (const std::exception& error) {
        SaveLoadFailureState::MarkLoadFailed(blameSaveFile);
        DebugLogger::FirebaseCrashlyticsLogException(Format(
            "[GameManager.Awake] 세이브 로드 실패. 세이브 파일 귀인: {0}, 이번 세션 저장 중단 여부: {1}, error: {2}",
            blameSaveFile, IsLoadFailed(), error.what()));
        return false;
    }
}

void SaveKeeper::ReportStageSetUp(bool succeeded) {
    if (succeeded) {
        SaveLoadFailureState::MarkLoadSucceeded();
    } else {
        // A stage that could not be built blocks saving for this run, but the document is not
        // blamed, so the failure count stays as it is.
        SaveLoadFailureState::MarkLoadFailed(false);
    }
}

void SaveKeeper::SaveInstanceData(bool forcedSave) {
    if (IsLoadFailed()) return;
    // Both are set before the work begins. A waiting pickup save finds nothing left to do, and a
    // save that throws is tried again by the timer after a full interval rather than at each
    // check.
    _pickupSavePending = false;
    _saveInstanceDataTime = Time::Now();
    SaveMoneyFile();
    // They are written when they change, which is seldom: a write of them that the disk refused is made good here.
    SaveJewelTokenFile();
    StoreSkins();
    AnalyticsForStageData::StorePlayTime();

    InstanceSaveData& record = _game.CurInstanceData();
    // A stage that has not been restored yet would wipe its own record.
    const bool copiesStage = forcedSave || (!_game.stageChangeWait && _game.Restorer().IsStageRestored());
    if (copiesStage) CaptureStage(_game, record);
    // Runs even when the stage was not copied: the record then goes out with the contents it
    // already had and a new connect time.
    record.Save();
    // Must follow Save, which folds the record's older fields on its way into the document.
    if (copiesStage) StageCosts::AdoptFolded(record, _game.Objects());
    // They hold the current and the opened stages, which must not lag behind the document.
    Preferences::Save();
}

void SaveKeeper::StageDataSave() {
    // Tested here too, because a record's own Save and Delete come this way without passing
    // SaveInstanceData.
    if (!IsLoadFailed()) stageData.Store();
}

void SaveKeeper::RequestPickupSave() {
    if (IsLoadFailed()) return;
    // Requests made during the wait share one save: pickups at 0 and 0.4 seconds are both stored
    // at about 1 second. The delay is not restarted, so steady pickups cannot put the save off.
    _pickupSavePending = true;
    if (!_game.IsRoutineRunning(PICKUP_SAVE_ROUTINE)) _game.StartRoutine(PICKUP_SAVE_ROUTINE, CoPickupSave());
}

Routine SaveKeeper::CoPickupSave() {
    co_await WaitForSeconds(PICKUP_SAVE_DELAY);
    if (_pickupSavePending) SaveInstanceData();
}

Routine SaveKeeper::SaveCoroutine() {
    // Counting from the start of the routine keeps it from saving at its first check.
    _saveInstanceDataTime = Time::Now();
    while (!IsLoadFailed()) {
        // One failed save must not be the last.
        if (Time::Now() > _saveInstanceDataTime + SAVE_INTERVAL) Guarded("SaveCoroutine", [&] { SaveInstanceData(); });
        co_await WaitForSeconds(SAVE_CHECK_SECONDS);
    }
}

void SaveKeeper::StoreSkins() const {
    Preferences::SetString(OWNED_SKINS_KEY, SaveFormat::Encode(skinUnlockId));
    Preferences::SetString(SKIN_AD_COUNTS_KEY, SaveFormat::Encode(skinRvCount));
}

void SaveKeeper::LoadSkins() {
    skinUnlockId.clear();
    for (const std::string& item : Split(Preferences::GetString(OWNED_SKINS_KEY), ';')) {
        if (const auto id = ParseInt(item)) skinUnlockId.push_back(*id);
    }
    skinRvCount.Clear();
    for (const std::string& item : Split(Preferences::GetString(SKIN_AD_COUNTS_KEY), ';')) {
        const auto parts = Split(item, '_');
        const auto id = ParseInt(parts[0]), count = parts.size() >= 2 ? ParseInt(parts[1]) : std::nullopt;
        // Repeated ids keep their highest count, and items without two numbers are skipped:
        // "5_2;5_7;x_1" gives skin 5 a count of 7 and nothing else.
        if (id && count) skinRvCount[*id] = std::max(skinRvCount[*id], *count);
    }
}
