/*
 * Builds the consent, tracking and update popups and registers each as a template under the path
 * that its own class or settings name. Notice lays out what they share: a canvas, a frame, a
 * picture and a message. Each Build function then adds the view component and hands it the widgets
 * that it works on. The gallery entries open the same templates, so they rely on RegisterNotices
 * having run.
 */
#include "content/views/notices.h"

#include "app/consent/att_pre_popup.h"
#include "app/notices/notice_texts.h"
#include "app/update/app_update_notify_popup_view.h"
#include "app/update/update_notify_popup_view.h"
#include "content/gallery.h"
#include "content/views/hud/hud_parts.h"
#include "platform/desktop/start_up/consent_form.h"
#include "platform/device.h"
#include "platform/platform.h"

using namespace ui;

namespace {

constexpr float BUTTON_WIDTH = 400, PICTURE_SIZE = 170;

// A short-lived handle for the Build functions; what lasts is the canvas that they return. The
// order of the fields matters: members are initialised as declared, and the popup is built on the
// canvas.
struct Notice {
    Widget<Canvas> canvas;
    Popup popup;
    Widget<TextLabel> message;

    // The frame has no close button, so each notice has to offer its way out through Choice.
    Notice(Ref<Transform> parent, std::string name, std::string_view picture, const Words& title, const Words& text)
        : canvas(ScreenCanvas(parent, std::move(name), AppUpdateNotifyPopupView::SORTING_ORDER)),
          popup(PopupFrame(canvas, "Notice", title, BLUE, {.hasClose = false})) {
        Showpiece(popup.body, picture, PICTURE_SIZE);
        message = Paragraph(popup.body, text);
    }

    // Adds a button at the end of the body, so the order of the calls is the order on the screen.
    Widget<Button> Choice(std::string name, const Words& caption, std::string_view sprite = "Btn_Green") const {
        return TextButton(popup.body, caption, sprite).Width(BUTTON_WIDTH).Named(std::move(name));
    }
};

// The `true` includes inactive objects, so the caption is found even while the popup is hidden.
Ref<TextLabel> CaptionOf(const Ref<Button>& button) { return button->GetComponentInChildren<TextLabel>(true); }

// It comes before the tables are loaded and a language can be chosen.
Ref<GameObject> BuildConsentForm(Ref<Transform> parent) {
    // Asks for three texts: 0 is the title, 1 the message and 2 the button's caption.
    const auto texts = NoticeTexts("consent", Platform::Current().device->Facts().language, 3);
    const Notice notice(parent, "ConsentForm", "Icon/Language", texts.at(0), texts.at(1));
    OnPress(notice.Choice("Accept", texts.at(2)), *notice.canvas.Add<ConsentForm>(), &ConsentForm::Accept);
    // Returned showing, unlike the other notices, which are returned hidden.
    return notice.canvas;
}

// The texts are left empty here, and the view gets a reference to each label so that they can be
// filled in later.
Ref<GameObject> BuildTrackingNotice(Ref<Transform> parent) {
    const Notice notice(parent, "ATTPrePopupView", "Icon/Smile", "", "");
    const auto view = notice.canvas.Add<ATTPrePopupView>();
    view->TXT_Title = notice.popup.title;
    view->TXT_Message1 = notice.message;
    view->TXT_Message2 = Paragraph(notice.popup.body, "", NOTE);
    view->BTN_OK = view->Bind(notice.Choice("BTN_OK", ""));
    view->TXT_OK = CaptionOf(view->BTN_OK);
    return notice.canvas.Hidden();
}

Ref<GameObject> BuildAppUpdateNotice(Ref<Transform> parent) {
    const Notice notice(parent, "AppUpdateNotifyPopupView", "Icon/Up", "", "");
    const auto view = notice.canvas.Add<AppUpdateNotifyPopupView>();
    view->TXT_Title = notice.popup.title;
    view->TXT_Message = notice.message;
    view->BTN_Update = view->Bind(notice.Choice("BTN_Update", ""));
    view->BTN_NotNow = view->Bind(notice.Choice("BTN_NotNow", "", "Btn_Orange"));
    view->BTN_DeviceId = view->Bind(notice.Choice("BTN_DeviceId", "", "Btn_Gray"));
    // The captions are reached through the view's buttons, so these lines must stay below the ones
    // that bind them.
    view->TXT_UpdateCaption = CaptionOf(view->BTN_Update);
    view->TXT_NotNowCaption = CaptionOf(view->BTN_NotNow);
    view->TXT_DeviceId = CaptionOf(view->BTN_DeviceId);
    return notice.canvas.Hidden();
}

// The texts come from keys set here, so this view is given its buttons and no labels.
Ref<GameObject> BuildFeatureUpdateNotice(Ref<Transform> parent) {
    const Notice notice(parent, "UpdateNotifyPopupView", "Icon/Up", Key("UPDATE_NOTICE_TITLE"),
                        Key("UPDATE_NOTICE_MESSAGE"));
    const auto view = notice.canvas.Add<UpdateNotifyPopupView>();
    view->BTN_GoUpdate = view->Bind(notice.Choice("BTN_GoUpdate", Key("UPDATE_NOTICE_GO")));
    view->BTN_Close = view->Bind(notice.Choice("BTN_Close", Key("UPDATE_NOTICE_CLOSE"), "Btn_Orange"));
    return notice.canvas.Hidden();
}

void AddGalleryViews() {
    Gallery::AddView("notices/consent", [](GalleryRun&) { Template(ConsentForm::PATH).Instantiate(); });
    Gallery::AddView("notices/tracking", [](GalleryRun&) { ATTPrePopupManager::ShowPopup({}); });
    // This entry and the next use one template and differ only in the first argument.
    Gallery::AddView("notices/update", [](GalleryRun&) { AppUpdateNotifyManager::ShowPopup(false, {}); });
    Gallery::AddView("notices/forced_update", [](GalleryRun&) { AppUpdateNotifyManager::ShowPopup(true, {}); });
    Gallery::AddView("notices/feature_update", [](GalleryRun&) { UpdateNotifyHelper::ShowPopup({}); });
}

}  // namespace

void RegisterNotices() {
    Resources::AddTemplate(ConsentForm::PATH, BuildConsentForm);
    Resources::AddTemplate(ATTPrePopupManager::VIEW_PREFAB_PATH, BuildTrackingNotice);
    Resources::AddTemplate(AppUpdateNotifyManager::VIEW_PREFAB_PATH, BuildAppUpdateNotice);
    // Reads the path from a default-constructed settings object. The settings registered next are
    // default-constructed too, so both name the same path; settings with another path would no
    // longer lead to this template.
    Resources::AddTemplate(UpdateNotifySettings().viewPrefabPath, BuildFeatureUpdateNotice);
    Resources::Add<UpdateNotifySettings>(UpdateNotifySettings::SettingsPath,
                                         [] { return std::make_shared<UpdateNotifySettings>(); });
    AddGalleryViews();
}
