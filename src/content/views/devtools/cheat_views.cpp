/*
 * Builds the cheat menu, a template for each kind of item in it, and the developer panel that sits
 * on the HUD. The kinds of item share one frame and differ in the control placed in it, and
 * CheatView::TemplateOf gives the path for each. The menu is a popup with two lists in the same
 * place, one for the groups and one for the items of a group. The developer panel is no template:
 * AddDeveloperPanel adds it straight to the HUD it is given, and one of its buttons opens the
 * menu.
 */
#include "devtools/cheats/cheat_views.h"

#include "app/build_setting.h"
#include "content/gallery.h"
#include "content/views/devtools/devtools_views.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/cheats/developer_cheats.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "devtools/overlays/screen_log_printer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "ui/hud/areas/developer_labels.h"

using namespace ui;

namespace {

// Over the game and its popups, under the log console.
constexpr int MENU_ORDER = 19'000;
// The text field, the slider and the dropdown share CONTROL_WIDTH, so that the buttons behind them
// line up from item to item.
constexpr float ITEM_HEIGHT = 96, CONTROL_WIDTH = 230;

struct ItemFrame {
    Ref<CheatItemView> view;
    // Where the kind puts its control.
    Widget<RowLayout> controls;
};

// Makes the part that every kind has: name, info button, an empty row for the control and a hidden
// description. The caller adds the control and fills in the fields that belong to it.
ItemFrame Frame(Parent parent, std::string name) {
    const auto item = Column(parent, 4).Named(std::move(name)).Fill().On("Balloon");
    item.Pad({14, 8, 14, 8});
    const Ref<CheatItemView> view = item.Add<CheatItemView>();
    // The item's padding takes 8 above and 8 below, so a row of 96 - 16 = 80 makes the item 96
    // high while its description is hidden.
    const auto row = Row(item, 10).Height(ITEM_HEIGHT - 16).Fill();
    view->nameText = Label(row, "", BODY.Sized(26).To(Align::Left)).Named("Name").Grow();
    view->infoButton = IconButton(row, "Icon/Question", "Btn_Blue2", 56).Named("Info");
    const auto controls = Row(row, 8).Named("Controls");
    // It is a second row of the item's column, so the item grows when it is shown. The description
    // can be pressed as well, through a button of its own.
    const auto description = Column(item).Named("Description").Fill().Hidden();
    view->descriptionObject = description;
    view->descriptionText = Paragraph(description, "", NOTE);
    view->descriptionButton = Tappable(description);
    return {view, controls};
}

Ref<Button> Run(Parent parent) { return TextButton(parent, "Run", "Btn_Green2").Named("Execute").Size(140, 68); }

// Fills only the fields that the kind needs, so code that uses the view has to go by the type. A
// Label item gets no executeButton, for example, and only a Slider item gets a slider.
Ref<GameObject> BuildItem(Ref<Transform> parent, E_CheatType type) {
    const ItemFrame frame = Frame(parent, CheatView::TemplateOf(type));
    CheatItemView& view = *frame.view;
    switch (type) {
        case E_CheatType::Button: view.executeButton = Run(frame.controls); break;
        case E_CheatType::CheckBox: {
            // The box itself is the execute button, so this kind has no separate one to run it.
            // The check inside is an icon of its own that can be switched without touching the
            // box.
            const auto box = PushButton(frame.controls, "Btn_Cream2").Named("Execute").Size(68, 68);
            view.checkIcon = Icon(box, "Icon/Check", 48).Named("Check");
            view.executeButton = box;
            break;
        }
        case E_CheatType::InputField: {
            const auto field = TextField(frame.controls, "").Width(CONTROL_WIDTH);
            view.input = field;
            view.placeholderText = field->placeholder;
            view.executeButton = Run(frame.controls);
            break;
        }
        case E_CheatType::Slider:
            view.slider = SliderBar(frame.controls, BLUE).Width(CONTROL_WIDTH);
            view.executeButton = Run(frame.controls);
            break;
        case E_CheatType::Label: view.labelText = Label(frame.controls, "", BODY.Sized(26)).Named("Value"); break;
        case E_CheatType::Dropdown:
            view.dropdown = DropdownBox(frame.controls).Width(CONTROL_WIDTH);
            view.executeButton = Run(frame.controls);
            break;
    }
    return frame.view->gameObject;
}

Ref<GameObject> BuildGroupButton(Ref<Transform> parent) {
    const auto item = Column(parent, 4).Named("CheatGroupButton").Fill();
    const Ref<CheatGroupButton> button = item.Add<CheatGroupButton>();
    const auto row = Row(item, 10).Fill();
    const auto group = TextButton(row, "", "Btn_Blue").Named("Group").Height(88).Grow();
    button->groupButton = group;
    // The label inside the button, which is made with an empty caption, so that the group's name
    // can be written on it later.
    button->nameText = group->GetComponentInChildren<TextLabel>();
    button->infoButton = IconButton(row, "Icon/Question", "Btn_Cream2", 64).Named("Info");
    const auto description = Column(item).Named("Description").Fill().Hidden().On("Balloon");
    button->descriptionObject = description;
    button->descriptionText = Paragraph(description, "", NOTE);
    return item;
}

Ref<GameObject> BuildCheatView(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "CheatView", MENU_ORDER);
    const Ref<CheatView> view = canvas.Add<CheatView>();
    const Popup popup = PopupFrame(canvas, "Panel", "", PURPLE, {.width = 680, .hasClose = false, .popsIn = false});
    view->panel = popup.root.Ensure<CanvasGroup>();
    view->headerText = popup.title;
    view->closeButton = CloseButton(popup.window).Pin(Align::TopRight, 16, 16);
    // The up arrow with a quarter turn serves as the back arrow.
    view->backButton =
        IconButton(popup.window, "Icon/Up", "Btn_Cream2", 64).Named("Back").Turned(90).Pin(Align::TopLeft, 24, -90);
    const auto lists = Box(popup.body, "Lists").Height(900).Fill();
    // Both lists are stretched over the same box, so the view has to show one and hide the other.
    view->groupList = ScrollColumn(lists, 12).Named("Groups").Stretch();
    view->itemList = ScrollColumn(lists, 10).Named("Items").Stretch();
    return canvas.Hidden();
}

