#include "features/staff/draw/conditional_ad_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/kit/locale/locale_helper.h"

namespace {

constexpr Color DISABLED_TINT{0.4f, 0.4f, 0.4f, 1}, ENABLED_TINT{1, 1, 1, 1};

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ConditionalAdView::Init(Callback<> adAction) {
    _adAction = std::move(adAction);
    if (TMP_Employment) LocaleHelper::Localize(TMP_Employment, "EMPLOYMENT", 1);
    BTN_AD->onClick.Add(this, [this] { OnButtonEvent(BTN_AD); });
}

void ConditionalAdView::OnButtonEvent(const Ref<Button>& button) {
    if (_isLockButton) return;
    SetLockButton(true);
    if (button == BTN_AD) _adAction();
}

void ConditionalAdView::SetLockButton(bool isLock) {
    _isLockButton = isLock;
    if (isLock && gameObject->ActiveInHierarchy()) StartRoutine(Unlock());
}

Routine ConditionalAdView::Unlock() {
    co_await NextFrame();
    _isLockButton = false;
}

void ConditionalAdView::SetButtonEnabled(bool enabled) {
    if (BTN_AD->Interactable() == enabled) return;
    BTN_AD->SetInteractable(enabled);
    if (IMG_Button) IMG_Button->color = enabled ? ENABLED_TINT : DISABLED_TINT;
    if (enabled) _isLockButton = false;
}

void ConditionalAdView::ShowRedDots(bool shown) {
    for (const Ref<GameObject>& dot : GO_Reddot) Show(dot, shown);
}

void ConditionalAdView::Refresh(EConditionAdState state, const ConditionalAdViewModel& viewModel) {
    if (state != _currentState) {
        _currentState = state;
        Show(GO_ReadyState, state == EConditionAdState::Ready);
        Show(GO_CoolTimeAndNoRemainState, state != EConditionAdState::Ready);
    }
    if (state != EConditionAdState::Ready) {
        SetButtonEnabled(false);
        ShowRedDots(false);
        return RefreshTimer(state, viewModel);
    }
    SetButtonEnabled(true);
    Show(GO_Employment, true);
    const bool isFree = viewModel.CanFreeDraw();
    ShowRedDots(isFree);
    Show(GO_Icon, !isFree);
    Show(GO_Free, isFree);
    TMP_AdCount->gameObject->SetActive(!isFree);
    if (isFree) return;
    if (viewModel.MaxAdCount() != 0) {
        TMP_AdCount->SetText(Format("{0}/{1}", viewModel.RemainingAdCount(), viewModel.MaxAdCount() - 1));
    } else {
        LocaleHelper::Localize(TMP_AdCount, "Free");
    }
}

void ConditionalAdView::RefreshTimer(EConditionAdState state, const ConditionalAdViewModel& viewModel) {
    if (state == EConditionAdState::Ready || !TMP_Time) return;
    const bool showsPeriod = state == EConditionAdState::NoRemain || viewModel.GetIsShortWholeCoolTime();
    TMP_Time->SetText(ConditionalAdTimeText(showsPeriod ? viewModel.GetWholeCoolTime() : viewModel.GetSubCoolTime()));
}
