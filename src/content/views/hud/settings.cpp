/*
 * Builds the settings button on the HUD and the popup it opens. The helpers make a row, draw the
 * two looks of its switch and return both as a Setting; AddSettings collects these in the
 * SettingView together with the language dropdown, the follow links and the buttons below. The
 * view is created before the rows because their buttons are bound through it, and it reaches the
 * manager last, when its fields are filled.
 */
#include "content/views/hud/hud_parts.h"
#include "content/views/social/social_views.h"
#include "ui/hud/popups/setting_view.h"

using namespace ui;

namespace {

constexpr float ROW_HEIGHT = 108;

constexpr float ICON_SIZE = 60;

// The icon sits in a box of its own, named "Icon", which SoundRow looks up by that name to lay a
// second picture over the first. The label grows, so whatever a caller adds next ends up at the
// far end of the row.
Widget<RowLayout> SettingRow(Parent parent, std::string_view icon, std::string_view key) {
    const auto row = CardRow(parent).Height(ROW_HEIGHT);
    Icon(Box(row, "Icon").Size(ICON_SIZE, ICON_SIZE), icon, ICON_SIZE);
    Label(row, Key(key), HEADING.Sized(32).To(Align::Left)).Grow();
    return row;
}

Ref<GameObject> SwitchState(Parent track, std::string_view key, Color color, Align knobSide) {
    constexpr float KNOB_SIZE = 68, FREE_SIDE_INSET = 14;
    // A long word, as the Arabic one, stops short of the knob.
    constexpr float KNOB_SIDE_INSET = KNOB_SIZE + 6;
    const bool isOn = knobSide == Align::Right;
    const auto state = Plate(track, INK, 31).Stretch();
    Plate(state, color, 27).Stretch(4);
    // In the on state the word gets 14 free on the left and 68 + 6 = 74 on the knob's side, which
    // leaves it 68 of the 156 wide track. The off state mirrors this.
    const float left = isOn ? FREE_SIDE_INSET : KNOB_SIDE_INSET, right = isOn ? KNOB_SIDE_INSET : FREE_SIDE_INSET;
    Label(state, Key(key), CAPTION).Stretch({left, 6, right, 8});
    Icon(state, "Knob", KNOB_SIZE).Pin(knobSide, isOn ? 2 : -2);
    return state;
}

SettingView::Setting SwitchRow(SettingView& view, Parent parent, std::string name, std::string_view icon,
                               std::string_view key) {
    const auto row = SettingRow(parent, icon, key).Named(std::move(name));
    const auto track = Box(row, "Switch").Size(156, 62);
    // The braces fix the order of creation, so the off state is laid over the on state. Neither is
    // hidden here.
    return {view.Bind(Tappable(row)), SwitchState(track, "SETTING_ON", GREEN, Align::Right),
            SwitchState(track, "SETTING_OFF", GRAY, Align::Left)};
}

// Its icon is a muted speaker while the sound is off.
SettingView::Setting SoundRow(SettingView& view, Parent parent) {
    SettingView::Setting row = SwitchRow(view, parent, "Sound", "Icon/Sound", "SETTING_SOUND");
    const Ref<Transform> box = row.button->transform->Find("Icon");
    row.onIcon = box->GetChild(0)->gameObject;
    row.offIcon = Icon(box, "Icon/SoundOff", ICON_SIZE)->gameObject;
    return row;
}

}  // namespace

void AddSettings(const HudLayers& hud) {
    const auto open = IconButton(hud.hud, "Icon/Settings", "Btn_Cream", 88).Named("OpenSettings");
    OnPress(open.Pin(Align::TopLeft, 16, -14), *hud.manager, &UIManager::OnClickSettingButton);

    // Over the banner, as every popup is, which would hide the foot of so tall a window.
    const Popup popup = PopupFrame(hud.screens, "Settings", Key("SETTING_TITLE"), BLUE);
    const Ref<SettingView> view = popup.root.Hidden().Add<SettingView>();
    popup.body.Gap(14);
    // The list order is both the order of the entries in settings and that of the rows on screen.
    view->settings = {SoundRow(*view, popup.body),
                      SwitchRow(*view, popup.body, "Haptic", "Icon/Vibration", "SETTING_HAPTIC"),
                      SwitchRow(*view, popup.body, "WebIndexing", "Icon/Language", "SETTING_WEBINDEXING")};

    const auto language = CardRow(popup.body).Height(ROW_HEIGHT + 12);
    Icon(language, "Icon/Language", 60);
    view->language = DropdownBox(language).Named("Language").Grow();

    Label(popup.body, Key("SNS_FWPOPUP_FOLLOWUS"), HEADING.Sized(30));
    const auto pages = Column(popup.body, 8).Named("FollowUs").Fill();
    for (const ESNSType type : FOLLOWED_NETWORKS) view->_followItemViews.push_back(FollowRow(pages, type));

    Paragraph(popup.body, Key("SETTING_ESCAPE_DESC"), NOTE);
    view->escapeButton =
        view->Bind(Ref<Button>(TextButton(popup.body, Key("SETTING_ESCAPE"), "Btn_Orange").Named("Escape").Width(440)));
    view->closeButton = view->Bind(Ref<Button>(popup.close));
    const auto foot = Row(popup.body, 24).Named("Foot");
    view->versionText = Label(foot, "", NOTE);
    view->restoreButton =
        view->Bind(Ref<Button>(TextButton(foot, Key("SETTING_RESTORE"), "Btn_Purple").Named("Restore").Size(360, 64)));
    hud.manager->settingView = view;
}
