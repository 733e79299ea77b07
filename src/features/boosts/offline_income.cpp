/*
 * Turns the time since a stage's last connect time into a capped reward, and pays that reward into
 * a wallet when it is collected. TakeWholeSeconds moves the connect time forward and Accrue
 * credits the seconds it returns; the two belong together, or time would be lost or paid twice.
 * Rewards are held in a map and mirrored in the preferences. The periodic routine accrues for the
 * other stages, while the current one is banked when an absence is checked.
 */
#include "features/boosts/offline_income.h"

#include "engine/io/preferences.h"
#include "features/boosts/boost_state.h"
#include "features/staff/staff_manager.h"
#include "features/staff/staff_room/staff_room_manager.h"
#include "game/map/world_map_income.h"
#include "game/map/world_map_manager.h"
#include "game/session/remote_switches.h"
#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "save/save_keeper.h"
#include "statics/stage/stage_data.h"
#include "ui/hud/areas/offline_reward_panel.h"
#include "ui/hud/popup_view.h"

namespace {

constexpr int MIN_SECONDS = OfflineIncome::OfflineMinMinutes * 60, MAX_SECONDS = OfflineIncome::OfflineMaxMinutes * 60;

std::string RewardKey(int stageId) { return InstanceSaveData::StageKey(stageId, "_offlineReward"); }

// Each bought step adds more than the one before, up to a limit.
int IncomeWithSteps(const Statics::StageData& row, int steps) {
    // With a base of 10, a step of 2 and a limit of 5, three steps add 2, 4 and 5 (6 cut to the
    // limit), which makes 21.
    int income = row.offline_reward_plus;
    for (int step = 0; step < steps; ++step) {
        const int gain = SaturatingMultiply(row.offline_reward_plus_step, step + 1);
        income = SaturatingAdd(income, std::min(gain, row.offline_reward_plus_max));
    }
    return income;
}

}  // namespace

OfflineIncome& GameManager::Offline() { return Own(_offline); }

// Null for an id outside the saved records, which callers must check. The pointer leads into the
// vector, so do not keep it across a change of the vector's size.
InstanceSaveData* OfflineIncome::RecordOf(int stageId) const {
    std::vector<InstanceSaveData>& records = _game.Saves().instanceData;
    return stageId >= 0 && stageId < std::ssize(records) ? &records[stageId] : nullptr;
}

int OfflineIncome::GetOfflineRewardPlus(int stageId) const {
    const InstanceSaveData* record = RecordOf(stageId);
    if (!record) return 1;
    int income = 0;
    switch (_game.Switches().abStaffRoom) {
        case RemoteSwitches::HIRED_WORKERS:
            if (const Statics::StageData* row = _game.stageManager->GetStageData(stageId))
                income = IncomeWithSteps(*row, record->offlineRewardPlusADCount);
            break;
        case RemoteSwitches::DRAWN_STAFF: income = StaffManager::GetTotalIncome(stageId); break;
        case RemoteSwitches::STAFF_ROOM: income = StaffRoomManager::GetTotalIncome(stageId); break;
    }
    // A stage without a data row, or whose staff bring in nothing, still earns 1 for each unit of
    // time.
    return std::max(income, 1);
}

int OfflineIncome::GetMaxReward(int stageId) const {
    return SaturatingMultiply(GetOfflineRewardPlus(stageId), OfflineMaxMinutes * OFFLINE_REWARD_MAX_UNIT);
}

// What the shortest rewarded absence earns. The integer division drops a unit that is not
// complete, as Accrue does.
int OfflineIncome::GetMinPopupReward(int stageId) const {
    return SaturatingMultiply(GetOfflineRewardPlus(stageId), MIN_SECONDS / static_cast<int>(OFFLINE_REWARD_UNIT));
}

