/*
 * Keeps the table rows of the stages by id and by index, remembers which stage is current, and
 * times the event stages. Init has to run before the lookups, which otherwise find no row. The
 * current and previous ids are written to the preferences as they change. An event stage's first
 * opening date also lives there: IsOpenEventStage writes it and may wipe the stage's saved data,
 * while GetRemainOpendEventStageTime only reads it.
 */
#include "game/stage/stage_manager.h"

#include "app/build_setting.h"
#include "app/user/user.h"
#include "engine/io/preferences.h"
#include "features/progression/event_stage_quest_manager.h"
#include "framework/gameplay/helper.h"
#include "framework/log/debug_logger.h"
#include "game/session/upgrade_levels.h"
#include "game/session/wallet_set.h"
#include "save/save_keeper.h"
#include "statics/recovery/statics_recovery.h"
#include "statics/stage/stage_data.h"
#include "statics/store/data_base.h"
#include "statics/store/parser.h"
#include "world/player/skins/skin_manager.h"

namespace {

// Some older saves hold this id, which means the first stage.
constexpr int ERROR_STAGE_ID = 270;
constexpr double EVENT_STAGE_MAX_OPENING_MINUTES = 7 * 24 * 60, EVENT_STAGE_COOLTIME_MINUTES = 7 * 24 * 60;
// 20160 minutes: the open week comes first, from 0 up to 10080, then the closed one.
constexpr double CYCLE_MINUTES = EVENT_STAGE_MAX_OPENING_MINUTES + EVENT_STAGE_COOLTIME_MINUTES;
// The first event's grand prize. Whoever owns it is not invited again.
constexpr int EVENT_PRIZE_SKIN_ID = 16;

std::string FirstOpenKey(int stageId) { return Format("fd_STAGE_{0}", stageId); }

DateTime FirstOpenDate(int stageId) {
    // A date that can't be read counts as now, so the stage looks just opened with a full week
    // left.
    return DateTime::Parse(Preferences::GetString(FirstOpenKey(stageId))).value_or(DateTime::Now());
}

}  // namespace

void StageManager::Init() {
    // Makes a second Init start from empty maps, so rows that have left the table do not linger.
    UnInit();
    for (const Statics::StageData* row : Statics::DataBase::GetValues<Statics::StageData>()) {
        _originDataSet[row->stage_id] = row;
        if (row->event_stage)
            _eventStageData[row->stage_id % EVENT_STAGE_START_ID] = row;
        else
            _stageData[row->stage_id] = row;
    }
    if (_originDataSet.empty())
        DebugLogger::LogError(
            Format("StageData is empty! 스태틱 시트 로드와 백업 복구가 모두 실패했습니다. recovery: {0}, "
                   "dbInit: {1}, stageDataAttempted: {2}",
                   StaticsRecovery::LastOutcome(), Statics::DataBase::Initialized(),
                   Statics::Parser::IsParseAttempted("StageData")));

    // Must follow the filling of the maps, which the count is taken from. The user's stage is only
    // ever raised here: 5 stays 5 when 3 are open.
    if (User::Stage() < OpendedLastStage()) {
        User::SetStage(OpendedLastStage());
        User::Save();
    }
}

void StageManager::UnInit() {
    _originDataSet.clear();
    _stageData.clear();
    _eventStageData.clear();
}

int StageManager::StageId() const { return _stageId == ERROR_STAGE_ID ? 0 : _stageId; }

void StageManager::SetStageId(int stageId) {
    _stageId = stageId;
    Preferences::SetInt("StageIndex", stageId);
    // The user's stage counts from 1, so id 4 is stored as 5. The saturating sum keeps the largest
    // int from overflowing.
    User::SetCurStage(SaturatingAdd(stageId, 1));
    User::Save();
}

void StageManager::SetPrevMainStageId(int stageId) {
    _prevMainStageId = stageId;
    Preferences::SetInt("PrevMainStageId", stageId);
}

bool StageManager::IsExsitStageId(int stageId) const {
    if (Contains(stageId)) return true;
    DebugLogger::LogError(Format("id : {0} does not exist in originDataSet", stageId));
    return false;
}

