/*
 * Runs the popup that announces an interstitial: Show stores the reward and the callback, sets up
 * the buttons and starts the director, and a button press hides the popup and calls back. The
 * derived view fills the two hooks, shuffling its pictures once in PostInit and stepping through
 * them in PostShow.
 */
#include "services/ads/intervals/diswp_view.h"

#include <numeric>

#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "framework/extensions/collection_extensions.h"
#include "framework/gameplay/sprite_helper.h"
#include "statics/locale.h"
#include "ui/kit/views/show_hide_director.h"

using Statics::ExtensionMethod::Locale;

void DISWPSampleView::Init() {
    director->Hide({}, true);
    PostInit();
    gameObject->SetActive(false);
}

void DISWPSampleView::Show(int rewardAmount, Callback<> onHideCallback) {
    gameObject->SetActive(true);
    _rewardAmount = rewardAmount;
    _onHideCallback = std::move(onHideCallback);
    RefreshButtons();
    // This must follow RefreshButtons, because the derived view replaces the caption written
    // there.
    PostShow();
    director->Show();
}

void DISWPSampleView::PutAway() {
    // The callback is dropped without being called.
    _onHideCallback = {};
    gameObject->SetActive(false);
}

void DISWPSampleView::OnButtonEvent(Ref<Button>) {
    director->Hide({this, [this] {
                        std::exchange(_onHideCallback, {})();
                        gameObject->SetActive(false);
                    }});
}

void DISWPSampleView::RefreshButtons() {
    BTN_OK->gameObject->SetActive(_rewardAmount < 1);
    BTN_GetReward->gameObject->SetActive(_rewardAmount >= 1);
    TMP_GetRewardCaption->SetText(Format("GET {0}", _rewardAmount));
}

void DISWPView::PostInit() {
    _iconIndices.resize(icons.size());
    std::iota(_iconIndices.begin(), _iconIndices.end(), 0);
    Tamsel::Extensions::Shuffle(_iconIndices);
}

void DISWPView::PostShow() {
    // There must be at least one icon. The shuffled order repeats after the last one.
    const size_t shown = _iconIndices.at(_step);
    _step = (_step + 1) % icons.size();
    for (size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(i == shown);
    // The title goes by the icon's own index, not by the step, so icon 2 gets IS_POPUP_TITLE3
    // however the order was shuffled.
    TMP_PopupTitle->SetText(Locale(Format("IS_POPUP_TITLE{0}", shown + 1)));
    TMP_GetRewardCaption->SetText(Format("{0} ${1}", Locale("Get"), _rewardAmount));
    if (const SpritePtr money = Common::Helper::GetMoneySprite(EMoneyType::Rect)) IMG_Icon->SetSprite(money);
}
