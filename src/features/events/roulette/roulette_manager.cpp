/*
 * Runs the roulette event: a free Normal wheel leads to a Special wheel that is open for some
 * minutes, with a limited number of ad spins and a cooldown between them. OnClickSpin checks the
 * cost, Spin picks the prize and hands it to the view, and the view's callback ObtainReward grants
 * it, moves on to the Special wheel and saves. Two watcher routines follow the clock: one brings
 * the Normal wheel back, the other lights the icon when the cooldown ends. Both compute their end
 * from a stored start time, which must be set before they start.
 */
#include "features/events/roulette/roulette_manager.h"

#include "app/app.h"
#include "engine/core/runtime.h"
#include "engine/io/json.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "features/events/reward_helper.h"
#include "features/events/roulette/roulette_view.h"
#include "features/events/timer_manager.h"
#include "features/progression/tutorial_manager.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/popup_helper.h"
#include "framework/gameplay/text_helper.h"
#include "framework/routines/yielders.h"
#include "game/game_manager.h"
#include "save/files/file_io_util.h"
#include "services/analytics/analytics_helper.h"
#include "statics/remote_config/remote_config_helper.h"
#include "ui/hud/areas/event_buttons.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/widgets/ui_occlusion.h"
#include "ui/kit/overlays/simple_toast_message.h"

using namespace Statics;

namespace {

constexpr const char *KEY_ROULETTE_TYPE = "KEY_ROULETTE_TYPE", *KEY_RV_STATE_STARTTIME = "KEY_RV_STATE_STARTTIME",
                     *KEY_RV_REMAIN_SPIN_COUNT = "KEY_RV_REMAIN_SPIN_COUNT",
                     *KEY_RV_SPIN_START_TIME = "KEY_RV_SPIN_START_TIME", *KEY_IS_FIRST_SPIN = "KEY_IS_FIRST_SPIN";

DateTime Now() { return TimerManager::GetCurrentTime(); }

DateTime ReadDate(const Json& document, const char* key) {
    // A missing or unreadable date becomes the earliest one, which makes any cooldown or phase
    // counted from it long over.
    return DateTime::ParseExact(JsonGet<std::string>(document, key), DateTime::STORED_STYLE)
        .value_or(DateTime::MinValue());
}

bool IsTutorialEnabled() { return TutorialManager::IsEnableTutorial(ETutorialType::Roulette); }

std::string LimitText(int remaining) { return Common::Helper::GetLanguageLocale("ROULETTE_RV_LIMIT", remaining); }

void Toast(std::string_view key) { SimpleToastMessage::Show(Common::Helper::GetLanguageLocale(key)); }

// The gauge of the HUD that a boost flies to; none for a currency, which the reward's screen sends to its counter.
Ref<CustomeCurrencyEffector> BoostEffectorOf(ERewardType type) {
    UIManager& hud = Hud();
    switch (type) {
        case ERewardType::PlayerSpeedBuff: return hud.playerMoveSpeedEffector;
        case ERewardType::PlayerCapacityBuff: return hud.playerCapacityEffector;
        case ERewardType::WorkerSpeedBuff: return hud.workerMoveSpeedEffector;
        case ERewardType::WorkerCapacityBuff: return hud.workerCapacityEffector;
        case ERewardType::FastEatBuff: return hud.fastEatEffector;
        case ERewardType::CleanBotTimePlus: return hud.cleanBotTimeEffector;
        case ERewardType::NoAds: return hud.noAdsEffector;
        default: return {};
    }
}

// From the prize's piece on the wheel, once the reward's screen that shows the prize has been collected: icons that
// flew while it showed crossed it beside its picture, as a second copy of the prize.
Routine FlyIcons(Ref<CustomeCurrencyEffector> effector, Ref<Transform> from, int count, float delay) {
    co_await WaitForSeconds(delay);
    co_await WaitWhile(RewardPopupManager::IsShowingOrWaiting);
    // Tested after the waits, because the gauge or the wheel's piece may have gone in the
    // meantime.
    if (!effector || !from) co_return;
    Common::Helper::CurrencyEffectorPlay(effector, {.count = count, .spreadOrigin = from});
}

}  // namespace

RouletteManager& RouletteManager::Instance() { return PerRun<RouletteManager>(); }

bool RouletteManager::RouletteActive() { return RemoteConfigHelper::GetToInt("AB_RL_ACT") == 1; }
int RouletteManager::RV_MAX_SPIN_COUNT() { return RemoteConfigHelper::GetToInt("AB_RL_MAX"); }
int RouletteManager::RV_SPIN_COOLTIME() { return RemoteConfigHelper::GetToInt("AB_RL_RV"); }