int StageManager::GetStageIndex(int stageId) const {
    // Id 1002 gives 2 and id 3 gives 3. An unknown id gives 0, which can't be told from the first
    // stage.
    return IsExsitStageId(stageId) ? stageId % EVENT_STAGE_START_ID : 0;
}

int StageManager::GetStageId(int stageIndex, bool isEventStage) {
    return isEventStage ? EVENT_STAGE_START_ID + stageIndex : stageIndex;
}

bool StageManager::IsEventStage(int stageId) const {
    // The check comes first because at() throws for an unknown id.
    return IsExsitStageId(stageId) && _originDataSet.at(stageId)->event_stage;
}

const Statics::StageData* StageManager::GetStageData(int stageId) const {
    if (const auto found = _originDataSet.find(stageId); found != _originDataSet.end()) return found->second;
    DebugLogger::LogError(Format("stageId : {0} does not exist in originDataSet", stageId));
    return nullptr;
}

std::string StageManager::TemplatePath(int stageId) {
    // Goes by the number alone and needs no row: 11 gives "Stage/Stage12" and 1000 gives
    // "Stage/StageEvent01".
    return Format(stageId >= EVENT_STAGE_START_ID ? "Stage/StageEvent{0:00}" : "Stage/Stage{0:00}",
                  stageId % EVENT_STAGE_START_ID + 1);
}

int StageManager::GetMoneyCount(int money) const {
    const Statics::StageData* row = CurStageData();
    // With a unit of 10, 25 gives 2 + 1 = 3 and 30 gives 3. The unit must not be zero.
    return row ? money / row->money_unit + (money % row->money_unit > 0) : 0;
}

int StageManager::OpendedLastStage() const {
    // Walks the ids upward and takes stage 0 as open without asking. Because main ids count from
    // 0, the first closed id is also the number of stages before it: if 3 is closed the result is
    // 3, even when 4 is open.
    const auto closed = std::ranges::find_if(
        _stageData, [](const auto& entry) { return entry.first > 0 && !Helper::IsStageOpend(entry.first); });
    const int opened = closed == _stageData.end() ? StageCount() : closed->first;
    return BuildSetting::IS_DEV ? std::max(opened, opendedLastStageCheat) : opened;
}

bool StageManager::IsOpenEventStage(int stageId) {
    if (Preferences::HasKey(FirstOpenKey(stageId))) {
        const DateTime firstOpen = FirstOpenDate(stageId);
        const double minutes = (DateTime::Now() - firstOpen).TotalMinutes();
        // After 9 days, 12960 minutes, the stage is in its closed week. After 16 days the
        // remainder is 2880, so it passes this test, fails the next and is reset.
        if (minutes >= 0 && std::fmod(minutes, CYCLE_MINUTES) >= EVENT_STAGE_MAX_OPENING_MINUTES) return false;
        if (minutes >= 0 && minutes < CYCLE_MINUTES) return true;
        ResetData(stageId);
        // A clock set back before the first opening also leads to a reset, but skips this test.
        // For an owner of the prize no new date is stored.
        if (minutes >= 0 && stageId == EVENT_STAGE_START_ID && Skins().HasSkin(EVENT_PRIZE_SKIN_ID)) return false;
    }
    // The new week runs from this call, not from the cycle's start: a stage reopened on day 16
    // closes on day 23.
    Preferences::SetString(FirstOpenKey(stageId), DateTime::Now().ToString(DateTime::STORED_STYLE));
    return true;
}

TimeSpan StageManager::GetRemainOpendEventStageTime(int stageId) const {
    // Negative once the open week is over.
    return FirstOpenDate(stageId).AddMinutes(EVENT_STAGE_MAX_OPENING_MINUTES) - DateTime::Now();
}

void StageManager::ResetData(int stageId) {
    // A stage without a record still loses its event money, levels and quest data. The opening
    // date is left to the caller.
    if (InstanceSaveData* record = Game().Saves().GetInstanceData(stageId)) {
        record->Clear();
        record->Delete();
    }
    Game().Wallets().DeleteEventMoney(stageId);
    Game().Levels().DeleteEventLevels(stageId);
    EventStageQuestManager::Release();
    EventStageQuestManager::EmptyData(stageId);
}
