#include "features/events/roulette/roulette_view.h"

#include <cmath>

#include "app/app.h"
#include "app/haptics/taptic.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_label.h"
#include "features/events/event_random.h"
#include "features/events/roulette/roulette_manager.h"
#include "features/events/timer_manager.h"
#include "framework/gameplay/currency_util.h"
#include "game/game_manager.h"
#include "game/session/wallet_set.h"
#include "ui/hud/currency/currency_button_view.h"
#include "ui/hud/popups/reward_popup_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/view_util.h"

namespace {

constexpr float FULL_TURN = 360, OBTAIN_PAUSE = 0.4f, AFTER_OBTAIN_PAUSE = 1.5f;
constexpr size_t NO_ADS_COLOUR = 2;

DateTime Now() { return TimerManager::GetCurrentTime(); }

std::string TwoDigits(int value) { return Format("{0:00}", value); }

}  // namespace

void Bulb::SetLight(bool on) {
    goOn->SetActive(on);
    goOff->SetActive(!on);
}

// Pieces.

void RoulettePiece::Init(const IRouletteItem& item) {
    imgIcon->SetSprite(ViewUtil::LoadIcon(item.RewardType()));
    const bool isNoAds = item.RewardType() == ERewardType::NoAds;
    if (isNoAds) InitBackgroundColor(NO_ADS_COLOUR);
    objLight->SetActive(isNoAds);
    objItemParticle->SetActive(isNoAds);
    tmpValue->SetText(ViewUtil::ConvertText(item.RewardType(), static_cast<float>(item.RewardValue())));
}

void RoulettePiece::InitBackgroundColor(size_t index) {
    if (imgBg && index < colorBg.size()) imgBg->color = colorBg[index];
}

void RoulettePiece::SetHighlightBgAlpha(float alpha) { imgHighlightBg->SetAlpha(alpha); }

Routine RoulettePiece::Co_FlashHighlightBgImg() {
    gameObject->SetActive(true);
    for (const auto [from, to] : {std::pair{0.f, 1.f}, {1.f, 0.f}, {0.f, 1.f}}) {
        for (float elapsed = 0; elapsed < BLINK_SPEED;) {
            elapsed += Time::Delta();
            SetHighlightBgAlpha(from + (to - from) * std::clamp(elapsed / BLINK_SPEED, 0.f, 1.f));
            co_await NextFrame();
        }
        SetHighlightBgAlpha(to);
    }
}

// The board.

void RouletteBoard::Init(const Roulette& wheel) {
    _type = wheel.RouletteType();
    _soundType = _type == ERouletteType::Normal ? SoundId::Roulette1 : SoundId::Roulette2;
    _pieceByItem.clear();
    const auto& items = wheel.PlayerItems();
    for (size_t i = 0; i < pieceList.size() && i < items.size(); ++i) {
        pieceList[i]->InitBackgroundColor(i % 2);
        pieceList[i]->Init(*items[i]);
        if (items[i]->RewardType() != ERewardType::NoAds) pieceList[i]->InitBackgroundColor(i % 2);
        _pieceByItem[items[i]] = pieceList[i];
    }
}

void RouletteBoard::SetOffPieceHighlight() {
    for (const Ref<RoulettePiece>& piece : pieceList) piece->SetHighlightBgAlpha(0);
}

Routine RouletteBoard::Co_HighlightPiece(const IRouletteItem* item) {
    const auto found = _pieceByItem.find(item);
    if (found != _pieceByItem.end()) co_await found->second->Co_FlashHighlightBgImg();
}

Routine RouletteBoard::Co_Spin(int spinCount, float duration, const IRouletteItem* item, Curve curve) {
    _spinSkip = false;
    const float start = std::fmod(std::fmod(rtfPieceRoot->LocalEulerAngles().z, FULL_TURN) + FULL_TURN, FULL_TURN);
    const int count = static_cast<int>(pieceList.size());
    const int steps = ((count + item->Order() - _curPieceOrder) % count + count) % count;
    const float target = start - FULL_TURN * static_cast<float>(spinCount) +
                         FULL_TURN / static_cast<float>(count) * static_cast<float>(steps);
    float lastTick = start;
    for (float elapsed = 0; elapsed <= duration && !_spinSkip;) {
        elapsed += Time::Delta();
        const float z = start + (target - start) * curve.Evaluate(elapsed / duration);
        rtfPieceRoot->SetLocalEulerAngles({0, 0, z});
        if (std::abs(z - lastTick) >= SOUND_INTERVAL_ANGLE) {
            lastTick = z;
            if (const Ref<SoundManager> sound = Singletons::soundManager()) sound->PlayFXOneShot(_soundType);
            Taptic::Light();
        }
        co_await NextFrame();
    }
    rtfPieceRoot->SetLocalEulerAngles({0, 0, target});
    _curPieceOrder = item->Order();
    _spinSkip = false;
}