RouletteManager::RouletteManager() {
    // With the event switched off there are no wheels and no view, which is why the other methods
    // test for both.
    if (!RouletteActive()) return;
    // The wheels come before the view, whose Init is given the map of them.
    CreateRoulette();
    CreateView();
    // Without a usable file the player starts on the Normal wheel with all ad spins, no cooldown
    // and the first spin still ahead.
    if (!LoadFile()) {
        _curRouletteType = ERouletteType::Normal;
        _rvStateStartTime = _spinStartTime_Rv = DateTime::MinValue();
        _remainSpinCount_Rv = RV_MAX_SPIN_COUNT();
        _isFirstSpin = true;
    }
    if (!CurRoulette())
        Log::Error(Format("[RouletteManager - Constructor] {0}에 해당하는 룰렛이 RouletteData에 존재하지 않습니다.",
                          _curRouletteType));
    // The watchers do not survive a restart, so a saved Special phase takes them up again. If its
    // minutes ran out while the game was closed, the phase watcher finds the end already past and
    // goes back to Normal.
    if (_curRouletteType == ERouletteType::Special) {
        StartPhaseWatcher();
        StartCooltimeWatcher();
    }
    RefreshIcon();
    RefreshLimitText();
}

void RouletteManager::CreateRoulette() {
    // The first row of a type in the group makes its wheel; later rows of the same type are passed
    // over.
    for (const RouletteData* row : RouletteData::GetDatas(RemoteConfigHelper::GetToInt("AB_RL_G_ID")))
        if (!_rouletteByType.contains(row->RouletteType()))
            _rouletteByType.emplace(row->RouletteType(), std::make_unique<Roulette>(*row));
}

void RouletteManager::CreateView() {
    const Template view(VIEW_PATH);
    // Without the template or the HUD _view stays empty, and ShowView calls this again.
    if (!view || !Singletons::uiManager()) {
        Log::Error(
            "[RouletteManager - CreateView] _view를 가져오지 못했습니다. VIEW_PATH UI/Roulette/RouletteView를 "
            "다시 확인해주세요.");
        return;
    }
    PopupView& host = Hud().Popups();
    _view = view.Build(host.rtCanvas)->GetComponent<RouletteView>();
    if (const Ref<Canvas> canvas = _view->GetComponent<Canvas>()) Hud().occlusionChecker->RegisterCanvas(canvas);
    // Both callbacks hold this, so the manager has to live as long as the view can call them.
    _view->Init(_rouletteByType, [this](bool useJewel) { OnClickSpin(useJewel); }, [this] { OnClickClose(); });
    host.Register(EPopupView::ROULETTE, _view->gameObject);
}

// Null when the group has no row of the current type; callers must check.
const Roulette* RouletteManager::CurRoulette() const {
    const auto found = _rouletteByType.find(_curRouletteType);
    return found == _rouletteByType.end() ? nullptr : found->second.get();
}

Ref<GameObject> RouletteManager::GO_View() const { return _view ? _view->gameObject : Ref<GameObject>{}; }
Ref<RectTransform> RouletteManager::RTF_Contents() const {
    return _view ? _view->RTF_Contents() : Ref<RectTransform>{};
}

// The cooldown is in minutes from the last ad spin: a spin at 10:00 with a value of 30 gives
// 10:30.
DateTime RouletteManager::ResetTime() const { return _spinStartTime_Rv.AddMinutes(RV_SPIN_COOLTIME()); }
// Looks at the cooldown alone; the spins left are checked apart in OnClickSpin.
bool RouletteManager::CanSpinRv() const { return (ResetTime() - Now()).TotalSeconds() < 0; }

// The watchers run on the application and may outlive the HUD.
void RouletteManager::RefreshIcon() const { RefreshIcon(_curRouletteType, CanSpinRv()); }

// Takes the state as arguments so that a watcher can state what it knows instead of having it
// worked out again.
void RouletteManager::RefreshIcon(ERouletteType type, bool canSpinRv) {
    if (Singletons::uiManager()) Hud().Events().RefreshRouletteIcon(type, canSpinRv);
}

void RouletteManager::RefreshLimitText() const {
    if (_view && _view->TxtRvLimit()) _view->TxtRvLimit()->SetText(LimitText(_remainSpinCount_Rv));
}

