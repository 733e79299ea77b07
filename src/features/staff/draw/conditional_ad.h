#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/routine.h"

class ConditionalAdView;

NAMED_ENUM(EConditionAdState, Ready, CoolTime, NoRemain, Total);

// A button with a few uses each period: the first is free, each further one costs a rewarded ad, and every use is
// followed by a wait. The period and the wait run on the UTC clock and survive restarts.
class ConditionalAdModel {
public:
    static constexpr char WHOLE_COOL_TIME_START_KEY[] = "whole_cool_time_start_key";
    static constexpr char SUB_COOL_TIME_START_KEY[] = "sub_cool_time_start_key";
    static constexpr char REMAIN_AD_COUNT_KEY[] = "remain_ad_count_key";

    // `maxAdCount` 0 means uses without end, all by ad, without waits. Times are minutes.
    ConditionalAdModel(int maxAdCount, int wholeCoolTime, int subCoolTime);

    void OnLoad();
    void Save() const;
    // Spends one use and starts the wait.
    void Play();
    void CheckWholeCoolTime();
    void CheckSubCoolTime();
    void ResetWhole();
    void ResetSub();
    // Negative once over.
    TimeSpan GetWholeCoolTime() const;
    TimeSpan GetSubCoolTime() const;
    bool GetIsShortWholeCoolTime() const { return _wholeSpan < _subSpan; }
    bool CanFreeDraw() const { return _maxAdCount != 0 && _remainingAdCount == _maxAdCount; }

    int MaxAdCount() const { return _maxAdCount; }
    int RemainingAdCount() const { return _remainingAdCount; }
    bool IsWholeInCoolTime() const { return _isWholeInCoolTime; }
    bool IsSubInCoolTime() const { return _isSubInCoolTime; }

private:
    int _maxAdCount, _wholeCoolTime, _subCoolTime, _remainingAdCount;
    bool _isWholeInCoolTime = true, _isSubInCoolTime = false;
    DateTime _wholeCoolStartDateTime, _subCoolStartDateTime = DateTime::MinValue();
    TimeSpan _wholeSpan, _subSpan;
};

// What the views read of the model.
class ConditionalAdViewModel {
public:
    explicit ConditionalAdViewModel(ConditionalAdModel* model) : _model(model) {}

    int MaxAdCount() const { return _model ? _model->MaxAdCount() : 0; }
    int RemainingAdCount() const { return _model ? _model->RemainingAdCount() : 0; }
    bool CanFreeDraw() const;
    TimeSpan GetWholeCoolTime() const;
    TimeSpan GetSubCoolTime() const;
    bool GetIsShortWholeCoolTime() const;

private:
    ConditionalAdModel* _model;
};

// Decides on presses, and looks at the clock every second.
class ConditionalAdController : public Object {
public:
    // `adDrawAction` is given the callback to call once its ad draw is done; `freeDrawAction` too, for its free draw.
    using DrawAction = std::function<void(Callback<>)>;

    ConditionalAdController(ConditionalAdModel& model, Ref<ConditionalAdView> view, Ref<ConditionalAdView> view2,
                            ConditionalAdViewModel& viewModel, DrawAction adDrawAction, DrawAction freeDrawAction);

    void OnLoad();
    EConditionAdState GetStatus();
    void OnAdAction();
    void OnAdActionCallBack();
    bool CanFreeDraw() const { return _model.CanFreeDraw(); }

private:
    Routine Timer();
    void Refresh();

    ConditionalAdModel& _model;
    Ref<ConditionalAdView> _view, _view2;
    ConditionalAdViewModel& _viewModel;
    EConditionAdState _currentState = EConditionAdState::Total;
    DrawAction _adDrawAction, _freeDrawAction;
};

// The ad-gated free draw: the model, its view model and the controller together.
class ConditionalAd {
public:
    ConditionalAd(int maxAdCount, int wholeCoolTime, int subCoolTime, Ref<ConditionalAdView> view,
                  Ref<ConditionalAdView> view2, ConditionalAdController::DrawAction adDrawAction,
                  ConditionalAdController::DrawAction freeDrawAction);

    void OnLoad();
    bool CanFreeDraw() const;
    ConditionalAdModel& Model() { return *_model; }
    ConditionalAdController* Controller() { return _controller.get(); }

private:
    std::unique_ptr<ConditionalAdModel> _model;
    std::unique_ptr<ConditionalAdViewModel> _viewModel;
    std::unique_ptr<ConditionalAdController> _controller;
};

// "0s", "42s", "3m 05s" and so on, as the ad button shows its waits.
std::string ConditionalAdTimeText(TimeSpan span);
