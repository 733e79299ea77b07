#include "ui/hud/player_attention.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/roster.h"
#include "engine/ui/canvas.h"
#include "features/shop/vip_pack_subscription_helper.h"
#include "framework/device/developer_run.h"
#include "framework/log/debug_logger.h"
#include "game/game_manager.h"
#include "game/stage/stage.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/ads/dis_manager.h"
#include "ui/hud/popup_view.h"
#include "ui/hud/rewarded_ad.h"
#include "ui/hud/transition_manager.h"
#include "ui/hud/ui_manager.h"
#include "world/player/camera/follow_camera.h"
#include "world/player/cut_scenes/direction_manager.h"
#include "world/player/cut_scenes/on_boarding_cafe_open.h"
#include "world/player/cut_scenes/on_boarding_cafe_open_new_cam.h"
#include "world/player/guide/guide_manager.h"
#include "world/player/player.h"
#include "world/player/screen/joystick.h"
#include "world/player/screen/world_cover.h"
#include "world/zones/pay_area.h"

namespace PlayerAttention {

bool IsOnline() { return Platform::Current().device->IsNetworkReachable(); }

bool IsAdUp() {
    return RewardedAd::IsRunning() || DISManager::IsInAdBreak() ||
           (Singletons::uiManager() && Hud().Popups().IsActiveInterstitialPopup());
}

bool IsWatchingOpening() { return OnBoarding_CafeOpen::IsOnBoarding() || OnBoarding_CafeOpen_NewCam::IsOnBoarding(); }

bool IsFree() { return !Singletons::transitionManager()->IsTransitioning() && GameCamera().EnableFocus(); }

bool IsOccupied() {
    const Ref<Player>& player = Game().curPlayer;
    return (player && player->isAreaEnter) || Hud().IsStoreOpen() || IsWatchingOpening();
}

namespace {

// None before the HUD has woken, when no screen may come by itself.
AttentionClock* Clock() {
    const Ref<UIManager>& hud = Singletons::uiManager();
    return hud ? &hud->Area<AttentionClock>() : nullptr;
}

}  // namespace

bool MayOpenByItself() { return Clock() && Clock()->MayOpenByItself(); }
bool MayOfferByItself() { return Clock() && Clock()->MayOfferByItself(false); }
bool MayABreakComeByItself() { return Clock() && Clock()->MayOfferByItself(true); }
bool MayComeAgainByItself() { return Clock() && Clock()->MayComeAgainByItself(); }

void GiveTheNextTurnAway() {
    if (AttentionClock* clock = Clock()) clock->GiveTheNextTurnAway();
}
bool IsAPauseAwaited() { return Clock() && Clock()->IsAPauseAwaited(); }
bool HasLeftTheControls() { return Clock() && Clock()->HasLeftTheControls(); }
double PlayBeforeTheNextByItself() {
    return Clock() ? Clock()->PlayBeforeTheNextByItself() : std::numeric_limits<double>::infinity();
}
double PlayOwedAfterTheLaunch() { return Clock() ? Clock()->PlayOwedAfterTheLaunch() : PLAY_AFTER_A_LAUNCH; }
bool LetsThroughToTheStick() { return Clock() && Clock()->LetsThroughToTheStick(); }
bool LetsKeysThroughToTheStick() { return Clock() && Clock()->LetsKeysThroughToTheStick(); }
bool LetsDragsThroughToTheStick() { return LetsKeysThroughToTheStick(); }
bool IsSteeringThrough() { return Clock() && Clock()->IsSteeringThrough(); }
bool HasJustComeByItself() { return Clock() && Clock()->HasJustComeByItself(); }
bool IsAFingerOnTheScreen() { return Clock() ? Clock()->IsAFingerOnTheScreen() : Input::PointerHeld(); }

void OpensByItself(std::string_view what) {
    if (AttentionClock* clock = Clock()) clock->OpensByItself(what);
}

void LeadsByItself(std::string_view what) {
    if (AttentionClock* clock = Clock()) clock->OpensByItself(what, false, false);
}

void OpensAfterHisStep(std::string_view what) {
    if (AttentionClock* clock = Clock()) clock->OpensAfterHisStep(what);
}

void AnswersHisStep(std::string_view what) {
    if (AttentionClock* clock = Clock()) clock->OpensAfterHisStep(what, true);
}

void OnSale() {
    if (AttentionClock* clock = Clock()) clock->OnSale();
}

void OnTakings() {
    if (AttentionClock* clock = Clock()) clock->OnTakings();
}

Routine AnswerAWalkThrough(std::function<bool()> isUp, std::function<void()> answer) {
    co_await WaitUntil([&] { return !isUp() || IsSteeringThrough(); });
    if (isUp()) answer();
}

bool IsScreenUp() {
    if (!Singletons::transitionManager() || !Singletons::followCamera() || !IsFree()) return true;
    // A special character's scene lays its bars over the world.
    const Ref<DirectionManager>& scene = Singletons::directionManager();
    return IsWorldCovered() || IsWatchingOpening() || IsAdUp() || VIPPackSubscriptionHelper::IsPopupShown() ||
           GameCamera().IsAway() || (scene && scene->IsOnStage());
}

}  // namespace PlayerAttention