// The map wins over the preferences, and a negative stored value reads as 0. Reading does not fill
// the map, which matters to ForgetStageReward and GetStageOfflineRewardAll, as they go by its
// entries.
int OfflineIncome::Stored(int stageId) const {
    if (const auto entry = _stageOfflineReward.find(stageId); entry != _stageOfflineReward.end()) return entry->second;
    return RecordOf(stageId) ? std::max(Preferences::GetInt(RewardKey(stageId), 0), 0) : 0;
}

void OfflineIncome::Store(int stageId, int reward) {
    _stageOfflineReward[stageId] = reward;
    Preferences::SetInt(RewardKey(stageId), reward);
}

int OfflineIncome::WithMultiplier(int amount) const {
    return SaturatingMultiply(amount, _game.Boosts().offlineRewardDouble);
}

bool OfflineIncome::IsEarning(int stageId) const {
    // The minimum date marks a stage that has no connect time yet, and so earns nothing.
    const InstanceSaveData* record = RecordOf(stageId);
    return record && record->lastConnectTime != DateTime::MinValue();
}

// A clock that was set back pays nothing.
double OfflineIncome::SecondsAway(int stageId) const {
    if (!IsEarning(stageId)) return 0;
    return std::max((DateTime::Now() - RecordOf(stageId)->lastConnectTime).TotalSeconds(), 0.0);
}

float OfflineIncome::SecondsIntoUnit(int stageId) const {
    return static_cast<float>(std::fmod(SecondsAway(stageId), OFFLINE_REWARD_UNIT));
}

void OfflineIncome::SetConnectTime(int stageId, DateTime time) {
    InstanceSaveData* record = RecordOf(stageId);
    if (!record) return;
    record->lastConnectTime = time;
    Preferences::SetString(InstanceSaveData::StageKey(stageId, "_lastConnectTime"),
                           time.ToString(DateTime::STORED_STYLE));
}

// The part of a unit left over stays on the clock. With a unit of 60 seconds, 130 seconds away
// return 120 and set the connect time 10 seconds back, so the next call counts on from there.
int OfflineIncome::TakeWholeSeconds(int stageId) {
    const double total = SecondsAway(stageId), leftover = std::fmod(total, OFFLINE_REWARD_UNIT);
    SetConnectTime(stageId, DateTime::Now().AddSeconds(-leftover));
    // Rounded, not truncated: a difference that came out as 119.999 would otherwise become 119 and
    // cost a whole unit in Accrue.
    return RoundToInt(total - leftover);
}

void OfflineIncome::Accrue(int stageId, int wholeSeconds) {
    const int units = wholeSeconds / static_cast<int>(OFFLINE_REWARD_UNIT);
    const int earned = SaturatingMultiply(units, GetOfflineRewardPlus(stageId));
    // The cap holds for the sum, not for the new earnings: 95 stored and 20 earned under a cap of
    // 100 leave 100.
    Store(stageId, std::min(SaturatingAdd(Stored(stageId), earned), GetMaxReward(stageId)));
}

bool OfflineIncome::StageOfflineRewardRefresh(int stageId) {
    if (!IsEarning(stageId)) return false;
    Accrue(stageId, TakeWholeSeconds(stageId));
    WorldMap().income->WorldMapRewardInit();
    return true;
}

void OfflineIncome::StageOfflineRewardInit() {
    for (int stageId = 0; stageId < _game.stageManager->StageCount(); ++stageId) {
        if (stageId == _game.StageId()) {
            // The current stage earns nothing here. Storing its own value back gives it an entry
            // in the map, so that collecting from all stages includes it.
            Store(stageId, Stored(stageId));
        } else if (!IsEarning(stageId)) {
            Store(stageId, 0);
        } else {
            const int seconds = TakeWholeSeconds(stageId);
            // Must follow TakeWholeSeconds, which sets the connect time itself. The full seconds
            // still go to Accrue, where the cap limits them.
            if (seconds > MAX_SECONDS) SetConnectTime(stageId, DateTime::Now().AddSeconds(-MAX_SECONDS));
            Accrue(stageId, seconds);
        }
    }
}

