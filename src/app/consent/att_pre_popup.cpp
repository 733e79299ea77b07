/*
 * Shows a single notice at a time and tells the caller when it has gone. ShowPopup builds the view
 * on first use and keeps it for later calls; the view fills its labels, activates its object and
 * holds the callback until Hide. Closing runs the other way: the view deactivates itself, then its
 * callback clears the shared visible flag and passes control to the caller.
 */
#include "app/consent/att_pre_popup.h"

#include "app/notices/lasting_view.h"
#include "app/notices/notice_texts.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text_label.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace {

struct TrackingNotice : Object {
    Ref<ATTPrePopupView> view;
    bool isVisible = false;
};

void Say(std::string_view text) { Log::Info(Format("[ATTPrePopupManager] {0}", text)); }

}  // namespace

void ATTPrePopupManager::ShowPopup(Callback<> onHideCallback) {
    Say("ShowPopup called");
    TrackingNotice& notice = PerRun<TrackingNotice>();
    // A request made while the notice is up is not queued: its callback runs at once, and the
    // first caller's stays with the view.
    if (notice.isVisible) {
        Say("Already visible, skipping");
        return onHideCallback();
    }
    if (!notice.view) notice.view = MakeLastingView<ATTPrePopupView>(VIEW_PREFAB_PATH);
    if (!notice.view) {
        Log::Error("[ATTPrePopupManager] Failed to instantiate view");
        Say("CreateView failed");
        return onHideCallback();
    }
    Say("CreateView success, showing view");
    // Has to come before Show, which may fail and run the callback at once. Set afterwards, the
    // flag would stay true with nothing on screen, and later requests would be skipped.
    notice.isVisible = true;
    notice.view->Show({&notice, [onHideCallback] {
                           Say("View hidden callback");
                           Hide();
                           onHideCallback();
                       }});
}

bool ATTPrePopupManager::IsVisiblePopup() { return PerRun<TrackingNotice>().isVisible; }
void ATTPrePopupManager::Hide() { PerRun<TrackingNotice>().isVisible = false; }

void ATTPrePopupView::Show(Callback<> onHideCallback) {
    Log::Info("[ATTPrePopupView] Show called");
    // Stored before RefreshView, so that the Hide on failure still reaches the caller.
    _onHideCallback = std::move(onHideCallback);
    if (!RefreshView()) {
        Log::Info("[ATTPrePopupView] RefreshView failed");
        return Hide();
    }
    gameObject->SetActive(true);
    Log::Info("[ATTPrePopupView] View is now visible");
}

void ATTPrePopupView::Hide() {
    gameObject->SetActive(false);
    // The member is emptied before the call, so a callback that shows the view again can store a
    // new one without losing it.
    std::exchange(_onHideCallback, {})();
}

bool ATTPrePopupView::RefreshView() {
    const SystemLanguage language = Platform::Current().device->Facts().language;
    Log::Info(Format("[ATTPrePopupView] RefreshView called, Language: {0}", language));
    const std::array labels{TXT_Title, TXT_Message1, TXT_Message2, TXT_OK};
    const std::vector<std::string> texts = NoticeTexts("tracking", language, labels.size());
    if (texts.empty()) Log::Error("[ATTPrePopupView] English fallback also failed");
    // Texts go to labels by position, so the order of the array above must be that of the texts.
    for (size_t i = 0; i < texts.size(); ++i) labels[i]->SetText(texts[i]);
    return !texts.empty();
}