void AddGalleryViews() {
    Gallery::AddView("devtools/developer_panel", [](GalleryRun& run) {
        // Without a ToggleCheat in the scene the picture is still taken, with the panel closed.
        if (const Ref<ToggleCheat> toggle = FindObjectOfType<ToggleCheat>()) toggle->SetOpen(true);
        run.RunFor(0.3f);
    }).InDeveloperGame();
    // The menu opens on its groups; the second picture shows one group that has every kind of item.
    Gallery::AddView("devtools/cheat_menu", [](GalleryRun& run) {
        DeveloperCheats::ShowCheatMenu();
        run.RunFor(0.3f);
    }).InGame();
    for (const int group : {0, 2, 3}) {
        // The group is captured by value because the loop variable is gone by the time the view
        // runs. It is an index into the menu's list, and at() throws if the list has no such
        // group: 3 needs at least four.
        Gallery::AddView(Format("devtools/cheat_group{0}", group), [group](GalleryRun& run) {
            // The menu has to be shown first, since Menu() and its view are used right after it.
            DeveloperCheats::ShowCheatMenu();
            const CheatMenu& menu = *DeveloperCheats::Menu();
            menu.View()->ShowItemMode(menu.GetGroupInfoList().at(group).GroupName);
            DeveloperCheats::Menu()->ShowGroupCheatItemList(menu.GetGroupInfoList().at(group).GroupName);
            run.RunFor(0.3f);
        }).InGame();
    }
}

}  // namespace