void RouletteManager::SaveFile() const {
    // The count of ads watched toward the next spin is not part of the file.
    const Json document{{KEY_ROULETTE_TYPE, std::to_string(ToInt(_curRouletteType))},
                        {KEY_RV_STATE_STARTTIME, _rvStateStartTime.ToString(DateTime::STORED_STYLE)},
                        {KEY_RV_REMAIN_SPIN_COUNT, std::to_string(_remainSpinCount_Rv)},
                        {KEY_RV_SPIN_START_TIME, _spinStartTime_Rv.ToString(DateTime::STORED_STYLE)},
                        {KEY_IS_FIRST_SPIN, _isFirstSpin ? "true" : "false"}};
    FileIOUtil::Save(FILE_NAME, JsonText(document), true, true, true);
}

bool RouletteManager::LoadFile() {
    std::string failure;
    const std::optional<Json> document = ParseJson(FileIOUtil::Load(FILE_NAME, true, true, false, true, failure));
    // Text that is not a JSON object counts as no save, and the constructor then sets the starting
    // values.
    if (!document || !document->is_object()) return false;
    // Any number but Special's is read as Normal, so a damaged type still gives a known wheel.
    _curRouletteType = JsonGet<int>(*document, KEY_ROULETTE_TYPE) == ToInt(ERouletteType::Special)
                           ? ERouletteType::Special
                           : ERouletteType::Normal;
    _rvStateStartTime = ReadDate(*document, KEY_RV_STATE_STARTTIME);
    _remainSpinCount_Rv = JsonGet<int>(*document, KEY_RV_REMAIN_SPIN_COUNT);
    _spinStartTime_Rv = ReadDate(*document, KEY_RV_SPIN_START_TIME);
    _isFirstSpin = JsonGet<bool>(*document, KEY_IS_FIRST_SPIN);
    return true;
}

void RouletteManager::ShowView() {
    if (!RouletteActive()) return;
    if (!_view) {
        CreateView();
        return;
    }
    if (!Common::Helper::ShowEnable(IsTutorialEnabled(), IsTutorialEnabled())) return;
    _view->Show(_curRouletteType, _remainSpinCount_Rv > 0, ResetTime());
    if (IsTutorialEnabled()) TutorialManager::Play(ETutorialType::Roulette, 1);
}

void RouletteManager::HideView() {
    if (_view) _view->Hide();
}

void RouletteManager::OnClickClose() {
    // A spin that is under way has been paid for, and its prize is still to come.
    if (_panelChangeTransition || TutorialManager::IsPlayingType(ETutorialType::Roulette) || (_view && _view->IsBusy()))
        return;
    HideView();
}

void RouletteManager::OnClickSpin(bool useJewel) {
    if (_panelChangeTransition || (_view && _view->IsBusy())) return;
    // The second step of the tutorial; ShowView plays the first when the screen opens.
    if (IsTutorialEnabled()) TutorialManager::Play(ETutorialType::Roulette, 2);
    const Roulette* wheel = CurRoulette();
    if (!wheel) return;
    if (wheel->CostType() == ERouletteCostType::Free) {
        // The phase's clock starts with the click and must be set before the watcher, which works
        // out its end from it. The type itself turns to Special only in ObtainReward.
        _rvStateStartTime = Now();
        StartPhaseWatcher();
        Spin();
        return;
    }
    if (wheel->CostType() != ERouletteCostType::Rv) return;
    if (_remainSpinCount_Rv < 1) return Toast("ROULETTE_NO_SPIN");
    if ((ResetTime() - Now()).TotalSeconds() > 0) return Toast("ROULETTE_COOLTIME");
    if (useJewel) {
        Spin();
        SpendRvSpin();
        return;
    }
    const int cost = wheel->CostValue();
    RewardedAd::Watch(RewardedPlacement::rv_roulette,
                      {Owner(_view),
                       [this, cost] {
                           // Counts the ads toward one spin. At a cost of 2 the first ad brings
                           // the count to 1 and returns, the second reaches 2 and spins, and
                           // SpendRvSpin sets it back to 0.
                           if (++_rvPlayCount < cost) return;
                           Spin();
                           SpendRvSpin();
                           // Comes after SpendRvSpin, which sets the start time and the spins left
                           // that the watcher depends on.
                           StartCooltimeWatcher();
                       }},
                      {.done = {Owner(_view), [](bool shown) {
                                    if (!shown) Toast("TOAST_MSG_NO_RV");
                                }}});
}

// Updates the count and the start time before the label and the view are refreshed, as both show
// those values. Nothing is written to the file here; ObtainReward saves it together with the
// prize.
void RouletteManager::SpendRvSpin() {
    _rvPlayCount = 0;
    --_remainSpinCount_Rv;
    _spinStartTime_Rv = Now();
    RefreshLimitText();
    if (_view) _view->StartRvCooltime(_remainSpinCount_Rv > 0, ResetTime());
}

