#include "devtools/prepared_save.h"

#include <algorithm>
#include <climits>

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "features/progression/tutorial_manager.h"
#include "game/session/one_time_flags.h"
#include "game/session/wallet_set.h"
#include "save/files/file_io_util.h"
#include "save/format/document_entry.h"
#include "save/save_keeper.h"
#include "world/player/guide/stage_guide.h"

namespace {

// The tables are not loaded yet, so this covers every wallet that a main stage can name.
constexpr int MAIN_WALLETS = 10;

}  // namespace

PreparedSave PreparedSave::OnStage(int stageId) const {
    PreparedSave save = *this;
    save._stageId = stageId;
    return save;
}

PreparedSave PreparedSave::WithMoney(int amount) const {
    PreparedSave save = *this;
    save._money = amount;
    return save;
}

PreparedSave PreparedSave::WithJewels(int count) const {
    PreparedSave save = *this;
    save._jewels = count;
    return save;
}

PreparedSave PreparedSave::WithWorkers(int count) const {
    return With([count](InstanceSaveData& record) { record.zoneWorkerCount[0] = count; });
}

PreparedSave PreparedSave::WithoutGuide() const {
    return With([](InstanceSaveData& record) { record.guideProgressIndex = ToInt(GuideStep::Clean_Toilet) + 1; });
}

PreparedSave PreparedSave::WithTutorial(ETutorialType type) const {
    PreparedSave save = *this;
    save._unseenTutorials.push_back(type);
    return save;
}

PreparedSave PreparedSave::WithNoTutorialSeen() const {
    PreparedSave save = *this;
    save._isEveryTutorialUnseen = true;
    return save;
}

PreparedSave PreparedSave::With(std::function<void(InstanceSaveData&)> change) const {
    PreparedSave save = *this;
    save._changes.push_back(std::move(change));
    return save;
}

void PreparedSave::operator()() const {
    Preferences::SetInt("StageIndex", _stageId);
    Preferences::SetInt("PrevMainStageId", _stageId);
    for (int stageId = 0; stageId <= _stageId; ++stageId)
        Preferences::SetInt(InstanceSaveData::StageKey(stageId, ""), 1);
    // Or the save would be taken for one from before the wallets were split.
    Preferences::SetBool("CurrencySplit", true);
    OneTimeFlags::CurrencyReformPopup.Set();
    MarkTutorialsSeen();
    Preferences::Save();

    if (_steps > 0 || !_changes.empty()) WriteDocument();
    WriteCurrencies();
}

void PreparedSave::WriteDocument() const {
    InstanceSaveData record;
    record.stageId = _stageId;
    // A record with fewer flows than its stage has its steps dealt out and built afresh, and the levels within its
    // former experience count as rewarded.
    record.stageFlowIndex = {_steps};
    record.stageStarExp = INT_MAX;
    for (const auto& change : _changes) change(record);

    SaveDocument document;
    document.SetEntry(_stageId, SaveFormat::WriteEntry(record, 0));
    document.Store();
}

void PreparedSave::WriteCurrencies() const {
    Json wallets = {{Format("Money_{0}", WalletSet::FIRST_EVENT_INDEX), ToText(_money)}};
    for (int index = 0; index < MAIN_WALLETS; ++index) wallets[Format("Money_{0}", index)] = ToText(_money);
    FileIOUtil::Save(SaveKeeper::SAVE_MONEY_FILE_NAME, JsonText(wallets));
    FileIOUtil::Save(SaveKeeper::SAVE_JEWEL_TOKEN_FILE_NAME, JsonText({{"jewel", ToText(_jewels)}}));
}

void PreparedSave::MarkTutorialsSeen() const {
    if (_isEveryTutorialUnseen) return;
    for (const ETutorialType type : EnumValues<ETutorialType>()) {
        // The counter's and the track's belong to the first minutes of a game, which the save's steps decide.
        if (type == ETutorialType::Counter || type == ETutorialType::BattlePath) continue;
        // Unseen, it has never been walked away from either.
        if (std::ranges::find(_unseenTutorials, type) != _unseenTutorials.end()) {
            Preferences::DeleteKey(TutorialManager::WalkedAwayKey(type));
            continue;
        }
        if (const std::string_view key = TutorialManager::CompletionKey(type); !key.empty())
            Preferences::SetBool(key, true);
    }
}