void RouletteBoard::FlashBulbs() {
    _coFlashBulb.Stop();
    _coFlashBulb = StartRoutine(Co_FlashBulbs());
}

Routine RouletteBoard::Co_FlashBulbs() {
    for (bool oddLit = true;; oddLit = !oddLit) {
        for (size_t i = 0; i < bulbList.size(); ++i) bulbList[i]->SetLight((i % 2 == 1) == oddLit);
        co_await WaitForSeconds(_bulbFlashInterval);
    }
}

void RouletteBoard::ChangeBulbFlashSpeed(float duration, Curve curve) {
    _coChangeBulbInterval.Stop();
    _coChangeBulbInterval = StartRoutine(Co_ChangeBulbInterval(duration, std::move(curve)));
}

Routine RouletteBoard::Co_ChangeBulbInterval(float duration, Curve curve) {
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        const float a = curve.Evaluate(elapsed / duration);
        _bulbFlashInterval = a < 0 ? INITIAL_BULB_FLASH_INTERVAL
                                   : INITIAL_BULB_FLASH_INTERVAL -
                                         (INITIAL_BULB_FLASH_INTERVAL - LAST_BULB_FLASH_INTERVAL) * std::min(a, 1.f);
        co_await NextFrame();
    }
    SetBulbFlashFast();
}

Ref<Transform> RouletteBoard::GetPieceIconTF(const IRouletteItem* item) const {
    const auto found = _pieceByItem.find(item);
    return found == _pieceByItem.end() ? Ref<Transform>{} : found->second->GetIconTF();
}

void RouletteBoard::Shake(float interval, float duration, float magnitudeStart, float magnitudeEnd,
                          Curve magnitudeCurve) {
    StartRoutine(Co_ShakeMagnitude(duration, magnitudeStart, magnitudeEnd, std::move(magnitudeCurve)));
    StartRoutine(Co_Shake(interval, duration));
}

Routine RouletteBoard::Co_ShakeMagnitude(float duration, float start, float end, Curve curve) {
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        _shakeIntencity = start + (end - start) * std::clamp(curve.Evaluate(elapsed / duration), 0.f, 1.f);
        co_await NextFrame();
    }
}

Routine RouletteBoard::Co_Shake(float interval, float duration) {
    const Vec2 origin = rect->AnchoredPosition();
    for (float elapsed = 0; elapsed <= duration;) {
        elapsed += Time::Delta();
        const float x = EventRandom().Range(-1.f, 1.f), y = EventRandom().Range(-1.f, 1.f);
        rect->SetAnchoredPosition(origin + Vec2(x, y) * _shakeIntencity);
        co_await WaitForSeconds(interval);
    }
    rect->SetAnchoredPosition(origin);
}

// Panels.

void RoulettePanel::Init(const Roulette& wheel, std::function<void(bool)> onClickSpin,
                         std::function<void()> onClickClose) {
    _roulette = &wheel;
    board->Init(wheel);
    _onClickSpin = std::move(onClickSpin);
    _onClickClose = std::move(onClickClose);
    if (btnJewelSpin && !_currencyJewely) _currencyJewely = btnJewelSpin->GetComponent<CurrencyButtonView>();
    _closeRest = btnClose->transform.As<RectTransform>()->AnchoredPosition();
}

void RoulettePanel::OnClickButton(const Ref<Button>& button) {
    if (button == btnSpin) return _onClickSpin(false);
    if (button == btnJewelSpin) return _onClickSpin(true);
    if (button == btnSkipSpin) return Skip();
    if (button == btnClose) return _onClickClose();
}