namespace {

// What waits asks every frame.
constexpr double ASKED_LATELY_SECONDS = 0.5;

// A finger or a key is down or went up in this frame, the wheel turned or the pointer moved: the player is at the
// controls.
bool IsTouched(Vec2 pointerBefore) {
    const Ref<Joystick>& stick = Singletons::joystick();
    if ((stick && stick->IsHeld()) || Input::TouchCount() > 0 || Input::WheelDelta() != 0 ||
        Input::PointerPosition() != pointerBefore)
        return true;
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        if (Input::KeyHeld(static_cast<Key>(key)) || Input::KeyReleased(static_cast<Key>(key))) return true;
    return false;
}

// A finger or a key is down now. One that went up in this frame is not: a screen that opened as the thumb lifted off a
// mat was logged as opened under a held finger.
bool IsHeld() {
    const Ref<Joystick>& stick = Singletons::joystick();
    if ((stick && stick->IsHeld()) || Input::PointerHeld()) return true;
    for (int key = 0; key < static_cast<int>(Key::Count); ++key)
        if (Input::KeyHeld(static_cast<Key>(key))) return true;
    return false;
}

// The pad that the player stands on takes what he holds.
bool IsPaying() {
    if (!Singletons::gameManager() || !Game().curPlayer) return false;
    const Ref<PayArea> pad = Game().curPlayer->enterArea.As<PayArea>();
    return pad && pad->IsTaking();
}

// The guide asks him to stay until a station has done its work, as the packing table packs a box, and he stands by
// it: he is at work there, not at rest. Elsewhere he is free to rest, and the guide holds nothing back.
bool IsToldToStay() {
    constexpr float BY_IT = 3;
    if (!Singletons::guideManager() || !Singletons::gameManager() || !Game().curPlayer) return false;
    const Guide* shown = Guides().ShownGuide();
    return shown && shown->transform && shown->textID == EnumName(GuideStep::Wait_Packaging) &&
           Length(WithY(shown->transform->Position() - Game().curPlayer->transform->Position(), 0)) <= BY_IT;
}

}  // namespace

void AttentionClock::Awake() {
    _screenAt = _handsAt = _launchedAt = Time::Now();
    _pointer = Input::PointerPosition();
}

void AttentionClock::Update() {
    const double now = Time::Now();
    FollowTheStage();
    // A break always comes by itself.
    const bool isInAdBreak = DISManager::IsInAdBreak();
    if (isInAdBreak && !_wasInAdBreak) OpensByItself("an ad break", true);
    _wasInAdBreak = isInAdBreak;
    const bool isScreenUp = PlayerAttention::IsScreenUp();
    if (isScreenUp && !_wasScreenUp) {
        if (Time::UnscaledNow() - _cameAt > PlayerAttention::COMING_SECONDS) LogComing({}, false);
        // One that comes as his own goes, as the cover that a screen closes under, goes on from it.
        const bool goesOn = _wasHisOwnScreen && now - _screenAt <= PlayerAttention::COMING_SECONDS;
        _wasHisOwnScreen = goesOn || IsHisOwnComing();
    }
    _wasScreenUp = isScreenUp;
    if (isScreenUp) _screenAt = now;
    // What comes may take a moment to show.
    const bool hasGone = !isScreenUp && Time::UnscaledNow() - _cameAt > PlayerAttention::COMING_SECONDS;
    if (hasGone) _isByItselfUp = false;
    // Whether a finger touched the screen is known only once it lifts: one that went on to steer did not.
    if (Input::PointerPressed()) _hasFingerSteered = false;
    if (const Ref<Joystick>& stick = Singletons::joystick(); stick && stick->FingerTravel()) _hasFingerSteered = true;
    const bool isSteeringThrough = IsSteeringThrough();
    if (isSteeringThrough && !_wasSteeringThrough && DeveloperRun::IsOn())
        DebugLogger::Log(Format("[Attention] steered through at {0:F1} s", now));
    _wasSteeringThrough = isSteeringThrough;
    if (Input::PointerReleased()) {
        _liftedAt = Time::UnscaledNow();
        if (!_hasFingerSteered) _isByItselfUp = false;
    }
    if (PlayerAttention::IsAdUp()) _adAt = now;
    // A finger anywhere, on the stick or not, and any key.
    if (IsTouched(_pointer)) _handsAt = _touchedAt = now;
    // A pad that takes his money as it comes into his hands, as from a pile beside it, is his doing too, and so is
    // standing by a station where the guide has told him to stay.
    if (IsPaying() || IsToldToStay()) _handsAt = now;
    _pointer = Input::PointerPosition();
}

