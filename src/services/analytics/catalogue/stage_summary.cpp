/*
 * Sends design events about a main stage that the player has moved on from, together with totals
 * of the whole game at that moment. SendStageInfo_Design takes the id of the following stage,
 * checks a preference so that a stage is described once, and lets StageSummary copy the stage's
 * record and send it. The events go out in three guarded groups, and each passes through Report,
 * which puts the stage's category at the front of the path.
 */
#include "engine/io/preferences.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "save/save_keeper.h"
#include "services/analytics/analytics_for_stage_data.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "services/analytics/catalogue/guarded_send.h"
#include "services/analytics/session_time_tracker.h"
#include "statics/shop/skin.h"

namespace {

// The design events that describe how one main stage was left. Levels and tables are those of its first zone.
class StageSummary {
public:
    explicit StageSummary(int stageId)
        : _stageId(stageId), _category(Format("StageId_{0}_Info", stageId)), _record(RecordOf(stageId)) {}

    // The groups are guarded apart, so a failure in one costs the rest of that group but not the
    // groups after it.
    void Send() const {
        GuardedSend([this] { SendHelpers(); });
        GuardedSend([this] {
            SendTotals();
            SendUpgrades();
            SendAdCounts();
        });
        GuardedSend([this] {
            SendSkins();
            SendPurchases();
        });
    }

private:
    using Path = std::vector<std::string>;

    // A staff room without saved levels is reported as this many zeros. EMPTY_SLOT marks a machine
    // slot that has no grade, to keep it apart from grade 0.
    static constexpr int STAFF_ROOM_SIZE = 8, EMPTY_SLOT = -1;

    // Returns a copy, so the summary does not change with the save. A stage beyond the saved ones
    // gets a default record. Only the upper end is checked, so the id must be 0 or more.
    static InstanceSaveData RecordOf(int stageId) {
        const std::vector<InstanceSaveData>& records = Game().Saves().instanceData;
        return stageId < std::ssize(records) ? records[stageId] : InstanceSaveData();
    }

    // Takes the path by value because it is extended: for stage 3, {"money"} becomes
    // {"StageId_3_Info", "money"}. Without a value the event is sent with none, which differs from
    // sending 0.
    void Report(Path path, std::optional<int> value = {}) const {
        path.insert(path.begin(), _category);
        AnalyticsSender::DesignEvent().SendEvent(path, value ? std::optional(float(*value)) : std::nullopt);
    }

    // The test variant decides which helpers are described, and a variant that is neither of the
    // two sends nothing here. The front() calls need the record's zone lists to hold at least one
    // zone.
    void SendHelpers() const {
        const int variant = Game().Switches().abStaffRoom;
        if (variant == RemoteSwitches::HIRED_WORKERS) {
            Report({"workerUpgrade", "workerSpeedLevel"}, _record.zoneWorkerMoveSpeedLevel.front());
            Report({"workerUpgrade", "workerCapacityLevel"}, _record.zoneWorkerMaxCountLevel.front());
            Report({"workerUpgrade", "workerCountLevel"}, _record.zoneWorkerCount.front());
        } else if (variant == RemoteSwitches::STAFF_ROOM) {
            Report({"staffUpgrade", "staffCount"}, AnalyticsForStageData::GetStaffCount(_stageId));
            const std::vector<int>* levels = StaffRoomManager::StaffLevel().Find(_stageId);
            int number = 0;
            // The number is raised before use, so the names run from StaffLevel1; without saved
            // levels, StaffLevel1 to StaffLevel8 are sent as 0.
            for (int level : levels ? *levels : std::vector<int>(STAFF_ROOM_SIZE))
                Report({"staffUpgrade", Format("StaffLevel{0}", ++number)}, level);
        }
    }

