#pragma once

#include <map>

#include "engine/core/date_time.h"
#include "engine/scene/transform.h"

namespace Statics {
struct StageData;
}

// The catalogue of stages. Main stages have the ids 0, 1, 2 and so on, which are also their indices; event stages have
// ids from 1000 and are indexed from there. An unknown id is logged and counts as main stage 0, without a row.
class StageManager : public Component {
public:
    static constexpr int EVENT_STAGE_START_ID = 1000;

    // Developer builds count at least this many stages as opened.
    int opendedLastStageCheat = 1;

    void Init();
    void UnInit();

    int StageId() const;
    void SetStageId(int stageId);
    int PrevMainStageId() const { return _prevMainStageId; }
    void SetPrevMainStageId(int stageId);
    int CurrentEventStageId() const { return EVENT_STAGE_START_ID; }

    int StageCount() const { return static_cast<int>(_stageData.size()); }
    int EventStageCount() const { return static_cast<int>(_eventStageData.size()); }
    // Both by index.
    const std::map<int, const Statics::StageData*>& MainStageRows() const { return _stageData; }
    const std::map<int, const Statics::StageData*>& EventStageRows() const { return _eventStageData; }

    // Does not log.
    bool Contains(int stageId) const { return _originDataSet.contains(stageId); }
    bool IsExsitStageId(int stageId) const;
    int GetStageIndex(int stageId) const;
    int GetPrevMainStageIndex() const { return GetStageIndex(_prevMainStageId); }
    static int GetStageId(int stageIndex, bool isEventStage);
    bool IsEventStage(int stageId) const;
    bool IsEventStage() const { return IsEventStage(StageId()); }
    const Statics::StageData* GetStageData(int stageId) const;
    const Statics::StageData* CurStageData() const { return GetStageData(StageId()); }
    // "Stage/Stage01", "Stage/StageEvent01".
    static std::string TemplatePath(int stageId);

    // In the current stage's money units, rounded up.
    int GetMoneyCount(int money) const;
    // How many main stages are open, when they open in order.
    int OpendedLastStage() const;

    // An event stage is open for a week and closed for a week; asking in a later open week starts it afresh.
    bool IsOpenEventStage(int stageId = EVENT_STAGE_START_ID);
    TimeSpan GetRemainOpendEventStageTime(int stageId) const;

private:
    void ResetData(int stageId);

    std::map<int, const Statics::StageData*> _originDataSet, _stageData, _eventStageData;
    int _stageId = 0, _prevMainStageId = 0;
};