Routine OfflineIncome::CheckOfflineReward() {
    while (true) {
        // Nothing is refreshed while the world map is open; the refresh comes as soon as it
        // closes.
        if (WorldMap().IsShown()) co_await WaitWhile([] { return WorldMap().IsShown(); });
        StageOfflineRewardInit();
        WorldMap().income->WorldMapRewardInit();
        co_await WaitForSeconds(OFFLINE_REWARD_UNIT);
    }
}

void OfflineIncome::LastConnectTimeSetting(int stageId) {
    // Allows up to the cap times the multiplier, more than Accrue does, and only ever lowers the
    // stored reward.
    if (Stored(stageId) > 0) Store(stageId, std::min(Stored(stageId), WithMultiplier(GetMaxReward(stageId))));
}

void OfflineIncome::ForgetStageReward(int stageId) {
    // A stage without an entry in the map is left alone, even if the preferences hold a reward for
    // it.
    if (_stageOfflineReward.contains(stageId)) Store(stageId, 0);
}

void OfflineIncome::BankAbsence() {
    if (const int stageId = _game.StageId(); IsEarning(stageId)) Accrue(stageId, TakeWholeSeconds(stageId));
}

void OfflineIncome::CheckAbsence() {
    if (SecondsAway(_game.StageId()) < MIN_SECONDS) return;
    // Banked at once, though the popup may have to wait, so the time away is credited whatever the
    // player does first.
    BankAbsence();
    _game.RestartRoutine("OfflineRewardPopupWait", OfflineRewardPopupWait());
}

void OfflineIncome::OfflineRewardCheck() {
    if (!IsEarning(_game.StageId())) return;
    // Banks again, since more whole units may have passed while OfflineRewardPopupWait held the
    // panel back. A reward above zero but below the minimum stays stored and opens nothing.
    BankAbsence();
    const int reward = CurStageOfflineReward();
    if (reward >= GetMinPopupReward(_game.StageId()))
        Hud().OfflineReward().OfflineRewardUIOpen(reward);
    else if (reward == 0)
        SetConnectTime(_game.StageId(), DateTime::Now());
}

Routine OfflineIncome::OfflineRewardPopupWait() {
    co_await WaitWhile([] {
        return WorldMap().IsShown() || Hud().Popups().IsActiveAnyone() || Hud().IsStoreOpen() ||
               StaffManager::IsDrawDirecting();
    });
    OfflineRewardCheck();
}

void OfflineIncome::GetStageOfflineReward(int stageId, int rate) {
    if (!RecordOf(stageId)) return;
    // An empty map means that no refresh has run yet, so the time away is credited before the
    // payout.
    if (_stageOfflineReward.empty()) StageOfflineRewardInit();

    WalletSet& wallets = _game.Wallets();
    int& wallet = wallets.stageMoney[WorldMapManager::MoneyIndexOf(stageId).value_or(0)];
    // Each step saturates, so a huge reward stops at the limit instead of wrapping. A stored 200
    // at rate 2 with a multiplier of 2 adds 800.
    wallet = SaturatingAdd(wallet, WithMultiplier(SaturatingMultiply(Stored(stageId), rate)));
    Store(stageId, 0);
    // The refresh holds a long absence this far back, and would fill the cap again from it.
    if (SecondsAway(stageId) >= MAX_SECONDS) SetConnectTime(stageId, DateTime::Now());

    // Saved after the wallet has grown and the reward is cleared, and before listeners hear of the
    // change.
    _game.Saves().SaveMoneyFile();
    _game.MoneyChange.Raise();
    WorldMap().income->WorldMapRewardInit();
}

void OfflineIncome::GetStageOfflineRewardAll(int rate) {
    // Walks a copy, because each payout writes to the map through Store. The amount is read afresh
    // in GetStageOfflineReward, so only the ids are used.
    for (const auto& [stageId, reward] : std::map(_stageOfflineReward)) GetStageOfflineReward(stageId, rate);
}