void RoulettePanel::SetJewelPrice() {
    if (!_currencyJewely || !_roulette) return;
    const int missing = _roulette->CostValue() - RouletteManager::Instance().RvPlayCount();
    _currencyJewely->SetCurrencyNeedValue(ECurrencyType::Jewel, WalletSet::AD_JEWEL_USE_VALUE * missing);
    RefreshJewelButton();
}

void RoulettePanel::RefreshJewelButton() {
    if (!_currencyJewely) return;
    const RouletteManager& manager = RouletteManager::Instance();
    _currencyJewely->disableButton =
        manager.PanelChangeTransition() || manager.RemainSpinCount() < 1 || !manager.CanSpinRv() || IsSpinning();
    _currencyJewely->Refresh();
}

void RoulettePanel::RefreshClose() {
    // The touch block stands from a spin's start until its prize has been collected.
    const bool isSpinning = goTouchBlock->ActiveSelf();
    btnClose->gameObject->SetActive(!RouletteManager::Instance().PanelChangeTransition() && !isSpinning);
}

// The close stands where it ends, at its full size, while the screen opens and while the panel grows into place: the
// close that grew with them ran from under the finger that went for the place where it was seen.
void RoulettePanel::LateUpdate() {
    const Ref<RectTransform> close = btnClose->transform.As<RectTransform>();
    const Ref<Transform> wheels = transform->Parent();
    const float wheelsScale = wheels ? wheels->LocalScale().x : 1, scale = transform->LocalScale().x * wheelsScale;
    if (scale == 1 || scale <= 0) {
        if (close->LocalScale().x != 1 || close->AnchoredPosition() != _closeRest) {
            close->SetAnchoredPosition(_closeRest);
            close->SetLocalScale(1);
        }
        return;
    }
    // A screen that has just opened is placed by its layout only after this, which would move the close again.
    Layout::UpdateNow();
    close->SetAnchoredPosition(_closeRest);
    close->SetLocalScale(1);
    const Vec3 wheelsPivot = wheels ? wheels->Position() : Vec3(0);
    const Vec3 pivot = transform->Position(), restPivot = wheelsPivot + (pivot - wheelsPivot) / wheelsScale;
    close->SetPosition(restPivot + (close->Position() - pivot) / scale);
    close->SetLocalScale(1 / scale);
}

void RoulettePanel::Show() {
    // A turn into the super wheel that the screen's closing cut short left the spent spin's buttons away.
    objButtons->SetActive(!goTouchBlock->ActiveSelf());
    RefreshClose();
    SetJewelPrice();
    board->Init(*_roulette);
    gameObject->SetActive(true);
    board->FlashBulbs();
}

void RoulettePanel::ChangePanel() {
    SetJewelPrice();
    board->Init(*_roulette);
}

void RoulettePanel::RefreshRvPanel(bool isSpinCountRemain, DateTime resetTime) {
    if (isSpinCountRemain) {
        const bool ready = (resetTime - Now()).TotalSeconds() <= 0;
        tmpSpin->gameObject->SetActive(ready);
        tmpSpinCooltime->gameObject->SetActive(!ready);
        StartRvCooltime(true, resetTime);
    } else {
        tmpSpin->gameObject->SetActive(true);
        tmpSpinCooltime->gameObject->SetActive(false);
    }
    RefreshJewelButton();
}

void RoulettePanel::StartRvCooltime(bool isSpinCountRemain, DateTime resetTime) {
    if (!gameObject->ActiveInHierarchy()) return;
    App::SwapCoroutine(_coCheckRvCooltime, Co_RvCooltime(isSpinCountRemain, resetTime));
}

Routine RoulettePanel::Co_RvCooltime(bool isSpinCountRemain, DateTime resetTime) {
    if (!isSpinCountRemain) co_return;
    const Ref<RoulettePanel> self = this;
    while (self) {
        const TimeSpan left = resetTime - Now();
        if (resetTime < Now()) {
            tmpSpinCooltime->gameObject->SetActive(false);
            tmpSpin->gameObject->SetActive(true);
            RefreshJewelButton();
            _coCheckRvCooltime = {};
            co_return;
        }
        tmpSpin->gameObject->SetActive(false);
        tmpSpinCooltime->gameObject->SetActive(true);
        tmpSpinCooltime->SetText(
            Format("{0}:{1}:{2}", TwoDigits(left.Hours()), TwoDigits(left.Minutes()), TwoDigits(left.Seconds())));
        co_await WaitForSeconds(COOLTIME_UPDATE_INTERVAL);
    }
}

