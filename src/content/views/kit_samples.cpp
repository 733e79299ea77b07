/*
 * Builds sample screens from the interface kit's widgets, filled with fixed texts and numbers, and
 * registers them as gallery entries. A sample function only fills the screen that it is given.
 * Show creates the holder and the canvas, runs the function and returns the holder, so that an
 * entry can go on to work with the result, as the dropdown scene does.
 */
#include "content/views/kit_samples.h"

#include "content/gallery.h"
#include "content/kit/ui.h"
#include "content/models/showroom.h"

using namespace ui;

namespace {

void RewardSample(Parent screen) {
    const Popup popup = PopupFrame(screen, "Reward", "Welcome back!", BLUE);
    Paragraph(popup.body, "Your crew kept the grill hot while you were away.");
    const auto stage = Box(popup.body).On("Well").Height(250).Fill();
    // Clips the rays, which are drawn at 520 in a well only 250 high.
    stage.Add<RectMask>();
    Rays(stage, 520, WHITE);
    Amount(stage, "Money_Stacks", "12,450", 72);
    // The fill agrees with the caption: 1h 24m of 2h is 84 of 120 minutes, or 0.7.
    const auto gauge = Gauge(popup.body, YELLOW, 0.7f).Height(48).Fill();
    Label(gauge, "1h 24m / 2h", CAPTION).Stretch();
    const auto buttons = Row(popup.body, 20).Fill();
    TextButton(buttons, Key("Claim")).Grow();
    const auto doubled = PriceButton(buttons, "Ad", "Double", "Btn_Blue").root.Height(100).Grow();
    Tag(doubled, "x2").At(Align::TopRight, -26, -2).Turned(-8);
}

// Returns the row so that the caller can add the control to it. The label grows, which pushes that
// control to the far end.
Widget<RowLayout> Setting(Parent list, const Words& name) {
    const auto row = CardRow(list).Height(108);
    Label(row, name, HEADING.Sized(32).To(Align::Left)).Grow();
    return row;
}

void SettingsSample(Parent screen) {
    const Popup popup = PopupFrame(screen, "Settings", Key("SETTING_TITLE"));
    popup.body.Gap(12);
    Switch(Setting(popup.body, Key("SETTING_SOUND")), true);
    Switch(Setting(popup.body, Key("SETTING_HAPTIC")));
    Checkbox(Setting(popup.body, "Hints"), true);
    SliderBar(Setting(popup.body, "Music"), BLUE, 0.6f).Width(300);
    const Widget<Dropdown> language = DropdownBox(Setting(popup.body, "Language"));
    // The names span Latin, Korean, Japanese, Cyrillic and Thai script, so a font that lacks one
    // of them shows up here.
    language->SetOptions({"English", "한국어", "日本語", "Deutsch", "Français", "Português", "Русский", "ไทย"});
    TextField(popup.body, "Name your restaurant").Fill();
    Divider(popup.body);
    TextButton(popup.body, Key("SETTING_RESTORE"), "Btn_Purple").Width(400);
    Label(popup.body, "Version 1.1.0", NOTE);
}

void ListSample(Parent screen) {
    const Popup popup = PopupFrame(screen, "Upgrades", Key("Upgrade"), GREEN, {.width = 660});
    const auto list = ScrollColumn(popup.body).On("Well").Height(600).Fill().Pad(14);
    const std::array<const char*, 3> entries[] = {
        {"Move_Speed", "Btn_Green2", "MoneyUI"},    {"Capacity", "Btn_Yellow2", "JewelUI"},
        {"PriceUp", "Btn_Gray2", "MoneyUIDisable"}, {"Employ", "Btn_Blue2", "Ad"},
        {"Income", "Btn_Pink2", "Token"},           {"Boost", "Btn_Green2", "MoneyUI"}};
    // Rises by 0.2 a card, so the six gauges run from empty to about full, while each ring is
    // given 0.1 more than its gauge.
    float progress = 0;
    for (const auto& [name, button, icon] : entries) {
        const auto card = CardRow(list);
        Label(RingGauge(card, 88, ORANGE, progress + 0.1f).root, "3", NUMBER.Sized(34));
        const auto middle = Column(card, 6).Aligned(Align::Left).Grow();
        Label(middle, Key(name), HEADING.Sized(32));
        Gauge(middle, GREEN, progress).Height(30).Fill();
        PriceButton(card, icon, "1.5K", button).root.Width(190);
        progress += 0.2f;
    }
}

void PartsSample(Parent screen) {
    const auto page = Column(SafePanel(screen), 28);
    const auto top = Row(page, 36);
    CounterPill(top, "MoneyUI", "12.5K");
    Badge(IconButton(top, "Icon/Shop"));
    const auto speech = Balloon(Box(top).Size(150, 40));
    Icon(speech, "Zerazo", 48);
    Label(speech, "3", HEADING);
    Tag(top, "NEW", PURPLE);

    const auto grid = Grid(page, 4, {160, 88});
    // The colour is a std::string so that + can join the parts; two literals can't be added. Eight
    // colours in four shapes make 32 buttons, and with four to a row each row shows one colour,
    // such as "Btn_Green", "Btn_Green2", "Btn_Green3" and "Btn_Green_noOutline".
    for (const std::string color : {"Green", "Gray", "Yellow", "Blue", "Pink", "Red", "Orange", "Teal"})
        for (const char* shape : {"", "2", "3", "_noOutline"}) TextButton(grid, color, "Btn_" + color + shape);
    const auto gauges = Row(page, 24);
    BarGauge(gauges, PINK, 0.45f);
    RingGauge(gauges, 96, GREEN, 0.7f);
    CloseButton(gauges);
}

// The holder is inactive while it is filled, so components are enabled only when the whole sample
// is in place. Built under an active holder, they could start before their later siblings and
// children exist.
Ref<GameObject> Show(void (*build)(Parent)) {
    const Ref<GameObject> holder = GameObject::Create("Sample");
    holder->SetActive(false);
    build(ScreenCanvas(holder, "Screen"));
    holder->SetActive(true);
    return holder;
}

}  // namespace

void RegisterKitSamples() {
    Gallery::AddView("kit/reward", [](GalleryRun&) { Show(RewardSample); });
    Gallery::AddView("kit/settings", [](GalleryRun&) { Show(SettingsSample); });
    Gallery::AddView("kit/list", [](GalleryRun&) { Show(ListSample); });
    Gallery::AddScene("look/popup", [](GalleryRun&) {
        BuildShowroom();
        Show(RewardSample);
    }).After(0.62f);
    Gallery::AddScene("kit/parts", [](GalleryRun&) { Show(PartsSample); }).After(0.1f);
    Gallery::AddScene("kit/dropdown", [](GalleryRun& run) {
        const Ref<GameObject> sample = Show(SettingsSample);
        run.RunFor(0.5f);
        // Found by type, which works because the settings sample has a single Dropdown. A second
        // one placed above it could be opened instead.
        sample->GetComponentInChildren<Dropdown>()->Show();
    }).After(0.1f);
}
