#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

// What the interval interstitials need of the game.
class DISContext {
public:
    virtual ~DISContext() = default;

    virtual bool IsEnableInterstitial() const = 0;
    // The game is calm enough for a break to begin.
    virtual bool IsInterstitialReady() const = 0;
    virtual void TryShowInterstitial(Callback<> doneCallback) = 0;
    virtual void RequestRewardDistribution(int rewardAmount) = 0;
    virtual std::string GetPopupViewPrefabPath() const = 0;
    virtual bool AutoInterstitialExposure() const = 0;
};

// The popup that announces an interstitial.
class IPopupView {
public:
    virtual void Init() = 0;
    virtual void Show(int rewardAmount, Callback<> onHideCallback) = 0;
    // Put away unanswered: the break is declined.
    virtual void PutAway() = 0;

protected:
    ~IPopupView() = default;
};

// Whenever an interval has run out and the game is calm: announces an interstitial, has the game show it, pays the
// announced reward and starts the next interval.
namespace DISManager {

// Only the first call that succeeds counts. The state goes on the developer's screen log, which `useDebugLogScreen`
// shows or takes away.
bool Init(std::unique_ptr<DISContext> context, bool useDebugLogScreen);
void Start();
void Stop();
bool IsOnUpdating();
bool EnablePopup();
// From the announcement until the reward is paid.
bool IsInAdBreak();
// An interval has run out and its break is under way or can begin now. A break that the game is not calm enough for
// is not due yet.
bool IsAdBreakDue();

// A rewarded ad begins: the running interval ends a whole interval from now, and one that has run out while its break
// could not begin starts again.
void ResetInterval();
// These are the schedule's.
bool Paused();
void SetPaused(bool paused);
bool OverrideGroupID(int groupId);
bool RefreshGroupIDFromRemoteConfig();

// For a context that does not show by itself. Unless an ad is waiting, the answer is false at once.
bool IsWaitingForCommandToShow();
void TryShowInterstitial(Callback<bool> doneCallback);

}  // namespace DISManager
