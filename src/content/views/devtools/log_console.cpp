#include "content/gallery.h"
#include "content/kit/ui.h"
#include "content/views/devtools/devtools_views.h"
#include "devtools/log_console/log_console_layout.h"
#include "devtools/log_console/log_view.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "engine/ui/graphic.h"

using namespace ui;

namespace {

// In front of the game and its popups, under the platform's sheets.
constexpr int CONSOLE_ORDER = 20'000;
constexpr Color PANEL{0.1f, 0.11f, 0.14f, 0.94f}, BAR{0.16f, 0.17f, 0.21f, 1}, INK_LIGHT{0.92f, 0.93f, 0.96f, 1};
constexpr TextStyle SMALL{22, INK_LIGHT}, SMALL_BOLD{22, INK_LIGHT, true}, TITLE_STYLE{28, INK_LIGHT, true};

// A strip along the bottom of its parent, `height` high.
Widget<RectTransform> BottomBand(Parent parent, std::string name, float height) {
    const auto band = Box(parent, std::move(name));
    band.rect->SetAnchors({0, 0}, {1, 0});
    band.rect->SetPivot({0.5f, 0});
    band.rect->SetSizeDelta({0, height});
    band.rect->SetAnchoredPosition({0, 0});
    return band;
}

Widget<RectTransform> TopBand(Parent parent, std::string name, float top, float height) {
    const auto band = Box(parent, std::move(name));
    band.rect->SetAnchors({0, 1}, {1, 1});
    band.rect->SetPivot({0.5f, 1});
    band.rect->SetSizeDelta({0, height});
    band.rect->SetAnchoredPosition({0, -top});
    return band;
}

Widget<Button> SmallButton(Parent parent, std::string name, const char* text, float width = 96) {
    const auto button = TextButton(parent, text, "Btn_Gray2").Named(std::move(name)).Size(width, 64);
    button.rect->GetComponentInChildren<TextLabel>()->SetFontSize(24);
    return button;
}

// A switch with its caption and, for the three groups, the number of messages in it.
Ref<Toggle> FilterToggle(Parent parent, std::string name, const char* caption, Ref<TextLabel>* count) {
    const auto row = Row(parent, 4).Named(std::move(name));
    const auto toggle = Checkbox(row, true).Size(48, 48);
    Label(row, caption, SMALL_BOLD);
    if (count) *count = Label(row, "0", SMALL).Named("Count");
    return toggle;
}

// A list whose rows code places itself, at fixed heights.
Widget<ScrollRect> PlacedList(Parent parent, std::string name) {
    const auto area = Box(parent, std::move(name)).Stretch();
    const Ref<ScrollRect> scroll = area.Add<ScrollRect>();
    const auto viewport = Box(area, "Viewport").Stretch().Solid();
    viewport.Add<RectMask>();
    const auto content = TopBand(viewport, "Content", 0, 0);
    scroll->viewport = viewport;
    scroll->content = content;
    return {area, scroll};
}

Ref<GameObject> BuildLogItem(Ref<Transform> parent) {
    const auto row = TopBand(parent, "LogItem", 0, LogView::ITEM_HEIGHT);
    const Ref<LogItemUI> item = row.Add<LogItemUI>();
    item->background = Plate(row, LogItemUI::ODD_ROW, 4).Named("Background").Stretch({0, 1});
    item->background->raycastTarget = true;
    item->button = row.Add<Button>();
    item->button->targetGraphic = item->background;
    item->accent =
        Plate(row, LogItemUI::ERROR, 2).Named("Accent").Size(6, LogView::ITEM_HEIGHT - 8).Pin(Align::Left, 2);
    item->typeDot = Plate(row, LogItemUI::ERROR, 7).Named("TypeDot").Size(14, 14).Pin(Align::Left, 16);
    const Widget<TextLabel> message = Label(row, "", SMALL.To(Align::Left)).Named("Message").Stretch({40, 0, 64, 0});
    message->SetWrap(false);
    message->SetEllipsis(true);
    message->SetRichText(false);
    item->messageText = message;
    const auto badge =
        Plate(row, Color{0.3f, 0.32f, 0.4f, 1}, 16).Named("CountBadge").Size(52, 32).Pin(Align::Right, -8);
    item->countBadge = badge;
    item->countText = Label(badge, "", SMALL_BOLD).Stretch();
    return row.Hidden();
}

Ref<GameObject> BuildLogConsole(Ref<Transform> parent) {
    const auto canvas = ScreenCanvas(parent, "RuntimeDebugLogger", CONSOLE_ORDER);
    const Ref<LogController> controller = canvas.Add<LogController>();
    const Ref<LogView> view = canvas.Add<LogView>();
    controller->BindView(view);
    const Ref<LogConsoleLayout> layout = canvas.Add<LogConsoleLayout>();
    layout->canvas = canvas.rect;

    const auto floating = SmallButton(canvas, "Floating", "DBG", 96).Pin(Align::TopRight, -16, -240);
    view->floatingButton = floating;

    const auto panel = BottomBand(canvas, "Console", 960);
    view->consolePanel = panel;
    layout->panel = panel;
    view->panelGroup = panel.Ensure<CanvasGroup>();
    Plate(panel, PANEL, 8).Named("Background").Stretch().Solid();

    const auto title = TopBand(panel, "Title", 0, 90).On("Round", BAR);
    const auto titleRow = Row(title, 12).Stretch({16, 0});
    Label(titleRow, "Debug Console", TITLE_STYLE.To(Align::Left)).Grow();
    view->clearButton = SmallButton(titleRow, "Clear", "Clear", 110);
    view->closeButton = SmallButton(titleRow, "Close", "X", 72);

    const auto controls = TopBand(panel, "Controls", 90, 76);
    const auto controlRow = Row(controls, 14).Stretch({16, 0});
    view->verboseToggle = FilterToggle(controlRow, "Log", "Log", &view->verboseCount);
    view->warningToggle = FilterToggle(controlRow, "Warn", "Warn", &view->warningCount);
    view->errorToggle = FilterToggle(controlRow, "Error", "Error", &view->errorCount);
    view->collapseToggle = FilterToggle(controlRow, "Collapse", "Collapse", nullptr);
    view->collapseToggle->SetIsOnWithoutNotify(false);
    view->opacitySlider = SliderBar(controlRow, BLUE, 1).Named("Opacity").Width(110);
    view->opacitySlider->SetRange(0.3f, 1);
    view->opacitySlider->SetValueWithoutNotify(1);
    view->opacityText = Label(controlRow, "100%", SMALL).Named("OpacityValue");

    const auto search = TopBand(panel, "Search", 166, 80);
    const auto searchRow = Row(search, 10).Stretch({16, 8});
    view->searchInput = TextField(searchRow, "Search logs...").Named("SearchInput").Grow();
    view->searchClearButton = SmallButton(searchRow, "SearchClear", "X", 72);

    const auto listBand = BottomBand(panel, "List", 600);
    const auto list = PlacedList(listBand, "Scroll");
    layout->list = listBand;
    view->listScroll = list;
    view->listContent = list->content;

    const auto splitter = BottomBand(panel, "Splitter", LogConsoleLayout::SPLITTER_HEIGHT).On("Round", BAR);
    layout->splitter = splitter;
    Label(splitter, "...", SMALL_BOLD).Stretch();
    view->detailCloseButton = SmallButton(splitter, "DetailClose", "X", 56).Height(30).Pin(Align::Right, -8);

    const auto detail = BottomBand(panel, "Detail", 300);
    layout->detail = detail;
    view->detailPanel = layout->detailPanel = detail;
    const auto detailScroll = ScrollColumn(detail).Stretch({12, 6, 20, 6});
    view->detailScroll = detailScroll;
    const Widget<TextLabel> text = Paragraph(detailScroll, "", SMALL.To(Align::Left)).Named("DetailText");
    text->SetRichText(false);
    view->detailText = text;
    view->copyGesture = detailScroll->viewport->gameObject->AddComponent<LogDetailCopyGesture>();

    const auto toast =
        Plate(panel, Color{0.2f, 0.22f, 0.3f, 0.95f}, 20).Named("Toast").Size(340, 60).Pin(Align::Bottom, 0, 40);
    view->toast = canvas.Add<LogToastNotifier>();
    view->toast->root = toast;
    view->toast->group = toast.Ensure<CanvasGroup>();
    view->toast->text = Label(toast, "", SMALL_BOLD).Stretch();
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
    for (int i = 0; i < 5; ++i) write("[Varnholt.Shop.Restore] The receipt could not be read", LogLevel::Error);
    write("[Varnholt.AdManager.Load] No fill for the banner\nIt will be asked for again in 30 s", LogLevel::Warning);
    for (int i = 0; i < 12; ++i) write(Format("[Varnholt.App.Start] Proc step {0}. End", i + 1), LogLevel::Info);
    run.RunFor(0.2f);
    controller->_view->RefreshDetail(controller->Model().GetFilteredEntry(0).Id);
    return controller->_view;
}

void AddGalleryViews() {
    Gallery::AddView("devtools/log_console", [](GalleryRun& run) { OpenWithMessages(run); });
    Gallery::AddView("devtools/log_console_errors", [](GalleryRun& run) {
        OpenWithMessages(run)->verboseToggle->SetIsOn(false);
        run.RunFor(0.1f);
    });
    Gallery::AddView("devtools/log_console_collapsed", [](GalleryRun& run) {
        OpenWithMessages(run)->collapseToggle->SetIsOn(true);
        run.RunFor(0.1f);
    });
    Gallery::AddView("devtools/log_console_transparent", [](GalleryRun& run) {
        OpenWithMessages(run)->SetOpacity(0.4f);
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
