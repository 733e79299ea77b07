/*
 * Keeps the renovation level and the records by stage, and saves and loads them as one JSON
 * document. Init first gives each bonus its neutral value and then reads the file. The bonuses are
 * not part of the file, so LoadFile leaves them alone.
 */
#include "features/shop/renovation_upgrade_manager.h"

#include "engine/core/format.h"
#include "engine/io/json.h"
#include "save/files/file_io_util.h"

namespace {

constexpr const char *LEVEL_KEY = "LEVEL_KEY", *REWARD_RECEIVED_KEY = "REWARD_RECEIVED_KEY",
                     *PREV_STAGE_LEVEL_KEY = "PREV_STAGE_LEVEL_KEY";

template <class T, size_t N>
void ReadByStage(const Json& document, std::string_view key, std::array<T, N>& values) {
    const auto stored = JsonGet<std::vector<T>>(document, key);
    // Copies no more than either side holds: 12 stored values fill 10 stages and drop two, while 7
    // leave the last three stages as they were.
    std::copy_n(stored.begin(), std::min(stored.size(), N), values.begin());
}

}  // namespace

void RenovationUpgradeManager::Init() {
    ResetValues();
    LoadFile();
}

void RenovationUpgradeManager::ResetValues() {
    using enum ERenovationUpgradeType;
    // The type a variant holds matters as much as its value, since GetUpgradeValue throws when
    // asked for another. All start as floats, then the int and bool bonuses are switched over.
    // Indexes are one below the enum value because None has no entry.
    _upgradeValue.fill(0.f);
    for (const auto type : {MachineCapacity, DriveThruOrderCount, StaffCapacity, OfflineRewardPlus})
        _upgradeValue[ToInt(type) - 1] = 0;
    for (int type = ToInt(Staff_SleepCustomer); type <= ToInt(Staff_Parking); ++type) _upgradeValue[type - 1] = false;
}

void RenovationUpgradeManager::ThrowUnsupported(std::string_view kind, ERenovationUpgradeType type) {
    throw std::invalid_argument(Format("Type {0} is not supported for {1}.", kind, type));
}

void RenovationUpgradeManager::SaveFile() const {
    Json document{{LEVEL_KEY, std::to_string(level)}};
    for (const bool isReceived : rewardReceived) document[REWARD_RECEIVED_KEY].push_back(isReceived ? "True" : "False");
    for (const int stageLevel : prevStageLevel) document[PREV_STAGE_LEVEL_KEY].push_back(std::to_string(stageLevel));
    FileIOUtil::Save(FILE_NAME, JsonText(document), true, true, true);
}

void RenovationUpgradeManager::LoadFile() {
    std::string failure;
    const std::optional<Json> document = ParseJson(FileIOUtil::Load(FILE_NAME, true, true, false, true, failure));
    if (!document) return;
    ReadByStage(*document, REWARD_RECEIVED_KEY, rewardReceived);
    ReadByStage(*document, PREV_STAGE_LEVEL_KEY, prevStageLevel);
    level = JsonGet<int>(*document, LEVEL_KEY);
}
