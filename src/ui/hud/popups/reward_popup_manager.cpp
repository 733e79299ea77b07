/*
 * Queues reward and outfit requests and shows them one at a time. Each request becomes a record in
 * RewardQueue, whose coroutine waits until neither screen shows, picks a record and asks the popup
 * host to open its kind. The host calls back into Present, which removes the record and fills the
 * view, and that removal lets the coroutine go on. Init has to register the views first, because
 * requests for an unregistered kind are dropped.
 */
#include "ui/hud/popups/reward_popup_manager.h"

#include <algorithm>
#include <list>
#include "app/haptics/taptic.h"
#include "engine/scene/resources.h"
#include "engine/tween/tweens.h"
#include "framework/log/debug_logger.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popups.h"

namespace RewardPopupManager {
namespace {

struct PopupData {
    EPopupView kind;
    std::vector<ERewardType> rewardType;
    std::vector<float> rewardValue;
    bool isForceOpen = false, isMaxMoney = false;
    int serial = 0;
};

// A record stays in the queue until its popup has shown it.
class RewardQueue : public Component {
public:
    void Add(PopupData record, float delay, bool ignoreTimeScale) {
        if (!Hud().Popups().IsRegistered(record.kind)) return;
        if (delay > 0) {
            // The record joins the queue only when its delay ends, so one without a delay that is
            // added meanwhile goes ahead of it. HasWaiting does not count it until then.
            Tweens::After(this, delay, [this, record] { Add(record, 0, false); }).Unscaled(ignoreTimeScale);
            return;
        }
        record.serial = ++_lastSerial;
        _popupWait.push_back(std::move(record));
        // The routine may be waiting on a record it has already chosen. Starting over makes it
        // choose again, so a forced newcomer can go first.
        _openWait.Stop();
        _openWait = StartRoutine(RewardOpenWait());
    }
    bool HasWaiting() const { return !_popupWait.empty(); }

private:
    auto Find(int serial) { return std::ranges::find(_popupWait, serial, &PopupData::serial); }

    Routine RewardOpenWait() {
        while (!_popupWait.empty()) {
            if (IsShowing()) co_await WaitWhile(IsShowing);
            // The first forced record wins wherever it stands in the queue; without one, the
            // oldest is taken.
            const auto forced = std::ranges::find_if(_popupWait, &PopupData::isForceOpen);
            const PopupData& next = forced != _popupWait.end() ? *forced : _popupWait.front();
            // Present erases the record during the wait below, so only the serial is used after
            // that, not the reference.
            const int serial = next.serial;
            Hud().Popups().Open(next.kind, 0, next.isForceOpen, {this, [this, serial] { Present(serial); }});
            co_await WaitUntil([this, serial] { return Find(serial) == _popupWait.end(); });
        }
    }

    void Present(int serial) {
        // A restarted routine can ask the host to open the same record twice. The second callback
        // no longer finds the serial and does nothing.
        const auto found = Find(serial);
        if (found == _popupWait.end()) return;
        // Moved out before the erase, which destroys the list's element.
        const PopupData record = std::move(*found);
        _popupWait.erase(found);

        const PopupView& host = Hud().Popups();
        // For an outfit the first value carries its id, stored as a float by SkinUnlockOpen and
        // rounded back here.
        if (record.kind == EPopupView::SKIN_UNLOCK)
            host.ViewOf<SkinUnlockPopup>(record.kind)->Fill(RoundToInt(record.rewardValue.at(0)));
        else
            host.ViewOf<GetRewardPopup>(record.kind)->Fill(record.rewardType, record.rewardValue, record.isMaxMoney);
        Taptic::Light();
    }

    std::list<PopupData> _popupWait;
    int _lastSerial = 0;
    RoutineHandle _openWait;
};

void CreateView(UIManager& hud, EPopupView kind, const Template& view, std::string_view step) {
    if (hud.Popups().IsRegistered(kind)) return;
    // If the template is missing, the kind stays unregistered after the logged error, and Add
    // ignores later requests for it.
    if (view)
        hud.Popups().Register(kind, view.Build(hud.transform));
    else
        DebugLogger::LogError(
            Format("[RewardPopupManager - {0}] _view를 가져오지 못했습니다. VIEW_PATH {1}를 다시 확인해주세요.", step,
                   view.Path()));
}

}  // namespace

bool IsShowing() {
    return Hud().Popups().IsActiveType(EPopupView::GET_REWARD) || Hud().Popups().IsActiveType(EPopupView::SKIN_UNLOCK);
}

bool IsShowingOrWaiting() { return IsShowing() || Hud().Area<RewardQueue>().HasWaiting(); }

void Init() {
    // The hub calls this itself when it awakes.
    const Ref<UIManager> hud = Singletons::uiManager();
    if (!hud) return;
    CreateView(*hud, EPopupView::GET_REWARD, GET_REWARD_VIEW_PATH, "CreateRewardView");
    CreateView(*hud, EPopupView::SKIN_UNLOCK, SKIN_UNLOCK_VIEW_PATH, "CreateSkinUnlockView");
    CreateView(*hud, EPopupView::GET_NEW_ABILITY, GET_NEW_ABILITY_VIEW_PATH, "CreateNewAbilityView");
}

void GetRewardOpen(std::vector<ERewardType> rewardType, std::vector<float> rewardValue, bool isForceOpen,
                   bool isMaxMoney, float delay, bool ignoreTimeScale) {
    Hud().Area<RewardQueue>().Add(
        {EPopupView::GET_REWARD, std::move(rewardType), std::move(rewardValue), isForceOpen, isMaxMoney}, delay,
        ignoreTimeScale);
}

void SkinUnlockOpen(int id, bool isForceOpen, bool isMaxMoney, float delay, bool ignoreTimeScale) {
    Hud().Area<RewardQueue>().Add(
        {EPopupView::SKIN_UNLOCK, {ERewardType::Unknown}, {static_cast<float>(id)}, isForceOpen, isMaxMoney}, delay,
        ignoreTimeScale);
}

}  // namespace RewardPopupManager
