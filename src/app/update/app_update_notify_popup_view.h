#pragma once

#include "app/update/app_update_notify_manager.h"
#include "ui/kit/views/ui_base.h"

class TextLabel;

// The popup of AppUpdateNotifyManager, in its optional or its forced form.
class AppUpdateNotifyPopupView : public UIBase {
public:
    using EResult = AppUpdateNotifyManager::EResult;

    // Above the loader, which stays up behind it.
    static constexpr int SORTING_ORDER = 21'000;

    Ref<Button> BTN_Update, BTN_NotNow, BTN_DeviceId;
    Ref<TextLabel> TXT_Title, TXT_Message, TXT_UpdateCaption, TXT_NotNowCaption, TXT_DeviceId;
    LINKS(BTN_Update, BTN_NotNow, BTN_DeviceId, TXT_Title, TXT_Message, TXT_UpdateCaption, TXT_NotNowCaption,
          TXT_DeviceId)

    void Show(bool mvfOn, Callback<EResult> callback);
    void Hide() { Close(EResult::NotNow); }
    void OnButtonEvent(Ref<Button> button) override;

private:
    void Close(EResult result);

    Callback<EResult> _onHideCallback;
    bool _mvfOn = false;
};