void RegisterCheatViews() {
    Resources::AddTemplate(CheatMenu::VIEW_PATH, BuildCheatView);
    Resources::AddTemplate(CheatView::GROUP_BUTTON_PATH, BuildGroupButton);
    // Goes through the enum's own table, so a new kind gets a template without a change here.
    // BuildItem still needs a case for it, or its items come out as a frame without a control.
    for (const auto& member : EnumTable::Of<E_CheatType>().Members()) {
        const auto type = static_cast<E_CheatType>(member.value);
        Resources::AddTemplate(CheatView::TemplateOf(type),
                               [type](Ref<Transform> parent) { return BuildItem(parent, type); });
    }
    AddGalleryViews();
}

void AddDeveloperPanel(const HudLayers& hud) {
    const auto toggle = IconButton(hud.hud, "Icon/Hammer", "Btn_Purple", 80).Named("ToggleCheat");
    toggle.Pin(Align::BottomLeft, 16, HudLayers::BANNER_HEIGHT + 16);
    const Ref<ToggleCheat> switcher = toggle.Add<ToggleCheat>();
    switcher->_btnSelf = toggle;
    // Over a tutorial's dim, so that a tutorial cannot keep the panel open or out of reach.
    switcher->openOrder = HudOrder::TUTORIAL + 1;
    toggle.Add<Canvas>();

    const auto panel = Column(hud.hud, 8).Named("DeveloperPanel").On("Balloon").Hidden();
    // The toggle starts 16 above the banner's space and is 80 high, so it ends at 96. The panel
    // starts at 110, which leaves a gap of 14 between them.
    panel.Pad({12, 12, 12, 12}).Pin(Align::BottomLeft, 16, HudLayers::BANNER_HEIGHT + 110);
    const Ref<Canvas> panelLayer = panel.Add<Canvas>();
    // Without this the panel would be sorted with the canvas it lies in, and its sortingOrder
    // would have no effect. It gets the toggle's openOrder, so that the two are raised to the same
    // height.
    panelLayer->overrideSorting = true;
    panelLayer->sortingOrder = switcher->openOrder;
    switcher->_cheatGo = panel;
    DeveloperLabels& labels = hud.manager->Area<DeveloperLabels>();
    // Gives back the caption's label, not the button, because the callers that use the result need
    // a text to rewrite. The press is registered with the HUD manager as its owner.
    const auto button = [&](std::string name, std::string_view caption, void (*action)()) {
        const auto pressed = TextButton(panel, std::string(caption), "Btn_Blue2").Named(std::move(name)).Size(250, 64);
        pressed->onClick.Add(hud.manager.Get(), action);
        return pressed->GetComponentInChildren<TextLabel>();
    };
    button("Money", "Money", DeveloperCheats::PlayMoneyCheat);
    button("Jewel", "Jewel +100", DeveloperCheats::JewelCheat);
    button("Token", "Token +100", DeveloperCheats::TokenCheat);
    button("NextUnlock", "Next unlock", DeveloperCheats::CreateFlowObjectForCheat);
    // From here on, five buttons hand their labels to DeveloperLabels. The captions given here are
    // only the first texts they show.
    labels.cheatKeyDayText = button("Day", "Day 0", DeveloperCheats::SetCheatDay);
    labels.cheatNoAdsText = button("NoAds", "No Ads - On", DeveloperCheats::NoAdCheat);
    labels.cheatNoRVText = button("NoRV", "No RV - On", DeveloperCheats::NoRewardAdCheat);
    labels.cheatKeyInterstitialText = button("Interstitial", "Interstitial", DeveloperCheats::InterstitialCheat);
    labels.cheatKeyBrightDataDayText = button("BrightData", "Bright Data", DeveloperCheats::SetCheatBrightDataDate);
    button("DebugTools", "Debug Tools", DeveloperCheats::ShowCheatMenu);
    hud.manager->gameObject->AddComponent<FPSDisplayOnGUI>();
    // The result is dropped: the call is made so that the printer exists from now on.
    ScreenLogPrinter::Instance();
    // The console listens from the start, behind its floating button.
    RuntimeDebugLogger::StartConsole();
}

void RegisterDevtoolsViews() {
    RegisterLogConsole();
    RegisterCheatViews();
    RegisterAdTestViews();
    RegisterScrollSampleViews();
}