void RouletteManager::Spin() {
    // Not checked for null here, as OnClickSpin has already returned when there is no wheel.
    const Roulette* wheel = CurRoulette();
    const IRouletteItem* prize = wheel->GetRandomItem();
    // The first spin of a player gives the speed boost in place of the drawn prize. If the wheel
    // has none, prize is null and the spin ends below.
    if (_isFirstSpin) {
        prize = wheel->GetSpecificItem(ERewardType::PlayerSpeedBuff);
        _isFirstSpin = false;
    }
    if (!prize || !_view) return;
    AnalyticsHelper::Roulette(ToInt(_curRouletteType), prize->ID(), ToInt(wheel->CostType()));
    // Copied because ObtainReward changes the current type, while the prize belongs to the wheel
    // that was spun. The prize pointer stays good, since the wheels are built once and kept in the
    // map.
    const ERouletteType type = _curRouletteType;
    _view->Spin(type, prize, [this, type, prize] { ObtainReward(type, *prize); }, [this] { RefreshIcon(); });
}

void RouletteManager::ObtainReward(ERouletteType type, const IRouletteItem& item) {
    // The wheel pays as the other events do, its money to the main stage, and says what it gave as they do: the
    // reward's screen shows it, and sends the money, jewels and tokens to their counters as it is closed. A boost
    // flies to its gauge from the wheel.
    const ERewardType kind = item.RewardType();
    RewardHelper::ProcessRewardReceived({kind}, {static_cast<float>(item.RewardValue())}, true, true, false, 0);
    // A currency has no gauge here and starts no icons. For a boost there is one icon for each
    // unit of its value, up to MAX_EFFECT_ICONS.
    if (const Ref<CustomeCurrencyEffector> effector = BoostEffectorOf(kind))
        App::Coroutine(FlyIcons(effector, _view->GetSpreadPoint(type, &item),
                                std::min(item.RewardValue(), MAX_EFFECT_ICONS), EFFECT_DELAY));
    // A prize from the Special wheel leaves the type alone; the phase watcher is what ends that
    // wheel. The save comes last, so the file holds the new type along with the spent spin.
    if (type == ERouletteType::Normal) _curRouletteType = ERouletteType::Special;
    SaveFile();
}

void RouletteManager::StartPhaseWatcher() { App::SwapCoroutine(_coCheckResetTime, Co_StartCooltimerToNormalType()); }

// The special wheel lasts its minutes from the free spin, and gives way once the screen is closed.
Routine RouletteManager::Co_StartCooltimerToNormalType() {
    // The end is a fixed moment, not a count of waits, so time spent in the background counts too.
    // From a start at 10:00, a value of 30 minutes ends the phase at 10:30.
    const DateTime end = _rvStateStartTime.AddMinutes(RemoteConfigHelper::GetToInt("AB_RL_TIME"));
    while ((end - Now()).TotalSeconds() > 0) co_await WaitForSecondsRealtime(CHECK_SECONDS);
    while (_view && _view->IsShown()) co_await WaitForSeconds(1);
    SetCurRouletteNormal();
    _coCheckResetTime = {};
}

void RouletteManager::StartCooltimeWatcher() {
    // With no spins left there is nothing to announce, so the end of the cooldown is not watched.
    if (_remainSpinCount_Rv > 0) App::SwapCoroutine(_coCheckRvCooltime, ChekcRvCooltime());
}

Routine RouletteManager::ChekcRvCooltime() {
    const DateTime end = ResetTime();
    while ((end - Now()).TotalSeconds() > 0) co_await WaitForSecondsRealtime(CHECK_SECONDS);
    // Passes true instead of asking CanSpinRv(): the loop ends when the time left is 0, while
    // CanSpinRv() needs it below 0 and could still say no at that moment.
    RefreshIcon(_curRouletteType, true);
    _coCheckRvCooltime = {};
}

// Starts the cycle anew: the ad spins are refilled and the earliest date clears the cooldown, so
// the next Special phase opens with a spin ready.
void RouletteManager::SetCurRouletteNormal() {
    // The remote switch may have changed while the watcher waited; if the event is off, neither
    // the state nor the file is touched.
    if (!RouletteActive()) return;
    _curRouletteType = ERouletteType::Normal;
    _remainSpinCount_Rv = RV_MAX_SPIN_COUNT();
    _spinStartTime_Rv = DateTime::MinValue();
    RefreshIcon(ERouletteType::Normal, true);
    RefreshLimitText();
    SaveFile();
}
