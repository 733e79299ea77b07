#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "framework/lifetime/mono_singleton.h"
#include "statics/vocabulary/event_types.h"

NAMED_ENUM(ESalesChallengeState, None, Ready, Started, Ended, RewardClaimed);
enum class ETimerActionType;

class SalesChallengeRankInfoController;
class SalesChallengeView;
namespace Statics {
struct SalesChallengeGaugeRewardData;
}

// The contest in which play earns points against rivals: the state of the current challenge, its gauge and its file.
// It owns the sales challenge's period clock, which starts once the player has reached the second stage or more than
// star level 4 on the first.
class SalesChallengeManager : public MonoSingleton<SalesChallengeManager> {
public:
    static constexpr const char* FILE_NAME = "SalesChallengeManager";

    // Called by the game when its scene is set up.
    static void Init();
    // Work done in the restaurant, with where its icons fly from.
    static void AddScore(ESalesChallengeScoreGetType type, int count, const Ref<Transform>& from, bool isUI = false);

    // The lengths of the current challenge's open and closed periods, in minutes.
    static int SALES_CHALLENGE_OPEN_PERIOD_END();
    static int SALES_CHALLENGE_CLOSED_PERIOD_END();
    static bool Active();
    static int GHOST_COUNT_MIN();
    static int GHOST_COUNT_MAX();

    ESalesChallengeState State() const { return _state; }
    ESalesChallengeState PrevState() const { return _prevState; }
    int Id() const { return _id; }
    int Category() const { return _category; }
    // The kinds of work that the challenge counts on the stage played, in the order of its table. On a stage that
    // packs no boxes, packing and selling them give way to making and selling its food, so that it never asks for what
    // the stage does not sell.
    std::vector<ESalesChallengeScoreGetType> Kinds() const;
    bool Counts(ESalesChallengeScoreGetType kind) const;
    int Type() const { return _type; }
    int GaugeRewardIndex() const { return _gaugeRewardIndex; }
    DateTime OpenPeriodStart() const { return _openPeriodStart; }
    bool IsValidTime() const { return _isValidTime; }
    void SetIsValidTime(bool valid) { _isValidTime = valid; }
    SalesChallengeRankInfoController& RankInfoCtrl() { return *_rankInfoCtrl; }
    Ref<SalesChallengeView> Popup() const;
    bool ActiveButton() const;
    bool ActivePopup() const;

    void SetState(ESalesChallengeState state);
    void SaveFile() const;
    void LoadFile();
    void ProcessRankRewardReceived();
    void ProcessGaugeRewardReceived(const Statics::SalesChallengeGaugeRewardData* row);
    int GetOnTime() const;
    int GetOffTime() const;
    // The factor of every reward, from the renovation.
    static float RewardBonus();

    void PlayTutorialOpenButton(float delay);
    void PlayTutorial(int index);

    SalesChallengeManager();
    ~SalesChallengeManager() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void InitSelf();
    Routine OnTimerInitWaitFunc();
    void OnTimerAction(ETimerActionType action, float value);
    void OnTimerOpenPeriodStart();
    void OnTimerOpenPeriod();
    void OnTimerClosedPeriod();
    // Opens the button, or brings it up to date, with the rivals' scores worked out.
    void ShowButtonRanked();
    void SetState(ESalesChallengeState state, bool save);
    Routine CoPlayTutorialOpenButton(float delay);

    std::unique_ptr<SalesChallengeRankInfoController> _rankInfoCtrl;
    ESalesChallengeState _state = ESalesChallengeState::None, _prevState = ESalesChallengeState::None;
    bool _isValidTime = true;
    int _id = 1, _category = 1, _type = 1, _gaugeRewardIndex = 1;
    DateTime _openPeriodStart;
};
