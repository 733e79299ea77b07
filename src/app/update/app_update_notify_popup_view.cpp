/*
 * Fills the update popup with texts for the chosen form and turns button presses into results.
 * Show stores the form and the callback that Close later uses.
 */
#include "app/update/app_update_notify_popup_view.h"

#include "app/app.h"
#include "app/build_setting.h"
#include "app/notices/notice_texts.h"
#include "engine/input/clipboard.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/kit/overlays/simple_toast_message.h"

void AppUpdateNotifyPopupView::Show(bool mvfOn, Callback<EResult> callback) {
    const std::array labels{TXT_Title, TXT_Message, TXT_UpdateCaption, TXT_NotNowCaption};
    // The texts are matched to the labels by position, so the order of the array above matters.
    const auto texts = NoticeTexts(mvfOn ? "forced_update" : "update", App::Language(), labels.size());
    // Returns before anything is changed, so a failure leaves the popup as it was.
    if (texts.empty()) return callback(EResult::FailedToShow);

    _mvfOn = mvfOn;
    _onHideCallback = std::move(callback);
    for (size_t i = 0; i < texts.size(); ++i) labels[i]->SetText(texts[i]);
    BTN_NotNow->gameObject->SetActive(!mvfOn);
    BTN_DeviceId->gameObject->SetActive(BuildSetting::IS_DEV);
    if (BuildSetting::IS_DEV) TXT_DeviceId->SetText(Platform::Current().device->Facts().uniqueId);
    gameObject->SetActive(true);
}

void AppUpdateNotifyPopupView::OnButtonEvent(Ref<Button> button) {
    // Any button other than the device id and the update button counts as NotNow.
    if (button != BTN_DeviceId) return Close(button == BTN_Update ? EResult::Update : EResult::NotNow);
    Clipboard::SetText(TXT_DeviceId->Text());
    SimpleToastMessage::Show("Copied to clipboard", {}, SORTING_ORDER + 1);
}

void AppUpdateNotifyPopupView::Close(EResult result) {
    // The forced form stays open, even for Hide, and keeps its callback for the next press.
    if (_mvfOn) return _onHideCallback(result);
    gameObject->SetActive(false);
    std::exchange(_onHideCallback, {})(result);
}
