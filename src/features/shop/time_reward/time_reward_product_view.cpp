/*
 * Draws the shop's chain of timed free rewards from the one info that TimeRewardHelper returns,
 * and sends claims back to that helper. Refresh is the centre: it fetches the info, starts or
 * stops the countdown and hands each cell its index, from which the cell works out its own state.
 * A click in a cell comes back through the callback given in Awake. Claims, ads and the end of the
 * countdown finish with another Refresh.
 */
#include "features/shop/time_reward/time_reward_product_view.h"

#include "app/haptics/taptic.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "features/shop/time_reward/time_reward_helper.h"
#include "framework/gameplay/currency_effect_helper.h"
#include "framework/gameplay/sprite_helper.h"
#include "framework/gameplay/text_helper.h"
#include "ui/hud/ui_manager.h"
#include "ui/kit/audio/sound_manager.h"
#include "ui/kit/overlays/simple_loading.h"

namespace {

constexpr float DONE_ALPHA = 0.5f;
constexpr int JEWEL_CELL = 3;
constexpr int MONEY_ICONS[] = {10, 30, 50};

std::string DoneTextKey(int index) { return Format("kz_trpiv_dstr{0}", index); }

}  // namespace

// The cell's place against OrderIndex decides its state: with OrderIndex 1, cell 0 is Done, cell 1
// is Cooldown or CanGet, and cell 2 is Ready. A null info makes each cell Done.
void TimeRewardProductItemView::Refresh(int index, const TimeRerwardInfo* info) {
    const std::string stored = Preferences::GetString(DoneTextKey(index));
    const int amount = TimeRewardHelper::GetAmount(index + 1);
    const std::string text = stored.empty() ? Common::Helper::GetCountText(static_cast<float>(amount)) : stored;
    TMP_Amount->SetText(text);
    if (moneyPile >= 0) IMG_icon->SetSprite(Common::Helper::GetMoneySprite(EMoneyType::Stack, moneyPile));
    // A zero amount is not kept: once stored, it would be shown in place of the live amount.
    const bool hasValue = !stored.empty() || amount > 0;
    if (info && index >= info->OrderIndex) {
        if (index > info->OrderIndex) {
            _state = EState::Ready;
        } else if (info->IsOnCoolDown()) {
            _state = EState::Cooldown;
        } else {
            _state = EState::CanGet;
            // The text kept from an earlier claim ends here, so later passes show the live amount
            // again.
            Preferences::DeleteKey(DoneTextKey(index));
        }
    } else {
        _state = EState::Done;
        // Keeps the shown amount, so a done cell goes on showing the same text even if GetAmount
        // later answers differently.
        if (hasValue) Preferences::SetString(DoneTextKey(index), text);
    }
    BTN_TryGet->gameObject->SetActive(_state == EState::CanGet);
    IMG_BgNormal->SetActive(_state != EState::CanGet);
    IMG_BgSpecial->SetActive(_state == EState::CanGet);
    GO_GetImg->SetActive(_state == EState::Done);
    CVG_AlphaGroup->alpha = _state == EState::Done ? DONE_ALPHA : 1;
}

void TimeRewardProductItemView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_TryGet && _state == EState::CanGet) _onClickTryBuy();
}

void TimeRewardProductView::Awake() {
    for (const Ref<TimeRewardProductItemView>& item : _items) item->Init({this, [this] { OnClickTryGet(); }});
}

void TimeRewardProductView::OnEnable() { Refresh(); }

void TimeRewardProductView::Refresh() {
    _currentInfo = TimeRewardHelper::CurrentTimeRewardInfo();
    if (reddot) reddot->SetActive(true);
    // Stopped before anything else is decided, so that two countdowns can't write to the label
    // together.
    StopRoutine("CountDown");
    if (_currentInfo) {
        const bool waiting = _currentInfo->IsOnCoolDown();
        CLS_LeftTime.GO_Self->SetActive(waiting);
        GO_AllDone->SetActive(false);
        if (waiting && gameObject->ActiveInHierarchy()) StartRoutine("CountDown", CountDown());
        _currentInfo->SetOnGetRewardEvent({this, [this] { OnGetRewardEffect(); }});
    } else {
        CLS_LeftTime.GO_Self->SetActive(false);
        GO_AllDone->SetActive(true);
        if (reddot) reddot->SetActive(false);
    }
    for (int i = 0; i < std::ssize(_items); ++i) _items[i]->Refresh(i, _currentInfo);
    // An OrderIndex of 2 lights arrows 0 and 1; with no info they are all off.
    for (int i = 0; i < std::ssize(LIST_CLS_NextArrow); ++i)
        LIST_CLS_NextArrow[i]->SetActive(_currentInfo && i < _currentInfo->OrderIndex);
}

Routine TimeRewardProductView::CountDown() {
    // The end is read once, so a changed cooldown shows only after Refresh restarts the routine.
    const DateTime end = _currentInfo->CooldownEnd();
    while (DateTime::Now() < end) {
        const TimeSpan left = end - DateTime::Now();
        CLS_LeftTime.TMP_LeftTime->SetText(Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()));
        co_await NextFrame();
    }
    CLS_LeftTime.GO_Self->SetActive(false);
    GO_AllDone->SetActive(false);
    // Comes last because Refresh stops this very routine by its name.
    Refresh();
}

void TimeRewardProductView::OnClickTryGet() {
    if (_lockedButtons) return;
    _lockedButtons = true;
    SimpleLoading::ShowPartsOfScreen();
    // The answer is ignored, as Refresh reads the state anew whether or not the step was granted.
    TimeRewardHelper::TryGetReward({this, [this](bool) {
                                        SimpleLoading::HidePartsOfScreen();
                                        _lockedButtons = false;
                                        Refresh();
                                    }});
}

void TimeRewardProductView::OnButtonEvent(Ref<Button> button) {
    if (_lockedButtons || button != CLS_LeftTime.BTN_TryGetWithAd) return;
    TimeRewardHelper::TryGetRewardWithAds({this, [this](bool) { Refresh(); }}, transform);
}

void TimeRewardProductView::OnGetRewardEffect() {
    if (!_currentInfo) return;
    Taptic::Light();
    const int index = _currentInfo->OrderIndex;
    using EType = TimeRerwardInfo::EType;
    if (_currentInfo->CurrentRewardType() == EType::Jewel) {
        // With fewer than four cells the icons start from the whole view instead.
        const Ref<Transform> from = std::ssize(_items) > JEWEL_CELL ? _items[JEWEL_CELL]->transform : transform;
        const int icons = TimeRewardHelper::GetAmount(JEWEL_CELL + 1);
        Common::Helper::CurrencyEffectorPlay(Hud().jewelEffector, {.count = icons, .spreadOrigin = from});
    } else if (_currentInfo->CurrentRewardType() == EType::Money && index >= 0 && index < std::ssize(MONEY_ICONS) &&
               index < std::ssize(_items)) {
        // Step 1, for instance, sends 30 icons from cell 1; the condition above keeps the index
        // inside both lists.
        Common::Helper::CurrencyEffectorPlay(Hud().moneyEffector,
                                             {.count = MONEY_ICONS[index], .spreadOrigin = _items[index]->transform});
        Sounds().PlayFXOneShot(SoundId::GetMoney);
    }
}
