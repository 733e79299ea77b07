/*
 * Drives a chain of timed rewards over one TimeRerwardInfo that is reused for each step. Init
 * loads and sorts the steps, then resumes the saved step or starts again. Both claim functions
 * pass the request to the info, and on success MoveOn loads the next step into it or clears
 * hasInfo after the last one. CurrentTimeRewardInfo runs Init first, so claims need no separate
 * set-up, while StepCount is 0 until Init has run.
 */
#include "features/shop/time_reward/time_reward_helper.h"

#include <algorithm>

#include "game/session/wallet_set.h"
#include "game/stage/stage_manager.h"
#include "services/analytics/analytics_helper.h"
#include "services/analytics/analytics_sender.h"
#include "ui/hud/ui_manager.h"

namespace TimeRewardHelper {

namespace {

using TimeReward = Statics::TimeRewardData::TimeReward;
using EType = TimeRerwardInfo::EType;

// Used when the table has none.
const std::vector<TimeReward> BUILT_IN_STEPS{{0, 1, ToInt(EType::Money)},
                                             {1200, 2, ToInt(EType::Money)},
                                             {1800, 3, ToInt(EType::Money)},
                                             {3600, 4, ToInt(EType::Jewel)}};

struct State {
    std::vector<TimeReward> datas;
    TimeRerwardInfo info;
    bool hasInfo = false, isInited = false;
    Event<> onChange;
};

State& The() { return PerRun<State>(); }

// InitWithData has to come first, because StartCoolDown saves the fields that it fills. An index
// outside the steps throws.
void RestartAt(int index) {
    State& state = The();
    state.info.InitWithData(index, state.datas.at(index));
    state.info.StartCoolDown();
    state.hasInfo = true;
}

void SendDesign(std::string_view action, int index) {
    AnalyticsSender::DesignEvent().SendEvent({"timereward", std::string(action), Format("item_{0}", index)});
}

// After a claim: the next step, or rest until tomorrow.
void MoveOn(int next, bool granted) {
    // A refused claim leaves the step and its wait as they are. With four steps, a claim at index
    // 3 gives next = 4 and ends the chain.
    if (granted) {
        if (next >= StepCount())
            The().hasInfo = false;
        else
            RestartAt(next);
        The().onChange.Raise();
    }
}

}  // namespace

void Init() {
    State& state = The();
    if (state.isInited) return;
    if (state.datas.empty()) {
        for (const auto& [id, row] : Statics::TimeRewardData::Data()) state.datas.push_back(row);
        if (state.datas.empty()) state.datas = BUILT_IN_STEPS;
        // A step's index is its place in this order, and that index is what gets saved. The delay
        // decides between rows of equal order.
        std::ranges::sort(state.datas, [](const TimeReward& a, const TimeReward& b) {
            return std::tie(a.order, a.delay) < std::tie(b.order, b.delay);
        });
    }
    const DateTime today = DateTime::Today();
    state.info = {};
    state.hasInfo = true;
    if (TimeRerwardInfo::HasAnyRewardInfoCache()) {
        state.info.InitWithCache();
        // With four steps, index 3 claimed today means rest. A step whose wait began at 23:50
        // yesterday starts over at index 0, as does an index that the table no longer has.
        // Otherwise the saved step goes on with its wait.
        const bool isLast = state.info.OrderIndex >= StepCount() - 1;
        if (isLast && state.info.ReceivedReward && state.info.CooldownBegin >= today)
            state.hasInfo = false;
        else if (state.info.CooldownBegin < today || state.info.OrderIndex < 0 || state.info.OrderIndex >= StepCount())
            RestartAt(0);
    } else {
        RestartAt(0);
    }
    state.isInited = true;
}

bool IsInited() { return The().isInited; }

TimeRerwardInfo* CurrentTimeRewardInfo() {
    Init();
    // Points at the one shared info, which the next step overwrites in place.
    return The().hasInfo ? &The().info : nullptr;
}

int StepCount() { return static_cast<int>(The().datas.size()); }

Event<>& OnChangeTimeRewardEvent() { return The().onChange; }

int GetAmount(int order) {
    const Ref<StageManager>& stages = Game().stageManager;
    const int stageId = Game().IsEventStage() ? stages->PrevMainStageId() : Game().StageId();
    // The amount is looked up under the stage id plus one, so id 4 asks for 5.
    return Statics::TimeRewardAmountByStage::GetRewardAmount(order, stageId + 1);
}

int GetAmountByOpenedHighStage(int order) {
    return Statics::TimeRewardAmountByStage::GetRewardAmount(order, Game().stageManager->OpendedLastStage() + 1);
}

void TryGetReward(Callback<bool> done) {
    TimeRerwardInfo* info = CurrentTimeRewardInfo();
    if (!info) return done(false);
    // Copied before the claim, because MoveOn refills the same info with the next step.
    const int index = info->OrderIndex;
    info->TryGetReward({&Hud(), [index, done](bool granted) {
                            SendDesign("get", index);
                            MoveOn(index + 1, granted);
                            done(granted);
                        }});
}

void TryGetRewardWithAds(Callback<bool> done, const Ref<Transform>&) {
    TimeRerwardInfo* info = CurrentTimeRewardInfo();
    if (!info) return done(false);
    const int index = info->OrderIndex;
    WalletSet& wallets = Game().Wallets();
    // Enough usable jewels means that no ad is shown. They are spent in the callback, which the
    // info calls right after granting the reward.
    if (wallets.UsableJewel() >= WalletSet::AD_JEWEL_USE_VALUE) {
        AnalyticsHelper::Transaction(Format("timereward_item_{0}", index), ECurrencyItemType::Jewel, 0, 0, 0,
                                     WalletSet::AD_JEWEL_USE_VALUE);
        info->TryGetRewardByTicket({&Hud(), [index, done, &wallets](bool granted) {
                                        SendDesign("get_use_jewel", index);
                                        wallets.UseJewelSkipAD();
                                        MoveOn(index + 1, granted);
                                        done(granted);
                                    }});
        return;
    }
    // The ad's answer comes later, so the callback carries its own copy of the index.
    info->TryGetRewardWithAds({&Hud(), [index, done](bool granted) {
                                   SendDesign("get_ad", index);
                                   MoveOn(index + 1, granted);
                                   done(granted);
                               }});
}

}  // namespace TimeRewardHelper