// A stage entered before anything was built on it keeps what comes by itself back until its first sale, so that its
// first minutes are the player's.
void AttentionClock::FollowTheStage() {
    if (!Singletons::gameManager() || Game().isLoading || !Game().curStage) return;
    const Ref<GameObject> stage = Game().curStage->gameObject;
    if (stage == _stage) return;
    _stage = stage;
    _awaitsFirstSale = Game().CurInstanceData().stageProgress <= 0 || Guides().IsOnFirstSteps();
    _awaitsFirstTakings = false;
}

// In a developer's run, how long the player had left the controls alone and had played when a screen came: by itself,
// with what came, or as any screen that came without the rule's word, which may be his own.
void AttentionClock::LogComing(std::string_view what, bool isByItself) const {
    if (!DeveloperRun::IsOn()) return;
    const double now = Time::Now();
    std::string kinds;
    if (Singletons::uiManager())
        for (const EPopupView kind : Hud().Popups().ActiveKinds()) kinds += Format(" {0}", EnumName(kind));
    DebugLogger::Log(
        Format("[Attention] {0} at {1:F1} s{7}: still {2:F1} s, {3:F1} s since a screen, {4:F1} s since "
               "the last by itself, held {5};{6}",
               isByItself ? "by itself" : "a screen", now, now - _handsAt, now - _screenAt, now - _byItselfAt,
               IsHeld() ? "yes" : "no", kinds, what.empty() ? std::string() : Format(" ({0})", what)));
}

// A screen that comes while his hands are on the controls, as his tap lands or his walk takes him onto a mat, answers
// him: what comes by itself waits for them to rest.
bool AttentionClock::IsHisOwnComing() const {
    using PlayerAttention::COMING_SECONDS;
    return Time::UnscaledNow() - _byItselfCameAt > COMING_SECONDS && Time::Now() - _touchedAt <= COMING_SECONDS;
}

void AttentionClock::LetTheControlsThrough(bool reachesAtOnce) {
    _cameAt = Time::UnscaledNow();
    _isByItselfUp = true;
    _reachesAtOnce = reachesAtOnce;
}

void AttentionClock::OpensAfterHisStep(std::string_view what, bool isSeenComing) {
    LogComing(what, false);
    LetTheControlsThrough(!isSeenComing);
}

void AttentionClock::OpensByItself(std::string_view what, bool isBreak, bool takesATurn) {
    LogComing(what, true);
    LetTheControlsThrough();
    _byItselfCameAt = _cameAt;
    if (!takesATurn) return;
    _byItselfAt = Time::Now();
    _givesTheTurnAway = isBreak;
}

bool AttentionClock::LetsThroughToTheStick() const {
    return _reachesAtOnce && Time::UnscaledNow() - _cameAt < PlayerAttention::REACH_THROUGH_SECONDS;
}

bool AttentionClock::HasJustComeByItself() const {
    return _isByItselfUp && Time::UnscaledNow() - _byItselfCameAt <= PlayerAttention::COMING_SECONDS;
}

bool AttentionClock::IsSteeringThrough() const {
    const Ref<Joystick>& stick = Singletons::joystick();
    return _isByItselfUp && stick && stick->IsHeld() && !stick->IsClear();
}

bool AttentionClock::IsAFingerOnTheScreen() const {
    return Input::PointerHeld() || Time::UnscaledNow() - _liftedAt < PlayerAttention::FINGER_LINGERS_SECONDS;
}

bool AttentionClock::HasLeftTheControls() const {
    return Time::Now() - _handsAt >= PlayerAttention::STANDING_STILL_SECONDS && !IsTouched(_pointer);
}

