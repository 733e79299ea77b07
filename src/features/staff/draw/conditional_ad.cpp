/*
 * Runs a draw button with a limited number of uses per time window and a shorter wait between
 * uses. The model keeps the remaining uses and both start times and stores them in the
 * preferences. The controller derives a state from the model, shows it on up to two views and
 * checks it again every second. A press starts a draw, and the draw's completion callback spends
 * the use. ConditionalAd owns the parts, and its OnLoad must run once to restore the stored values
 * and start the timer.
 */
#include "features/staff/draw/conditional_ad.h"

#include "app/app.h"
#include "engine/core/format.h"
#include "engine/io/preferences.h"
#include "features/staff/draw/conditional_ad_view.h"
#include "framework/log/debug_logger.h"
#include "statics/time_units.h"

namespace {

constexpr float TIMER_SECONDS = 1;

// A start that lies ahead was written under other date conventions, and would lock the button for months.
std::optional<DateTime> StoredStart(std::string_view key) {
    if (!Preferences::HasKey(key)) return std::nullopt;
    const std::optional<DateTime> start = DateTime::Parse(Preferences::GetString(key));
    if (!start || *start > DateTime::UtcNow()) return std::nullopt;
    // Marks the same ticks as UTC without shifting the time, to match the UtcNow values it is
    // compared with.
    return DateTime::FromTicks(start->Ticks(), DateTimeKind::Utc);
}

}  // namespace

// Starts at the largest unit that is not zero and shows at most three: 90 seconds become 1 minute
// 30 seconds, while 1 day 2 hours 3 minutes 4 seconds lose the seconds. A span that has run out
// reads as zero seconds.
std::string ConditionalAdTimeText(TimeSpan span) {
    using enum Statics::TimeUnit;
    using Statics::UnitMark;
    if (span <= TimeSpan::Zero()) return Format("0{0}", UnitMark(Second));
    if (span.Days() > 0)
        return Format("{0}{1} {2}{3} {4}{5}", span.Days(), UnitMark(Day), span.Hours(), UnitMark(Hour), span.Minutes(),
                      UnitMark(Minute));
    if (span.Hours() > 0)
        return Format("{0}{1} {2}{3} {4}{5}", span.Hours(), UnitMark(Hour), span.Minutes(), UnitMark(Minute),
                      span.Seconds(), UnitMark(Second));
    if (span.Minutes() > 0)
        return Format("{0}{1} {2}{3}", span.Minutes(), UnitMark(Minute), span.Seconds(), UnitMark(Second));
    return Format("{0}{1}", span.Seconds(), UnitMark(Second));
}

// Both cool times are in minutes. A new model has all its uses, and its window starts now.
ConditionalAdModel::ConditionalAdModel(int maxAdCount, int wholeCoolTime, int subCoolTime)
    : _maxAdCount(maxAdCount),
      _wholeCoolTime(wholeCoolTime),
      _subCoolTime(subCoolTime),
      _remainingAdCount(maxAdCount),
      _wholeCoolStartDateTime(DateTime::UtcNow()) {}

void ConditionalAdModel::OnLoad() {
    // Without a usable stored start, a new window begins now, while the wait between uses falls
    // back to the earliest date and so counts as over.
    _wholeCoolStartDateTime = StoredStart(WHOLE_COOL_TIME_START_KEY).value_or(DateTime::UtcNow());
    _subCoolStartDateTime = StoredStart(SUB_COOL_TIME_START_KEY).value_or(DateTime::MinValue());
    if (Preferences::HasKey(REMAIN_AD_COUNT_KEY)) _remainingAdCount = Preferences::GetInt(REMAIN_AD_COUNT_KEY);
    CheckWholeCoolTime();
    CheckSubCoolTime();
    if (!_isSubInCoolTime) ResetSub();
    if (!_isWholeInCoolTime) ResetWhole();
}