void RoulettePanel::SetTouchBlock(bool blocked) {
    goTouchBlock->SetActive(blocked);
    objButtons->SetActive(!blocked);
    btnSkipSpin->gameObject->SetActive(blocked);
    RefreshJewelButton();
    RefreshClose();
}

void RoulettePanel::Spin(const IRouletteItem* item, std::function<void()> onObtainItem,
                         std::function<void()> doneCallback) {
    if (_coSpin.IsRunning()) return;
    _coSpin = StartRoutine(Co_Spin(item, std::move(onObtainItem), std::move(doneCallback)));
}

Routine RoulettePanel::Co_Spin(const IRouletteItem* item, std::function<void()> onObtainItem,
                               std::function<void()> doneCallback) {
    if (!item) {
        Log::Error("[RoulettePanel - Co_Spin] 스핀 결과 아이템 데이터가 null입니다.");
        co_return;
    }
    SetTouchBlock(true);
    board->FlashBulbs();
    board->ChangeBulbFlashSpeed(spinDuration, bulbSpeedCurve);
    board->SetOffPieceHighlight();
    co_await board->Co_Spin(spinCount, spinDuration, item, boardSpeedCurve);
    board->ResetBulbFlashInterval();
    // The skip button has done its part once the board stands.
    btnSkipSpin->gameObject->SetActive(false);
    co_await board->Co_HighlightPiece(item);
    co_await WaitForSeconds(OBTAIN_PAUSE);
    onObtainItem();
    co_await WaitForSeconds(AFTER_OBTAIN_PAUSE);
    // What comes next, as the normal wheel's turn into the super wheel, is seen once the reward's screen has been
    // collected, and a moment after, while the prize flies from it to its counter: behind it, the super wheel stood
    // there as if its closing had opened it, and straight after it, it came as the next screen.
    co_await WaitWhile(RewardPopupManager::IsShowingOrWaiting);
    co_await WaitForSeconds(RoulettePanel::AFTER_COLLECTION_PAUSE);
    _coSpin = {};
    // Before what comes next, which may put the buttons away again, as the turn into the super wheel does.
    SetTouchBlock(false);
    doneCallback();
}

void RoulettePanel::Skip() {
    board->Skip();
    btnSkipSpin->gameObject->SetActive(false);
}

// The screen.

void RouletteView::Awake() {
    anim->OnSignal("HideDone", this, [this] { HideDoneCallback(); });
}

// The reward's screen is a screen of its own, with nothing of the wheel's words and buttons through its dim.
void RouletteView::Update() {
    const bool isCovered = RewardPopupManager::IsShowing();
    wheels->alpha = isCovered ? 0 : 1;
    wheels->blocksRaycasts = !isCovered;
}

Ref<RoulettePanel> RouletteView::Panel(ERouletteType type) const {
    const auto found = _panelByType.find(type);
    return found == _panelByType.end() ? Ref<RoulettePanel>{} : found->second;
}

Ref<RectTransform> RouletteView::RTF_Contents() const {
    const Ref<RoulettePanel> normal = Panel(ERouletteType::Normal);
    return normal ? normal->rtfContents : Ref<RectTransform>{};
}

void RouletteView::Init(const std::map<ERouletteType, std::unique_ptr<Roulette>>& rouletteDict,
                        std::function<void(bool)> onClickSpin, std::function<void()> onClickClose) {
    for (const Ref<RoulettePanel>& panel : panelList) {
        const auto wheel = rouletteDict.find(panel->Type());
        if (wheel == rouletteDict.end()) continue;
        panel->Init(*wheel->second, onClickSpin, onClickClose);
        panel->gameObject->SetActive(false);
        _panelByType[panel->Type()] = panel;
    }
    gameObject->SetActive(false);
}