bool AttentionClock::IsAPauseAwaited() const { return Time::Now() - _awaitedAt <= ASKED_LATELY_SECONDS; }

bool AttentionClock::IsPause(bool needsEmptyHands, bool givesWay) const {
    using namespace PlayerAttention;
    const double now = Time::Now();
    if (!givesWay) _othersAskedAt = now;
    // Not as the next screen after an ad, the player's own included: the ride's trial came seconds after the ad that he
    // had watched for a machine's style.
    if (PlayBeforeTheNextByItself() > 0 || IsScreenUp() || now - _adAt < PLAY_AFTER_AN_AD) return false;
    // After a break, or a lead that the player walked away from, the next turn is another's that waits, unless it fails
    // to take it in a whole spacing more: breaks come again and again, and would otherwise always be the first to find
    // the spacing over, and the lead would stand again over the world before anything else could come.
    const bool owesATurn = _givesTheTurnAway && now - _othersAskedAt <= ASKED_LATELY_SECONDS &&
                           now - _byItselfAt < 2 * PLAY_BETWEEN_SCREENS_BY_ITSELF;
    if (givesWay && owesATurn) return false;
    const bool isCarrying = Singletons::gameManager() && Game().curPlayer && Game().curPlayer->ItemCount() > 0;
    if (needsEmptyHands && isCarrying && now - _screenAt < PLAY_WITHOUT_A_PAUSE) return false;
    // What asks now waits only for the player to play a moment after the last screen and to stand still.
    _awaitedAt = now;
    const double between = _wasHisOwnScreen ? PLAY_AFTER_HIS_OWN_SCREEN : PLAY_BETWEEN_SCREENS;
    return now - _screenAt >= between && HasLeftTheControls();
}

double AttentionClock::PlayBeforeTheNextByItself() const {
    using PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF;
    if (_awaitsFirstSale) return std::numeric_limits<double>::infinity();
    // The first sale's money lay behind the first jewels' guide, which came as the guest paid.
    const double sale = _awaitsFirstTakings ? _firstSaleAt + PLAY_BETWEEN_SCREENS_BY_ITSELF : 0;
    return std::max({0.0, _byItselfAt + PLAY_BETWEEN_SCREENS_BY_ITSELF - Time::Now(), sale - Time::Now()});
}

double AttentionClock::PlayOwedAfterTheLaunch() const {
    return std::max(0.0, _launchedAt + PlayerAttention::PLAY_AFTER_A_LAUNCH - Time::Now());
}

bool AttentionClock::MayOpenByItself() const { return IsPause(false, false); }

void AttentionClock::OnSale() {
    if (!std::exchange(_awaitsFirstSale, false)) return;
    _firstSaleAt = Time::Now();
    _awaitsFirstTakings = true;
}

bool AttentionClock::MayOfferByItself(bool isBreak) const {
    const double now = Time::Now();
    return PlayOwedAfterTheLaunch() == 0 && now - _firstSaleAt >= PlayerAttention::PLAY_BETWEEN_SCREENS_BY_ITSELF &&
           IsPause(true, isBreak);
}

void SeeThroughWhileSteered::Update() {
    // In real time, as a screen may hold the game's.
    const float target = PlayerAttention::IsSteeringThrough() ? SEE_THROUGH_ALPHA : 1;
    const float step = (1 - SEE_THROUGH_ALPHA) * Time::UnscaledDelta() / FADE_SECONDS;
    _alpha = target < _alpha ? std::max(target, _alpha - step) : std::min(target, _alpha + step);
    for (const auto& entry : PerRun<Roster<Canvas>>().Entries()) {
        Canvas& canvas = *entry.member;
        if (canvas.IsRootCanvas() && canvas.sortingOrder >= lowest && canvas.sortingOrder <= highest)
            canvas.paintAlpha = _alpha;
    }
    for (const auto& entry : PerRun<Roster<FadedWhileSteeredThrough>>().Entries())
        if (const Ref<Canvas> canvas = entry.member->GetComponent<Canvas>()) canvas->paintAlpha = _alpha;
}

void FadedWhileSteeredThrough::OnEnable() { PerRun<Roster<FadedWhileSteeredThrough>>().Join(*this, _slot); }

// It may go while faded, and come back whole.
void FadedWhileSteeredThrough::OnDisable() {
    PerRun<Roster<FadedWhileSteeredThrough>>().Leave(_slot);
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->paintAlpha = 1;
}