void ConditionalAdModel::Save() const {
    Preferences::SetInt(REMAIN_AD_COUNT_KEY, _remainingAdCount);
    Preferences::SetString(WHOLE_COOL_TIME_START_KEY, _wholeCoolStartDateTime.ToString());
    Preferences::SetString(SUB_COOL_TIME_START_KEY, _subCoolStartDateTime.ToString());
}

// Stopping at zero matters when the maximum is 0, which means no limit: the count starts at 0 and
// must not go negative with each use.
void ConditionalAdModel::Play() {
    _remainingAdCount = std::max(_remainingAdCount - 1, 0);
    _subCoolStartDateTime = DateTime::UtcNow();
    Save();
}

TimeSpan ConditionalAdModel::GetWholeCoolTime() const {
    // Zero or negative once the window is over: a start at 10:00 with 30 minutes leaves 10 minutes
    // at 10:20 and minus 1 at 10:31.
    return _wholeCoolStartDateTime.AddMinutes(_wholeCoolTime) - DateTime::UtcNow();
}

TimeSpan ConditionalAdModel::GetSubCoolTime() const {
    return _subCoolStartDateTime.AddMinutes(_subCoolTime) - DateTime::UtcNow();
}

void ConditionalAdModel::CheckWholeCoolTime() {
    _wholeSpan = GetWholeCoolTime();
    _isWholeInCoolTime = _wholeSpan > TimeSpan::Zero();
}

void ConditionalAdModel::CheckSubCoolTime() {
    _subSpan = GetSubCoolTime();
    _isSubInCoolTime = _subSpan > TimeSpan::Zero();
}

// The new window starts now, not where the old one ended, so a long absence brings one refill and
// not several. The wait between uses ends with it.
void ConditionalAdModel::ResetWhole() {
    _wholeCoolStartDateTime = DateTime::UtcNow();
    _remainingAdCount = _maxAdCount;
    _subCoolStartDateTime = DateTime::MinValue();
    Save();
}

void ConditionalAdModel::ResetSub() {
    _subCoolStartDateTime = DateTime::MinValue();
    Save();
}

bool ConditionalAdViewModel::CanFreeDraw() const {
    if (!_model) DebugLogger::LogError("model is null");
    return _model && _model->CanFreeDraw();
}

TimeSpan ConditionalAdViewModel::GetWholeCoolTime() const {
    if (!_model) DebugLogger::LogError("model is null");
    // Without a model the lowest possible span is returned, which reads as already run out.
    return _model ? _model->GetWholeCoolTime() : TimeSpan::FromTicks(INT64_MIN);
}

TimeSpan ConditionalAdViewModel::GetSubCoolTime() const {
    if (!_model) DebugLogger::LogError("model is null");
    return _model ? _model->GetSubCoolTime() : TimeSpan::FromTicks(INT64_MIN);
}

bool ConditionalAdViewModel::GetIsShortWholeCoolTime() const {
    if (!_model) DebugLogger::LogError("model is null");
    return _model && _model->GetIsShortWholeCoolTime();
}

// Holds references to both models, so they must outlive the controller. Either view may be null
// here.
ConditionalAdController::ConditionalAdController(ConditionalAdModel& model, Ref<ConditionalAdView> view,
                                                 Ref<ConditionalAdView> view2, ConditionalAdViewModel& viewModel,
                                                 DrawAction adDrawAction, DrawAction freeDrawAction)
    : _model(model),
      _view(std::move(view)),
      _view2(std::move(view2)),
      _viewModel(viewModel),
      _adDrawAction(std::move(adDrawAction)),
      _freeDrawAction(std::move(freeDrawAction)) {
    for (const Ref<ConditionalAdView>& each : {_view, _view2})
        if (each) each->Init({this, [this] { OnAdAction(); }});
}