    // Apart from the category, nothing here depends on the described stage. Even mainProgress is
    // read from the record of stage 0, rounded up, so 41.2 is sent as 42.
    void SendTotals() const {
        WalletSet& wallets = Game().Wallets();
        Report({"PlayTotalTime"}, static_cast<int>(SessionTimeTracker::GetTotalPlayTimeSeconds()));
        Report({"Sell_All_Count"}, AnalyticsForStageData::GetSellFoodAllCount());
        Report({"money"}, wallets.MainMoney());
        Report({"jewel"}, wallets.Jewel());
        Report({"token"}, wallets.Token());
        Report({"mainProgress"}, CeilToInt(RecordOf(0).stageProgress));
    }

    void SendUpgrades() const {
        Report({"playerUpgrade", "playerSpeedLevel"}, _record.playerMoveSpeedLevel);
        Report({"playerUpgrade", "playerCapacityLevel"}, _record.playerMaxCountLevel);
        Report({"playerUpgrade", "priceLevel"}, _record.playerPriceUpLevel);
        // This result is text, so it travels as the last part of the path and the event has no
        // value.
        Report({"Staff", "Inventory", StaffManager::GetUnlockStaffForAnalytics()});
        Report({"Staff", "Formation"}, StaffManager::EquipStaffCount(_stageId));

        // The counters share one path without an index: grades 1 and 3 give two "counterLevel"
        // events. The package tables and drive counters below work the same way.
        for (int grade : _record.zoneCounterGrade.front()) Report({"facility", "counterLevel"}, grade);
        const InstanceSaveData::MachineGrades& machines = _record.zoneMachineGrade.front();
        // Walks the slots by number and not just the stored grades, so that a slot without a
        // machine is reported too, as -1.
        for (int slot = 0; slot < machines.Count(); ++slot) {
            const int* grade = machines.Find(slot);
            Report({"facility", "machineLevel"}, grade ? *grade : EMPTY_SLOT);
        }
        for (int grade : _record.zonePackageTableGrade.front()) Report({"facility", "packageLevel"}, grade);
        for (int grade : _record.zoneDriveCounterGrade.front()) Report({"facility", "driveCounterLevel"}, grade);
        Report({"activeTableCount"}, _record.zoneActiveTableCount.front());
    }

    // Every placement but Unknown gets an event, also one whose count is 0.
    void SendAdCounts() const {
        Report({"interstitialCount"}, AnalyticsForStageData::GetInterstitialCount());
        for (RewardedPlacement placement : EnumValues<RewardedPlacement>()) {
            if (placement == RewardedPlacement::Unknown) continue;
            Report({"rewardAdCount", EnumName(placement)},
                   AnalyticsForStageData::GetShowRewardAdCount(placement, false));
        }
    }

    // Skins are named by their position in the table and not by their id, so a skin inserted in
    // the middle shifts the names of those after it. Ownership is the last part of the path, "1"
    // or "0", with no value.
    void SendSkins() const {
        int index = 0;
        for (const Statics::Skin* skin : Statics::Skin::Data()) {
            const bool isOwned = std::ranges::count(Game().Saves().skinUnlockId, skin->id) > 0;
            Report({"skin", Format("skin_{0}", index++), isOwned ? "1" : "0"});
        }
    }

    void SendPurchases() const {
        for (EProductName product : EnumValues<EProductName>()) {
            if (product == EProductName::Unknown) continue;
            Report({"iapCount", EnumName(product)}, AnalyticsForStageData::GetBuyIAPList(product));
        }
    }

    int _stageId;
    std::string _category;
    InstanceSaveData _record;
};

}  // namespace

// Opening stage 4 describes stage 3. Ids 0 and 1 both lead to stage 0, and the preference stops
// the second of them.
void AnalyticsHelper::SendStageInfo_Design(int stageId) {
    const int described = std::max(stageId - 1, 0);
    const std::string guard = Format("stageId_{0}_info", described);
    if (Preferences::HasKey(guard)) return;
    StageSummary(described).Send();
    // Set once the three groups have been tried. A failure inside a group is held by its guard, so
    // such a stage still counts as described.
    Preferences::SetInt(guard, 1);
}
