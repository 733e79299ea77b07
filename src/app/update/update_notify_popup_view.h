/*
 * Turns the two buttons of the feature update popup into a result and closes after either press.
 * Show must come before Hide or a press, because Close uses up the callback that Show stored.
 */
#pragma once

#include "app/update/update_notify_helper.h"
#include "engine/ui/controls/button.h"
#include "ui/kit/views/ui_base.h"

// The game's view for UpdateNotifyHelper.
class UpdateNotifyPopupView : public UIBase, public IUpdateNotifyPopupView {
public:
    using EResult = UpdateNotifyHelper::EResult;

    Ref<Button> BTN_GoUpdate, BTN_Close;
    LINKS(BTN_GoUpdate, BTN_Close)

    void Show(Callback<EResult> onCloseCallback) override {
        _onCloseCallback = std::move(onCloseCallback);
        gameObject->SetActive(true);
    }
    void Hide() override { Close(EResult::NotNow); }
    void OnButtonEvent(Ref<Button> button) override {
        Close(button == BTN_GoUpdate ? EResult::Update : EResult::NotNow);
    }

private:
    void Close(EResult result) {
        gameObject->SetActive(false);
        // Emptied before it runs, so a callback that calls Show again keeps the new one.
        std::exchange(_onCloseCallback, {})(result);
    }

    Callback<EResult> _onCloseCallback;
};
