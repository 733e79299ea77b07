/*
 * Checks the in-game log console from its storage of entries up to the panel that a tester
 * touches. The first tests use the model, the text limiter and the font lookup on their own,
 * without launching the game. The others share a fixture that launches a developer run, starts the
 * console and drives it with simulated taps, drags and holds. A logged line goes into the model
 * and shows up in the view's rows once frames have been played, so those tests step the game after
 * logging. Sizes are compared in canvas units, while touches are given in screen pixels.
 */
#include <gtest/gtest.h>

#include "devtools/log_console/log_console_layout.h"
#include "devtools/log_console/log_model.h"
#include "devtools/log_console/log_view.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "devtools/log_console/runtime_debug_logger_font_factory.h"
#include "engine/render/bitmap.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text_label.h"
#include "support/play.h"

namespace {

using Entry = LogModel::LogEntry;

TEST(LogModel, KeepsTheLastTwoThousandAndRebuildsOnceAFrame) {
    LogModel model;
    int changes = 0;
    const Object listener;
    model.OnDataChanged.Add(&listener, [&] { ++changes; });
    // Five entries more than the buffer holds, with the messages counting from 1. Entries 1 to 5
    // are overwritten, which leaves "6" as the oldest one kept.
    for (int i = 1; i <= LogModel::MaxLogCount + 5; ++i) model.EnqueueLog(std::to_string(i), "", LogLevel::Info);
    // The return value counts what was taken from the queue, including the five entries that no
    // longer fit, while listeners hear of the whole batch once.
    EXPECT_EQ(model.ProcessPendingLogs(), LogModel::MaxLogCount + 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.GetFilteredCount(), LogModel::MaxLogCount);
    EXPECT_EQ(model.GetFilteredEntry(0).Message, "6") << "the oldest were overwritten";
    // Valid indexes end at MaxLogCount - 1. Real ids start at 1, so an id of 0 tells the empty
    // entry from a stored one.
    EXPECT_EQ(model.GetFilteredEntry(LogModel::MaxLogCount).Id, 0) << "past the end is the empty entry";
    // With nothing pending the call returns 0 and leaves the listeners alone, so an idle frame
    // costs no rebuild.
    EXPECT_EQ(model.ProcessPendingLogs(), 0);
    EXPECT_EQ(changes, 1);

    model.ClearAll();
    model.EnqueueLog("after", "", LogLevel::Info);
    model.ProcessPendingLogs();
    // Ids up to MaxLogCount + 5 were handed out before the clearing, and the next entry carries on
    // from there. A selection remembered by id can therefore not land on a newer entry.
    EXPECT_EQ(model.GetFilteredEntry(0).Id, LogModel::MaxLogCount + 6) << "ids are never reused";
}

TEST(LogModel, FiltersSearchesAndCollapsesRepeats) {
    LogModel model;
    // The first line, "Disk full", is the same as the whole message of the exception below, but
    // text, stack and level differ, so the two must stay apart when collapsed.
    for (int i = 0; i < 5; ++i) model.EnqueueLog("Disk full\nwhile saving", "at Save", LogLevel::Error);
    model.EnqueueLog("Disk full", "", LogLevel::Exception);
    model.EnqueueLog("Slow frame", "", LogLevel::Warning);
    model.EnqueueLog("Loaded stage 2", "", LogLevel::Info);
    model.ProcessPendingLogs();
    EXPECT_EQ(model.GetFilteredEntry(0).FirstLine, "Disk full");
    // Five errors and one exception, since exceptions are counted under the Error filter.
    EXPECT_EQ(model.CountOf(ELogFilter::Error), 6);

    model.SetCollapseEnabled(true);
    // Eight entries become four groups: the five errors, the exception, the warning and the info
    // line.
    ASSERT_EQ(model.GetFilteredCount(), 4);
    EXPECT_EQ(model.GetFilteredEntry(0).Count, 5);
    EXPECT_EQ(model.GetFilteredEntry(0).Id, 1) << "a group keeps its first member";

    struct Case {
        ELogFilter off;
        std::string search;
        int count;
    };
    // The expected counts are groups, because collapsing is still on. Without Error the warning
    // and the info line remain, 2. Without Verbose the info line goes, 3. "DISK" finds the error
    // group and the exception whatever the case of the letters, 2. "at save" occurs in the stack
    // of the error group alone, 1.
    for (const Case& c : {Case{ELogFilter::Error, "", 2}, Case{ELogFilter::Verbose, "", 3},
                          Case{ELogFilter::Warning, "DISK", 2}, Case{ELogFilter::Warning, "at save", 1}}) {
        model.SetFilterEnabled(c.off, false);
        model.SetSearchText(c.search);
        EXPECT_EQ(model.GetFilteredCount(), c.count) << EnumName(c.off) << " off, searching '" << c.search << "'";
        // Switched back on so that each case starts with all filters enabled. The search text
        // needs no reset, as the next case replaces it.
        model.SetFilterEnabled(c.off, true);
    }
}

TEST(LogTextLimiter, CutsOnlyWhatALabelCannotHold) {
    EXPECT_EQ(LogTextLimiter::Clamp("short"), "short");
    // The clamped text has exactly the maximum length, so whatever marks a cut, if anything does,
    // has to fit within that limit.
    EXPECT_EQ(LogTextLimiter::Clamp(std::string(20000, 'a')).size(), LogTextLimiter::MaxCharacterCount);
}

TEST(RuntimeDebugLoggerFontFactory, PrefersTheFirstCandidateThatTheSystemHas) {
    using Factory = RuntimeDebugLoggerFontFactory;
    // The Roboto path stands before the Noto one, so picking the Noto path shows that the order of
    // the candidates decides and not the order in which the system lists its fonts.
    const std::vector<std::string> mixed = {"", "/fonts/Roboto-Regular.ttf",
                                            "/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
    const std::vector<std::string> robotoOnly = {"/fonts/DejaVuSans.ttf", "/fonts/truetype/Roboto-Regular.ttf"};
    const auto chosen = [](const std::vector<std::string>& paths) {
        // The candidates form the outer loop: each is tried against all paths before the next one
        // gets its turn. An empty string means that none matched.
        for (const std::string& candidate : Factory::GetCandidateFontNames())
            if (std::string path = Factory::FindFontPath(paths, candidate); !path.empty()) return path;
        return std::string();
    };
    EXPECT_EQ(chosen(mixed), mixed[2]);
    EXPECT_EQ(chosen(robotoOnly), robotoOnly[1]);
    EXPECT_EQ(chosen({"/fonts/DejaVuSans.ttf"}), "");
    // An empty name must match nothing. As a plain substring it would be found in whichever path
    // came first.
    EXPECT_EQ(Factory::FindFontPath(mixed, ""), "");
    const std::vector<std::string> inFolder = {"/usr/share/fonts/noto_sans_kr/Regular.otf"};
    // The file is called just "Regular", so the match comes from its folder: "noto_sans_kr" and
    // "Noto Sans-KR" both normalize to "notosanskr".
    EXPECT_EQ(Factory::FindFontPath(inFolder, "Noto Sans-KR"), inFolder[0]) << "the whole path counts as well";
    // Normalizing lowers the letters and drops spaces, underscores and hyphens, which lets
    // differently spelled names of one font compare equal.
    EXPECT_EQ(Factory::NormalizeFontKey(" Noto_Sans-CJK KR"), "notosanscjkkr");
    EXPECT_FALSE(Factory::TryCreateFromPath("/nonexistent/NotoSansCJK-Regular.ttc"));
}

// A developer run whose console waits behind its floating button.
class LogConsolePlay : public Play {
protected:
    // The developer flag is set before the launch. The parts of the view are fetched after a frame
    // with the console started, and the tests then use these references throughout.
    void SetUp() override {
        game.developer = true;
        game.Launch();
        RuntimeDebugLogger::StartConsole();
        game.Step();
        view = RuntimeDebugLogger::Current()->_view;
        layout = view->layout;
        appearance = view->consolePanel->GetComponent<LogConsoleAppearance>();
    }

    float Height(const Ref<RectTransform>& rect) const { return rect->Size().y; }
    float ListHeight() const { return Height(layout->logScrollView); }
    float DetailHeight() const { return Height(layout->detailPanel); }
    // Canvas units in screen pixels.
    float Scale() const { return RectOf(view)->EnclosingCanvas()->ScaleFactor(); }

    // Drags a handle vertically by a distance in canvas units, upwards when positive. The start is
    // read anew on each call because the handle moves with the panel it resizes, and the extra
    // frame lets the sizes settle before they are checked.
    void DragFrom(const Ref<RectTransform>& handle, float canvasUnits) {
        const Vec2 from = handle->ScreenCenter();
        game.Drag(from, from + Vec2(0, canvasUnits * Scale()), 0.3f);
        game.Step();
    }

    Ref<LogView> view;
    Ref<LogConsoleLayout> layout;
    Ref<LogConsoleAppearance> appearance;
};

TEST_F(LogConsolePlay, ShowsRepeatedErrorsAsOneRowAndCopiesAHeldMessage) {
    view->OpenConsolePanel();
    EXPECT_EQ(view->toast->text->Font()->name, RuntimeDebugLoggerFontFactory::FONT_NAME)
        << "the console reads in a font of the system";
    for (int i = 0; i < 5; ++i) Log::Warning("[Test] The same warning");
    game.Step(2);
    game.Tap(view->collapseToggle);
    // Looks the row up afresh at each use, since the list may bind its rows to other entries.
    // Inactive rows are passed over, as they can hold text that is not on display, and an empty
    // reference means that no row shows the message.
    const auto shown = [&] {
        for (const auto& row : view->Rows())
            if (row->gameObject->ActiveSelf() && row->messageText->Text() == "[Test] The same warning") return row;
        return Ref<LogItemUI>();
    };
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->countText->Text(), "5");

    game.Tap(shown()->button);
    EXPECT_EQ(view->SelectedEntryId(), shown()->EntryId());
    // The detail is the message, a line break and then the stack, which is empty here.
    EXPECT_EQ(view->detailText->Text(), "[Test] The same warning\n");

    // Held for a second it copies; moved away before that it does not.
    const Vec2 detail = RectOf(*view->copyGesture)->ScreenCenter();
    // The finger stays down for 1.2 seconds, longer than the hold that copies below, so it is the
    // move of 20 pixels that cancels the copying.
    game.FingerDown(detail);
    game.FingerMove(detail + Vec2(0, 20));
    game.RunFor(1.2f);
    game.FingerUp();
    EXPECT_FALSE(view->toast->IsShowing());
    game.FingerDown(detail);
    game.RunFor(1.1f);
    game.FingerUp();
    EXPECT_TRUE(view->toast->IsShowing());
    EXPECT_EQ(view->toast->text->Text(), LogView::CopiedToastMessage);

    game.Tap(view->searchInput);
    game.Type("nothing like it");
    game.Step();
    // An id of -1 stands for no selection.
    EXPECT_EQ(view->SelectedEntryId(), -1) << "a new search drops the selection";
    EXPECT_FALSE(shown());
}

TEST_F(LogConsolePlay, OpensAtThreeQuartersAndKeepsWhatTheGripAndTheSplitterLeave) {
    ASSERT_FALSE(view->IsConsoleVisible());
    game.Tap(view->floatingButton);
    ASSERT_TRUE(view->IsConsoleVisible());
    const float canvas = RectOf(view)->Size().y;
    // The sizes below are absolute and hold for a canvas 1920 units high, so the test stops here
    // if the window has other proportions.
    ASSERT_FLOAT_EQ(canvas, 1920) << "the driver's window has the console's proportions";
    // Three quarters of 1920. The body gets what the parts around it leave, 1440 - 246 = 1194.
    EXPECT_FLOAT_EQ(Height(layout->consolePanel), 1440);
    EXPECT_FLOAT_EQ(Height(layout->bodyArea), 1194);
    // Detail and list add up to 1162, so 32 of the body's 1194 units lie between them. The detail
    // starts with 30 percent of the 1162, which is 348.6, and the list with the other 70, 813.4.
    EXPECT_NEAR(DetailHeight(), 348.6f, 0.01f);
    EXPECT_NEAR(ListHeight(), 813.4f, 0.01f);

    // Drags far beyond either end show the limits: 48 units stay free above the panel, 1920 - 48 =
    // 1872, and it never gets lower than 320.
    DragFrom(layout->topResizeHandle, 3000);
    EXPECT_FLOAT_EQ(Height(layout->consolePanel), canvas - 48);
    DragFrom(layout->topResizeHandle, -3000);
    EXPECT_FLOAT_EQ(Height(layout->consolePanel), 320);
    // Leaves the panel between its limits, so that the height compared after reopening is neither
    // a limit nor the starting height.
    DragFrom(layout->topResizeHandle, 1000);
    const float height = Height(layout->consolePanel);

    // The list lies above the splitter. Pulling it up squeezes the list down to 120, pulling it
    // down squeezes the detail to 80.
    DragFrom(layout->splitterHandle, 3000);
    EXPECT_FLOAT_EQ(ListHeight(), 120);
    DragFrom(layout->splitterHandle, -3000);
    EXPECT_FLOAT_EQ(DetailHeight(), 80);
    const float list = ListHeight();
    game.Tap(view->detailCloseButton);
    EXPECT_FLOAT_EQ(ListHeight(), Height(layout->bodyArea)) << "without its detail the list has the body";
    // The split has to survive while the detail is hidden, so showing it again gives the list its
    // former height and not the starting share.
    layout->ShowDetailPanel();
    EXPECT_FLOAT_EQ(ListHeight(), list);

    game.Tap(view->closeButton);
    game.Tap(view->floatingButton);
    EXPECT_FLOAT_EQ(Height(layout->consolePanel), height) << "a reopened console keeps its shape";
    EXPECT_FLOAT_EQ(ListHeight(), list);
}

// At full opacity the console hides what lies behind it, the guide's words and the HUD as much as the world.
TEST_F(LogConsolePlay, AtFullOpacityNothingBehindItShowsThrough) {
    view->OpenConsolePanel();
    game.Step(2);
    const Bitmap shot = Screen::Capture();
    for (const Ref<RectTransform>& strip : {layout->topResizeHandle, layout->header}) {
        SCOPED_TRACE(strip->gameObject->Name());
        // The probe is one row of pixels, 2 units above the lower edge of the strip and 4 units in
        // from both sides. A plain background gives the same colour all along it, so any pixel
        // unlike the first means that something else is visible there.
        const Vec2 left = strip->LocalToScreen({strip->LocalRect().Min().x + 4, strip->LocalRect().Min().y + 2});
        const Vec2 right = strip->LocalToScreen({strip->LocalRect().Max().x - 4, strip->LocalRect().Min().y + 2});
        const Color32 first = shot.At(static_cast<int>(left.x), static_cast<int>(left.y));
        int differing = 0;
        for (int x = static_cast<int>(left.x); x < static_cast<int>(right.x); ++x)
            if (!(shot.At(x, static_cast<int>(left.y)) == first)) ++differing;
        EXPECT_EQ(differing, 0) << "the game shows through the console's own background";
    }
}

TEST_F(LogConsolePlay, LetsTheGameBeSeenAndPlayedThroughIt) {
    view->OpenConsolePanel();
    game.Step();
    // The slider works in percent: 37 becomes an alpha of 0.37 and the label "37%".
    appearance->opacitySlider->SetValue(37);
    EXPECT_FLOAT_EQ(appearance->panelGroup->alpha, 0.37f);
    EXPECT_EQ(appearance->opacityValue->Text(), "37%");

    Log::Warning("[Test] One line");
    game.Step(2);
    // A point 20 units above the lower edge of the list, which the few rows at the top do not
    // reach.
    const Vec2 emptyList =
        RectOf(view->listScroll)->LocalToScreen({0, RectOf(view->listScroll)->LocalRect().Min().y + 20});
    const Vec2 row = view->Rows().front()->button->gameObject->transform.As<RectTransform>()->ScreenCenter();
    // Takes the topmost object hit at the point and climbs through its parents. Meeting the view's
    // transform means that the console would get the touch. Something has to be hit at the point,
    // be it the console or the game's own interface.
    const auto console = [&](Vec2 point) {
        for (Ref<Transform> node = EventSystem::TopHit(point).gameObject->transform; node; node = node->Parent())
            if (node == view->transform) return true;
        return false;
    };
    EXPECT_TRUE(console(emptyList));
    EXPECT_TRUE(console(row));
    game.Tap(appearance->passThroughToggle);
    EXPECT_FALSE(console(emptyList)) << "the list's empty part lets touches through to the game";
    EXPECT_FALSE(console(row)) << "and so do its rows";
    // The toggle frees the list alone. The clear button in the header still has to take touches,
    // or the console could not be operated in this state.
    game.Tap(view->clearButton);
    game.Step();
    EXPECT_EQ(RuntimeDebugLogger::Current()->Model().GetFilteredCount(), 0) << "the header still answers";
}

TEST_F(LogConsolePlay, AHeldFloatingButtonMovesAndStaysOnTheScreen) {
    const Ref<RectTransform> button = RectOf(view->floatingButton);
    const Ref<FloatingButtonMover> mover = button->gameObject->GetComponent<FloatingButtonMover>();
    const Vec2 start = button->ScreenCenter();
    game.FingerDown(start);
    // Half a second of holding is enough to enter the move mode, which the enlarged scale makes
    // visible.
    game.RunFor(0.5f);
    ASSERT_TRUE(mover->IsInMoveMode());
    EXPECT_NEAR(button->LocalScale().x, FloatingButtonMover::MOVE_MODE_SCALE, 1e-4f);
    // Almost in the lower left corner of the screen, where the button would stick out on two sides
    // if it simply followed the finger.
    game.FingerMove({2, 2});
    game.FingerUp();
    game.Step(2);
    EXPECT_FALSE(mover->IsInMoveMode());
    EXPECT_FALSE(view->IsConsoleVisible()) << "the release is no click";
    const Vec2 corner = Vec2(button->WorldCorners()[0]);
    // Kept inside by 8 units while it was enlarged, and a little more once it has shrunk back.
    const float inside = 8 * Scale(), shrunk = inside + 96 * (FloatingButtonMover::MOVE_MODE_SCALE - 1) * Scale();
    EXPECT_NEAR(corner.x, shrunk, 1) << "kept inside the screen's edges";
    EXPECT_NEAR(corner.y, inside, 1) << "its pivot, the bottom, stays where it was";
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);

    const Vec2 moved = button->ScreenCenter();
    // At 0.2 seconds the drag ends before the hold has turned into a move. The tap that follows
    // shows that the button opens the console again after having been moved.
    game.Drag(moved, moved + Vec2(200, 200), 0.2f);
    game.Step(2);
    EXPECT_EQ(button->ScreenCenter(), moved) << "a quick drag moves nothing";
    game.Tap(view->floatingButton);
    EXPECT_TRUE(view->IsConsoleVisible());
}

}  // namespace
