/*
 * Builds the log console's widget tree in code and registers it as two templates, one for a single
 * log row and one for the whole console. BuildLogConsole creates the canvas, adds the view,
 * controller and toast to it, then hands a Console bundle to BuildHeader, BuildSearch and
 * BuildBody, which write the widgets they make into the view, layout and appearance components.
 * Those three references have to be set before the section builders run, as the builders use them
 * without a check. The gallery entries at the end open the console through RuntimeDebugLogger,
 * feed it sample messages and change its toggles the way a user would.
 */
#include "content/gallery.h"
#include "content/kit/ui.h"
#include "content/views/devtools/devtools_views.h"
#include "devtools/log_console/log_console_layout.h"
#include "devtools/log_console/log_view.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "devtools/log_console/runtime_debug_logger_font_factory.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "ui/kit/locale/font_change_listener.h"

using namespace ui;

namespace {

// Over the game, its popups and the cheat menu.
constexpr int CONSOLE_ORDER = 32'000;
// Its own backgrounds are opaque, so that at full opacity no word of the game or the HUD shows through; the opacity
// slider alone lets the game be seen.
constexpr Color PANEL{0.05f, 0.05f, 0.05f, 1}, LIST{0.08f, 0.08f, 0.08f, 1}, DETAIL{0.1f, 0.1f, 0.1f, 1},
    CLEAR_TOUCH{1, 1, 1, 0.01f}, TRACK{0.12f, 0.12f, 0.12f, 0.95f};
// The smallest size a label may shrink to, as a share of its nominal size: a label of 20 goes down
// to 12, one of 18 to 10.8.
constexpr float SMALLEST_TEXT_SHARE = 0.6f;
// Distances from the panel's top edge. The header runs from 24 to 152, where the search bar
// starts, and the search bar ends at 152 + 56 = 208, the top inset that BuildBody writes out for
// the body. The first 24 belong to the resize grip, so a change to one of these moves its
// neighbours too.
constexpr float HEADER_TOP = 24, HEADER_HEIGHT = 128, SEARCH_TOP = 152, SEARCH_HEIGHT = 56;

TextStyle Ink(float size, Align side = Align::Center, Color color = WHITE) { return {size, color, false, side}; }

// Along the parent's top edge across its width, `top` below it.
template <class T>
Widget<T> TopStretched(Widget<T> widget, float top, float height, float left = 0, float right = 0) {
    // Both anchors lie on the parent's top edge and y grows upwards, so distances below the edge
    // turn negative. With top 400 and height 32 the vertical offsets are -432 and -400. `left` and
    // `right` are given as positive insets, and `right` is negated here for the same reason.
    widget.rect->SetAnchors({0, 1}, {1, 1});
    widget.rect->SetPivot({0.5f, 1});
    widget.rect->SetOffsets({left, -top - height}, {-right, -top});
    return widget;
}

// A plain colour; `touch` makes it stop touches.
Widget<Image> Fill(Parent parent, std::string name, Color color, bool touch = false) {
    const Widget<Image> image = Picture(parent, "").Named(std::move(name)).Tinted(color);
    // Off by default, so that decoration such as a checkmark or a divider doesn't take the touch
    // meant for the control it lies on.
    image->raycastTarget = touch;
    return image;
}

// Fill's counterpart made from a Plate, with the same rule for touches. The opacity slider and the
// scroll bars are put together from it.
Widget<Image> Rounded(Parent parent, std::string name, Color color, bool touch = false) {
    const Widget<Image> image = Plate(parent, color, 8).Named(std::move(name));
    image->raycastTarget = touch;
    return image;
}

// Sized by its place, not by its text; a text too long for it shrinks.
Widget<TextLabel> Text(Parent parent, std::string name, std::string text, float size, Align side = Align::Center,
                       Color color = WHITE) {
    const Widget<TextLabel> label = Make<TextLabel>(parent, std::move(name)).Tinted(color);
    // Together with the wrapping turned off below, this makes a long caption smaller instead of
    // breaking it into a second line.
    label->SetAutoSize(size * SMALLEST_TEXT_SHARE, size);
    label->SetAlignment(side);
    label->SetWrap(false);
    // Log text may hold angle brackets of its own. With rich text off they are shown as written
    // and not read as formatting tags.
    label->SetRichText(false);
    label->SetText(std::move(text));
    label->SetFont(RuntimeDebugLoggerFontFactory::GetOrCreate());
    return label;
}

// The box starts 8 from the left and is 28 wide, so it ends at 36, and the caption begins at 40. A
// wider box needs a larger left inset for the caption. Only the width varies between callers,
// since a long caption needs more room than the default 110.
Ref<Toggle> FilterToggle(Parent parent, std::string name, std::string caption, bool on, float width = 110) {
    const Widget<Toggle> toggle = Make<Toggle>(parent, std::move(name)).Size(width, 48);
    toggle.Add<TouchArea>();
    const auto box = Fill(toggle, "Background", {0.25f, 0.25f, 0.25f, 1}, true).Size(28, 28).Pin(Align::Left, 8);
    toggle->targetGraphic = box;
    toggle->shownWhenOn = Fill(box, "Checkmark", {0.3f, 0.85f, 0.45f, 1}).Stretch(4);
    Text(toggle, "Label", std::move(caption), 18, Align::Left).Stretch({40, 0, 0, 0});
    // Sets the starting state without raising the change event, so building the console doesn't
    // set off any filtering.
    toggle->SetIsOnWithoutNotify(on);
    return toggle;
}

// The face is a stretched child that takes the touches and also serves as the button's target
// graphic. The label is added after it and so lies in front.
Widget<Button> HeaderButton(Parent parent, std::string name, std::string caption,
                            Color color = {0.55f, 0.18f, 0.18f, 1}) {
    const Widget<Button> button = Make<Button>(parent, std::move(name)).Size(96, 48);
    button->targetGraphic = Fill(button, "Face", color, true).Stretch();
    Text(button, "Label", std::move(caption), 20).Stretch();
    return button;
}

// A small square button on the right edge of its parent.
Widget<Button> EdgeButton(Parent parent, std::string name, Vec2 size, Color color) {
    const Widget<Button> button = Make<Button>(parent, std::move(name)).Size(size.x, size.y).Pin(Align::Right, -6);
    button->targetGraphic = Fill(button, "Face", color, true).Stretch();
    Text(button, "Label", "X", 18).Stretch();
    return button;
}

Ref<Slider> OpacitySlider(Parent parent) {
    const Widget<Slider> slider = Make<Slider>(parent, "OpacitySlider").Size(180, 28);
    Rounded(slider, "Track", TRACK, true).Stretch();
    slider->wholeNumbers = true;
    // Whole percent from 10 to 100. The floor of 10 keeps the slider from fading the console to
    // nothing, where the slider itself could no longer be found.
    slider->SetRange(10, 100);
    const auto fillArea = Box(slider, "Fill Area").Stretch({6, 8});
    const auto fill = Rounded(fillArea, "Fill", {0.3f, 0.55f, 0.85f, 1}).Stretch();
    slider->fillRect = fill;
    // The 8 on each side is half the handle's width of 16. On a slider 180 wide the handle's
    // centre travels from 8 to 172, so at both ends the handle stays inside the track.
    const auto handleArea = Box(slider, "Handle Slide Area").Stretch({8, 0});
    const auto handle = Fill(handleArea, "Handle", {0.9f, 0.9f, 0.9f, 1}, true).Size(16, 28);
    slider->handleRect = handle;
    slider->targetGraphic = handle;
    // Has to agree with the "100%" that BuildHeader writes into the value label, because no change
    // event is raised here to update it.
    slider->SetValueWithoutNotify(100);
    return slider;
}

// Along the right edge of a scroll view, always shown, with a step arrow at each end.
Ref<Image> VerticalScrollbar(Parent owner, const Ref<ScrollRect>& scroll, Ref<Image>& handleImage) {
    // Returns the track and passes the handle out through `handleImage`, because BuildBody needs
    // both images for the list of backgrounds. The caller also gives the scroll view that the bar
    // and its arrows act on.
    const auto bar = Make<LogScrollbar>(owner, "Scrollbar Vertical");

    bar.rect->SetAnchors({1, 0}, {1, 1});
    bar.rect->SetPivot({1, 0.5f});
    bar.rect->SetOffsets({-LogConsoleLayout::SCROLLBAR_WIDTH, 0}, {0, 0});
    const auto track = Rounded(bar, "Track", TRACK, true).Stretch();
    // Leaves 24 free at the top and bottom, exactly the height of an arrow button, so the handle
    // can't slide over the arrows.
    const auto area = Box(bar, "Sliding Area").Stretch({2, 24});
    const auto handle = Rounded(area, "Handle", {0.48f, 0.48f, 0.48f, 1}, true);
    handleImage = handle;
    bar->scroll = scroll;
    bar->handle = handle;
    bar->slidingArea = area;
    // The last two values of each entry are the end of the bar and the step direction: the upper
    // arrow steps by 1, the lower by -1. Only the first entry names std::tuple, and the second
    // takes its type from it.
    for (const auto& [name, caption, top, step] :
         {std::tuple{"ArrowUp", "▲", true, 1}, {"ArrowDown", "▼", false, -1}}) {
        const Widget<Button> arrow = Make<Button>(bar, name);

        arrow.rect->SetAnchors({0, top ? 1.f : 0.f}, {1, top ? 1.f : 0.f});
        arrow.rect->SetPivot({0.5f, top ? 1.f : 0.f});
        // The offsets go inwards from whichever edge the arrow is anchored to: -24 to 0 under the
        // top edge, 0 to 24 above the bottom one.
        arrow.rect->SetOffsets({1, top ? -24.f : 0.f}, {-1, top ? 0.f : 24.f});
        arrow->targetGraphic = Rounded(arrow, "Face", {0.22f, 0.22f, 0.22f, 1}, true).Stretch();
        Text(arrow, "Label", caption, 12, Align::Center, {0.9f, 0.9f, 0.9f, 1}).Stretch();
        const Ref<LogScrollArrowButton> stepper = arrow.Add<LogScrollArrowButton>();
        stepper->scroll = scroll;
        stepper->button = arrow;
        stepper->stepDirection = step;
    }
    return track;
}

// A vertical list: its viewport keeps room for the scroll bar and takes drags on its empty parts.
struct ListParts {
    Widget<ScrollRect> scroll;
    Widget<Image> background, viewport, track, handle;
};

// Leaves the scroll view without content. The caller has to make it inside `viewport` and assign
// it to `scroll->content`, as BuildBody does for both of its lists. The background covers the full
// width, while the viewport stops short of the scroll bar.
ListParts ScrollList(Parent parent, std::string name, Color color) {
    ListParts parts;
    const Widget<ScrollRect> scroll = Make<ScrollRect>(parent, std::move(name)).Stretch();
    parts.background = Fill(scroll, "Background", color, true).Stretch();
    scroll->movementType = ScrollMovement::Clamped;
    const auto viewport =
        Fill(scroll, "Viewport", CLEAR_TOUCH, true).Stretch({0, 0, LogConsoleLayout::SCROLLBAR_WIDTH, 0});
    viewport.Add<RectMask>();
    scroll->viewport = viewport;
    parts.scroll = scroll;
    parts.viewport = viewport;
    return parts;
}

// Builds one row of the list. Across its width come the type dot in the first 5%, the message, and
// the count badge at the right. LogItemUI receives every part that changes with the entry, while
// the row's own children stay fixed.
Ref<GameObject> BuildLogItem(Ref<Transform> parent) {
    const auto row = TopStretched(Box(parent, "LogItemPrefab"), 0, LogView::ITEM_HEIGHT);
    const Ref<LogItemUI> item = row.Add<LogItemUI>();
    item->background = Fill(row, "Background", LogItemUI::ODD_ROW, true).Stretch();
    const auto indicator = Box(row, "TypeIndicator");

    // The 0.05 here is repeated in the message's left anchor further down. In a row 1000 wide the
    // dot's area ends at about 50 and the message starts at 58. Both have to change together, or
    // the text runs over the dot.
    indicator.rect->SetAnchors({0, 0}, {0.05f, 1});
    indicator.rect->SetOffsets({2, 6}, {-1, -6});
    item->typeDot = Plate(indicator, LogItemUI::WARNING, 12).Named("TypeIndicatorDot").Size(24, 24).At(Align::Center);
    item->accent = Fill(row, "SelectionAccent", {0.22f, 0.78f, 0.38f, 1}).Hidden();
    item->accent->gameObject->SetActive(false);
    RectOf(item->accent)->SetAnchors({0, 0}, {0, 1});
    RectOf(item->accent)->SetPivot({0, 0.5f});
    RectOf(item->accent)->SetOffsets({0, 0}, {2, 0});
    item->button = row.Add<Button>();
    // The background stretches over the whole row and takes touches, so a tap anywhere on the row
    // counts for the button, not just one on the text.
    item->button->targetGraphic = item->background;
    const Widget<TextLabel> message = Text(row, "MessageText", "", 20, Align::Left);

    message.rect->SetAnchors({0.05f, 0}, {1, 1});
    // The right inset of 56 makes room for the badge, which is 36 wide and sits 12 from the edge,
    // with 8 left between them. The room is kept even while the badge is hidden, so the text
    // doesn't shift when it appears.
    message.rect->SetOffsets({8, 4}, {-56, -4});
    message->SetWrap(false);
    // Shrinking stops at 12, so a message that is still too long ends in an ellipsis and not under
    // the badge.
    message->SetEllipsis(true);
    item->messageText = message;
    const auto badge =
        Plate(row, {0, 0, 0, 0.85f}, 18).Named("CountBadgeBackground").Size(36, 36).Pin(Align::Right, -12);
    item->countBadge = badge;
    item->countText = Text(badge, "CountBadgeText", "1", 16).Stretch();
    badge.Hidden();
    return row.Hidden();
}

// Carries the three components that the section builders fill. The view exists as soon as the
// canvas does; the layout and the appearance sit on the panel and can be added only once that is
// made.
struct Console {
    Ref<LogView> view;
    Ref<LogConsoleLayout> layout;
    Ref<LogConsoleAppearance> appearance;
};

// The title takes the left fifth of the header at full height. The filter row takes the upper half
// of the rest and the options row the lower half, so each row is 64 high. The filter row's padding
// of 8 above and below leaves 48, the height of its toggles and buttons.
void BuildHeader(Parent panel, Console& console) {
    LogView& view = *console.view;
    const auto header = TopStretched(Box(panel, "Header"), HEADER_TOP, HEADER_HEIGHT);
    console.layout->header = header;
    const auto title = Text(header, "TitleText", "Debug Console", 24, Align::Left);

    title.rect->SetAnchors({0, 0}, {0.2f, 1});
    title.rect->SetOffsets({12, 8}, {-4, -8});
    // Four toggles of 110, two buttons of 96 and five gaps of 8 come to 672, or 684 with the right
    // padding. As the row gets four fifths of the header, it fits without squeezing from a header
    // width of 855 upwards. Count again before adding a control.
    const auto controls = Row(header, 8).Named("HeaderControls").Pad({0, 8, 12, 8}).Aligned(Align::Left);

    controls.rect->SetAnchors({0.2f, 0.5f}, {1, 1});
    controls.rect->SetOffsets({0, 0}, {0, 0});
    view.verboseToggle = FilterToggle(controls, "VerboseToggle", "Log", true);
    view.warningToggle = FilterToggle(controls, "WarningToggle", "Warn", true);
    view.errorToggle = FilterToggle(controls, "ErrorToggle", "Error", true);
    view.collapseToggle = FilterToggle(controls, "CollapseToggle", "Collapse", false);
    view.clearButton = HeaderButton(controls, "ClearButton", "Clear");
    view.closeButton = HeaderButton(controls, "CloseButton", "X", {0.35f, 0.12f, 0.12f, 1});

    const auto options = Row(header, 8).Named("HeaderOptions").Pad({0, 6, 12, 6}).Aligned(Align::Left);

    options.rect->SetAnchors({0.2f, 0}, {1, 0.5f});
    options.rect->SetOffsets({0, 0}, {0, 0});
    Text(options, "OpacityLabel", "Opacity", 18, Align::Left).Size(88, 32);
    console.appearance->opacitySlider = OpacitySlider(options);
    console.appearance->opacityValue = Text(options, "OpacityValue", "100%", 18, Align::Left).Size(72, 32);
    console.appearance->passThroughToggle = FilterToggle(options, "ThroughToggle", "Raycast Pass Through", false, 250);

    TopStretched(Fill(panel, "HeaderDivider", {1, 1, 1, 0.15f}), SEARCH_TOP, 1, 12, 12);
}

void BuildSearch(Parent panel, Console& console) {
    LogView& view = *console.view;
    const auto bar = TopStretched(Box(panel, "SearchBar"), SEARCH_TOP, SEARCH_HEIGHT, 12, 12);
    console.layout->searchBar = bar;
    const Widget<InputField> field = Make<InputField>(bar, "SearchInputField").Stretch();
    const auto border = Fill(field, "Border", LogSearchInputFocus::NORMAL, true).Stretch();
    field->targetGraphic = border;
    // The 46 on the right is the clear button's width of 40 plus its distance of 6 from the edge,
    // so typed text is clipped before it reaches the button. The placeholder and the text both
    // fill this area and therefore start at the same spot.
    const auto area = Make<RectMask>(field, "Text Area").Stretch({12, 6, 46, 6});
    field->placeholder = Text(area, "Placeholder", "Search logs...", 20, Align::Left, {1, 1, 1, 0.35f}).Stretch();
    const Widget<TextLabel> text = Text(area, "Text", "", 20, Align::Left).Stretch();
    field->textLabel = text;
    field->caret = Fill(text, "Caret", WHITE).Size(2, 28).Pin(Align::Left);
    const Ref<LogSearchInputFocus> focus = field.Add<LogSearchInputFocus>();
    focus->input = field;
    focus->border = border;
    view.searchInput = field;
    // Starts hidden to match the field, which is empty at first.
    view.searchClearButton = EdgeButton(field, "SearchClearButton", {40, 40}, {0.28f, 0.28f, 0.28f, 1}).Hidden();
}

// Sets the starting places of the list, the splitter and the detail panel, all measured from the
// top of the body, and gives each to the layout component. It appends its images to `backgrounds`,
// which BuildLogConsole passes on to the appearance component.
void BuildBody(Parent panel, Console& console, std::vector<Ref<Image>>& backgrounds) {
    LogView& view = *console.view;
    LogConsoleLayout& layout = *console.layout;
    const auto body = Box(panel, "BodyArea").Stretch({12, 208, 12, 12});
    layout.bodyArea = body;

    const ListParts list = ScrollList(body, "LogScrollView", LIST);
    // Replaces the stretch that ScrollList gave the list, so that the detail panel has room below
    // it.
    TopStretched(list.scroll, 0, 400);
    // The content starts with no height and, unlike the detail text below, has no size fitter.
    // Whatever fills the list has to set the height, or there is nothing to scroll.
    const auto content = TopStretched(Box(list.viewport, "Content"), 0, 0);
    list.scroll->content = content;
    view.listScroll = list.scroll;
    view.listContent = content;
    layout.logScrollView = list.scroll.rect;
    layout.logScrollRect = list.scroll;
    Ref<Image> listHandle;
    const Ref<Image> listTrack = VerticalScrollbar(list.scroll, list.scroll, listHandle);

    const auto detailPanel = TopStretched(Fill(body, "DetailPanel", DETAIL, true), 420, 180);
    // Clips the detail to the panel, so that text doesn't spill out when the panel is made lower.
    detailPanel.Add<RectMask>();
    view.detailPanel = detailPanel->gameObject;
    layout.detailPanel = detailPanel;
    // Nearly transparent, because the panel behind it already supplies the colour.
    const ListParts detail = ScrollList(detailPanel, "DetailScrollView", CLEAR_TOUCH);
    const auto detailContent = Column(detail.viewport, 0).Named("Content").Pad({12, 12, 12, 12});

    detailContent.rect->SetAnchors({0, 1}, {1, 1});
    detailContent.rect->SetPivot({0.5f, 1});
    detailContent.rect->SetSizeDelta({0, 0});
    // The height follows the text, which is what gives the detail its scrolling range. The width
    // comes from the anchors, which span the viewport.
    detailContent.Add<ContentSizeFitter>()->fitHeight = true;
    detail.scroll->content = detailContent;
    const Widget<TextLabel> text = Paragraph(detailContent, "", Ink(20, Align::TopLeft)).Named("DetailText");
    // Paragraph attaches a listener that can change the font. It is turned off before the
    // console's own font is set, so that the listener doesn't replace that font later.
    text->GetComponent<FontChangeListener>()->canChangeFont = false;
    text->SetFont(RuntimeDebugLoggerFontFactory::GetOrCreate());
    text->SetRichText(false);
    view.detailText = text;
    view.detailScroll = detail.scroll;
    view.copyGesture = detail.viewport.Add<LogDetailCopyGesture>();
    Ref<Image> detailHandle;
    const Ref<Image> detailTrack = VerticalScrollbar(detail.scroll, detail.scroll, detailHandle);

    // Made after the detail panel, so it stays in front where the two meet: the splitter covers
    // 400 to 432 and the panel begins at 420.
    const auto splitter = TopStretched(Fill(body, "SplitterHandle", {0.35f, 0.35f, 0.35f, 1}, true), 400, 32);
    splitter.Add<LogDragHandle>();
    // Keeps the grip mark clear of the close button, which takes up 44 + 6 = 50 at the right.
    Text(splitter, "GripLabel", "...", 16, Align::Center, {0.85f, 0.85f, 0.85f, 1}).Stretch({0, 0, 52, 0});
    view.detailCloseButton = EdgeButton(splitter, "DetailCloseButton", {44, 28}, {0.22f, 0.22f, 0.22f, 1});
    layout.splitterHandle = splitter;
    // Runs after both scroll bars are built, since their handles are filled in by those calls. A
    // new background that the appearance component has to know of must be added to this list.
    backgrounds.insert(backgrounds.end(), {list.background, list.viewport, detailPanel, detail.viewport, listTrack,
                                           listHandle, detailTrack, detailHandle, splitter});
}

Ref<GameObject> BuildLogConsole(Ref<Transform> parent) {
    const Widget<Canvas> canvas = Make<Canvas>(parent, "RuntimeDebugLogger").Stretch();
    canvas->sortingOrder = CONSOLE_ORDER;
    // Makes the sorting order above count even when the canvas is placed under another one.
    canvas->overrideSorting = true;
    const Ref<CanvasScaler> scaler = canvas.Add<CanvasScaler>();
    scaler->referenceResolution = RuntimeDebugLogger::CANVAS_REFERENCE;
    scaler->match = ScreenMatch::WidthOrHeight;
    scaler->matchWidthOrHeight = 0.5f;
    Console console;
    console.view = canvas.Add<LogView>();
    const Ref<LogController> controller = canvas.Add<LogController>();
    // The view's widgets are assigned further down, so at this point the controller is bound to a
    // view whose fields are still empty.
    controller->BindView(console.view);
    const Ref<LogToastNotifier> toast = canvas.Add<LogToastNotifier>();

    const Widget<Button> floating =
        Make<Button>(canvas, "FloatingButton")
            .Size(RuntimeDebugLogger::FLOATING_BUTTON_SIZE, RuntimeDebugLogger::FLOATING_BUTTON_SIZE)
            .Pin(Align::BottomRight, -RuntimeDebugLogger::FLOATING_BUTTON_INSET,
                 RuntimeDebugLogger::FLOATING_BUTTON_INSET);
    floating.Pivot(Align::BottomRight);
    floating->targetGraphic = Fill(floating, "Face", {0.15f, 0.45f, 0.75f, 0.95f}, true).Stretch();
    const Ref<FloatingButtonMover> mover = floating.Add<FloatingButtonMover>();
    mover->target = floating.rect;
    mover->button = floating;
    Text(floating, "Label", "DBG", 28).Stretch();
    console.view->floatingButton = floating;

    const auto panel = Fill(canvas, "ConsolePanel", PANEL, true);

    panel.rect->SetAnchors({0, 0}, {1, 0});
    panel.rect->SetPivot({0.5f, 0});
    // Leaves 24 at the sides and at the bottom, and makes the panel 984 - 24 = 960 high. The pivot
    // is on the bottom edge, so a change of height moves the top edge, where the resize grip is.
    panel.rect->SetOffsets({24, 24}, {-24, 984});
    const Ref<CanvasGroup> group = panel.Ensure<CanvasGroup>();
    console.view->consolePanel = panel->gameObject;
    console.layout = panel.Add<LogConsoleLayout>();
    console.layout->consolePanel = panel;
    console.view->layout = console.layout;
    console.appearance = panel.Add<LogConsoleAppearance>();
    console.appearance->panelGroup = group;

    std::vector<Ref<Image>> backgrounds{panel};
    BuildHeader(panel, console);
    BuildSearch(panel, console);
    BuildBody(panel, console, backgrounds);
    const auto grip = TopStretched(Fill(panel, "TopResizeHandle", {0.25f, 0.25f, 0.25f, 1}, true), 0, 24);
    grip.Add<LogDragHandle>();
    Text(grip, "GripLabel", "=", 18, Align::Center, {0.75f, 0.75f, 0.75f, 1}).Stretch();
    console.layout->topResizeHandle = grip;
    console.appearance->backgrounds = std::move(backgrounds);

    const auto box = Fill(canvas, "Toast", {0.1f, 0.1f, 0.1f, 0.92f}).Size(520, 72).Pin(Align::Top, 0, -120);
    box.Pivot(Align::Top);
    const Ref<CanvasGroup> toastGroup = box.Ensure<CanvasGroup>();
    // The toast appears over the panel and the game, and must not swallow touches meant for them.
    toastGroup->blocksRaycasts = false;
    toastGroup->interactable = false;
    toast->root = box;
    toast->group = toastGroup;
    toast->text = Text(box, "ToastText", "", 24).Stretch({16, 8});
    console.view->toast = toast;
    // Hidden apart from the canvas, so showing the canvas doesn't open the panel with it and the
    // floating button can be seen alone.
    panel.Hidden();
    return canvas.Hidden();
}

// A console with a few of each kind of message, some of them repeated.
Ref<LogView> OpenWithMessages(GalleryRun& run) {
    RuntimeDebugLogger::Open();
    const Ref<LogController> controller = RuntimeDebugLogger::Current();
    // Straight into the console: an error in the log itself would fail the gallery.
    const auto write = [&](std::string_view text, LogLevel level) {
        controller->HandleLogReceivedThreaded(text, "", level);
    };
    // Five equal errors, one warning of two lines and twelve different infos: 18 messages with 14
    // distinct texts, which gives the collapsed view something to fold.
    for (int i = 0; i < 5; ++i) write("[Varnholt.Shop.Restore] The receipt could not be read", LogLevel::Error);
    write("[Varnholt.AdManager.Load] No fill for the banner\nIt will be asked for again in 30 s", LogLevel::Warning);
    for (int i = 0; i < 12; ++i) write(Format("[Varnholt.App.Start] Proc step {0}. End", i + 1), LogLevel::Info);
    // Gives the console time to take in the messages. The next line reads the first filtered entry
    // without checking that there is one.
    run.RunFor(0.2f);
    controller->_view->RefreshDetail(controller->Model().GetFilteredEntry(0).Id);
    return controller->_view;
}

void AddGalleryViews() {
    Gallery::AddView("devtools/log_console", [](GalleryRun& run) { OpenWithMessages(run); });
    Gallery::AddView("devtools/log_console_errors", [](GalleryRun& run) {
        // SetIsOn raises the change event, unlike the call used while building, so the console
        // reacts as it would to a tap. The short run afterwards lets the list catch up before the
        // picture.
        OpenWithMessages(run)->verboseToggle->SetIsOn(false);
        run.RunFor(0.1f);
    });
    Gallery::AddView("devtools/log_console_collapsed", [](GalleryRun& run) {
        OpenWithMessages(run)->collapseToggle->SetIsOn(true);
        run.RunFor(0.1f);
    });
    Gallery::AddView("devtools/log_console_transparent", [](GalleryRun& run) {
        const Ref<LogView> view = OpenWithMessages(run);
        view->consolePanel->GetComponent<LogConsoleAppearance>()->opacitySlider->SetValue(40);
        view->consolePanel->GetComponent<LogConsoleAppearance>()->passThroughToggle->SetIsOn(true);
        run.RunFor(0.1f);
    }).InGame();
    Gallery::AddView("devtools/log_console_button", [](GalleryRun& run) {
        RuntimeDebugLogger::StartConsole();
        run.RunFor(0.1f);
    }).InGame();
}

}  // namespace

void RegisterLogConsole() {
    Resources::AddTemplate(LogView::ROW_PATH, BuildLogItem);
    Resources::AddTemplate(RuntimeDebugLogger::CONSOLE_PATH, BuildLogConsole);
    AddGalleryViews();
}