void RouletteView::Show(ERouletteType type, bool isSpinCountRemain, DateTime resetTime) {
    // A change of wheels that the screen's closing cut short is over: left standing, it kept the close hidden and
    // refused every spin and close.
    animTransition->SetEnabled(false);
    RouletteManager::Instance().SetPanelChangeTransition(false);
    // Each wheel stands whole where the cut turn left it spun away or not yet landed.
    for (const Ref<RoulettePanel>& panel : panelList) {
        panel->transform->SetLocalScale(1);
        panel->transform->SetLocalEulerAngles(Vec3(0));
    }
    gameObject->SetActive(true);
    imgDimed->SetActive(true);
    _isShow = true;
    anim->Play("Showing");
    for (const auto& [panelType, panel] : _panelByType)
        if (panelType != type) panel->gameObject->SetActive(false);
    if (const Ref<RoulettePanel> panel = Panel(type)) panel->Show();
    if (const Ref<RoulettePanel> special = Panel(ERouletteType::Special))
        special->RefreshRvPanel(isSpinCountRemain, resetTime);
}

void RouletteView::Hide() {
    if (!_isShow) return;
    _isShow = false;
    anim->Play("Hiding");
}

void RouletteView::HideDoneCallback() {
    gameObject->SetActive(false);
    imgDimed->SetActive(false);
    for (const Ref<RoulettePanel>& panel : panelList) panel->gameObject->SetActive(false);
}

bool RouletteView::IsBusy() const {
    for (const Ref<RoulettePanel>& panel : panelList)
        if (panel->IsSpinning()) return true;
    return false;
}

void RouletteView::Spin(ERouletteType type, const IRouletteItem* item, std::function<void()> onObtainItem,
                        std::function<void()> doneCallback) {
    const Ref<RoulettePanel> panel = Panel(type);
    if (!panel) return;
    panel->Spin(item, std::move(onObtainItem), [this, type, done = std::move(doneCallback)] {
        done();
        if (type != ERouletteType::Normal) return;
        if (const Ref<RoulettePanel> special = Panel(ERouletteType::Special)) special->ChangePanel();
        StartRoutine(Co_PlayTransition());
    });
}

Ref<Transform> RouletteView::GetSpreadPoint(ERouletteType type, const IRouletteItem* item) const {
    const Ref<RoulettePanel> panel = Panel(type);
    return panel ? panel->GetPieceIconTF(item) : Ref<Transform>{};
}

void RouletteView::StartRvCooltime(bool isSpinCountRemain, DateTime resetTime) {
    if (const Ref<RoulettePanel> special = Panel(ERouletteType::Special))
        special->StartRvCooltime(isSpinCountRemain, resetTime);
}

// The normal wheel, whose free spin is spent, spins away without its button, and the super wheel lands in its place as
// it goes: the screen stood empty a moment, as if it had closed, and the super wheel then seemed to open by itself.
Routine RouletteView::Co_PlayTransition() {
    RouletteManager& manager = RouletteManager::Instance();
    manager.SetPanelChangeTransition(true);
    for (const Ref<RoulettePanel>& panel : panelList) panel->RefreshClose();
    const Ref<RoulettePanel> normal = Panel(ERouletteType::Normal), special = Panel(ERouletteType::Special);
    if (normal) normal->objButtons->SetActive(false);
    co_await NextFrame();
    animTransition->SetEnabled(true);
    animTransition->Play("Transition");
    // Held at nothing by the clip until the normal wheel has gone.
    if (special) special->Show();
    while (animTransition->NormalizedTime() < shakeStartProgress) co_await NextFrame();
    ShakeBoard();
    // The super wheel is the screen from the moment that it begins to land, and its close and buttons land with it:
    // held back until the clip's end, they came nearly half a second after the wheel stood there.
    while (special && special->transform->LocalScale().x <= 0 && animTransition->NormalizedTime() <= 1)
        co_await NextFrame();
    manager.SetPanelChangeTransition(false);
    if (special) {
        special->Show();
        special->RefreshRvPanel(manager.RemainSpinCount() > 0, manager.ResetTime());
    }
    while (animTransition->NormalizedTime() <= 1) co_await WaitForSeconds(TRANSITION_STEP);
    animTransition->SetEnabled(false);
    if (normal) normal->gameObject->SetActive(false);
}

void RouletteView::ShakeBoard() {
    if (const Ref<RoulettePanel> normal = Panel(ERouletteType::Normal))
        normal->board->Shake(shakingInterval, shakingDuration, shakingMagnitudeStart, shakingMagnitudeEnd,
                             magnitudeCurve);
    Taptic::Light();
}