// Without the first view nothing is loaded and no timer starts. Each call starts another timer, so
// it should run once.
void ConditionalAdController::OnLoad() {
    if (!_view) return DebugLogger::LogError("view is null");
    _model.OnLoad();
    _currentState = GetStatus();
    Refresh();
    App::Coroutine(Timer());
}

void ConditionalAdController::Refresh() {
    for (const Ref<ConditionalAdView>& each : {_view, _view2})
        if (each) each->Refresh(_currentState, _viewModel);
}

// Not a mere query: a finished window is renewed and saved here first, so it is never reported as
// NoRemain. The wait is checked after that because the renewal clears it. Having no uses left
// outranks a running wait, and a maximum of 0 is always Ready.
EConditionAdState ConditionalAdController::GetStatus() {
    _model.CheckWholeCoolTime();
    if (!_model.IsWholeInCoolTime()) _model.ResetWhole();
    _model.CheckSubCoolTime();
    if (_model.MaxAdCount() != 0) {
        if (_model.RemainingAdCount() == 0) return EConditionAdState::NoRemain;
        if (_model.IsSubInCoolTime()) return EConditionAdState::CoolTime;
    }
    return EConditionAdState::Ready;
}

// Game time, so that the button stands still while the game does.
Routine ConditionalAdController::Timer() {
    const Owner life(this);
    while (life) {
        co_await WaitForSeconds(TIMER_SECONDS);
        // The controller may be destroyed during the wait, so its life is checked again before any
        // member is touched.
        if (!life) co_return;
        const EConditionAdState state = GetStatus();
        // An unchanged state needs only its countdown redrawn; a changed one needs the full
        // refresh.
        if (state == _currentState) {
            for (const Ref<ConditionalAdView>& each : {_view, _view2})
                if (each) each->RefreshTimer(state, _viewModel);
        } else {
            _currentState = state;
            Refresh();
        }
    }
}

// A use is spent only when its draw is done, so a refused or empty draw costs nothing.
void ConditionalAdController::OnAdAction() {
    const Callback<> done{this, [this] { OnAdActionCallBack(); }};
    if (_model.MaxAdCount() != 0) {
        if (_model.RemainingAdCount() == 0 || _model.IsSubInCoolTime()) return;
        // The first use of a window is the free one. With a maximum of 3, a press at 3 left draws
        // free, at 2 and 1 it takes the ad draw, and at 0 it does nothing. With a maximum of 0
        // each press takes the ad draw.
        if (_model.RemainingAdCount() == _model.MaxAdCount()) return _freeDrawAction(done);
    }
    _adDrawAction(done);
}

void ConditionalAdController::OnAdActionCallBack() {
    _model.Play();
    // Recomputed at once, so that the button shows the new wait without waiting for the next tick.
    _currentState = GetStatus();
    Refresh();
}

// The view model takes the model's raw pointer, so _model has to be declared, and thereby
// initialized, before _viewModel.
ConditionalAd::ConditionalAd(int maxAdCount, int wholeCoolTime, int subCoolTime, Ref<ConditionalAdView> view,
                             Ref<ConditionalAdView> view2, ConditionalAdController::DrawAction adDrawAction,
                             ConditionalAdController::DrawAction freeDrawAction)
    : _model(std::make_unique<ConditionalAdModel>(maxAdCount, wholeCoolTime, subCoolTime)),
      _viewModel(std::make_unique<ConditionalAdViewModel>(_model.get())) {
    // Without a first view there is no controller: OnLoad then does nothing, and CanFreeDraw logs
    // an error and answers false.
    if (view)
        _controller = std::make_unique<ConditionalAdController>(*_model, std::move(view), std::move(view2), *_viewModel,
                                                                std::move(adDrawAction), std::move(freeDrawAction));
}

void ConditionalAd::OnLoad() {
    if (_controller) _controller->OnLoad();
}

bool ConditionalAd::CanFreeDraw() const {
    if (!_controller) DebugLogger::LogError("ConditionalAd controller is null");
    return _controller && _controller->CanFreeDraw();
}
