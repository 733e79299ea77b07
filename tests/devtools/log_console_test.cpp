#include <gtest/gtest.h>

#include "devtools/log_console/log_console_layout.h"
#include "devtools/log_console/log_model.h"
#include "devtools/log_console/log_view.h"
#include "devtools/log_console/runtime_debug_logger.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text_label.h"
#include "support/play.h"

namespace {

using Entry = LogModel::LogEntry;

TEST(LogModel, KeepsTheLastTwoThousandAndRebuildsOnceAFrame) {
    LogModel model;
    int changes = 0;
    const Object listener;
    model.OnDataChanged.Add(&listener, [&] { ++changes; });
    for (int i = 1; i <= LogModel::MaxLogCount + 5; ++i) model.EnqueueLog(std::to_string(i), "", LogLevel::Info);
    EXPECT_EQ(model.ProcessPendingLogs(), LogModel::MaxLogCount + 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(model.GetFilteredCount(), LogModel::MaxLogCount);
    EXPECT_EQ(model.GetFilteredEntry(0).Message, "6") << "the oldest were overwritten";
    EXPECT_EQ(model.GetFilteredEntry(LogModel::MaxLogCount).Id, 0) << "past the end is the empty entry";
    EXPECT_EQ(model.ProcessPendingLogs(), 0);
    EXPECT_EQ(changes, 1);

    model.ClearAll();
    model.EnqueueLog("after", "", LogLevel::Info);
    model.ProcessPendingLogs();
    EXPECT_EQ(model.GetFilteredEntry(0).Id, LogModel::MaxLogCount + 6) << "ids are never reused";
}

TEST(LogModel, FiltersSearchesAndCollapsesRepeats) {
    LogModel model;
    for (int i = 0; i < 5; ++i) model.EnqueueLog("Disk full\nwhile saving", "at Save", LogLevel::Error);
    model.EnqueueLog("Disk full", "", LogLevel::Exception);
    model.EnqueueLog("Slow frame", "", LogLevel::Warning);
    model.EnqueueLog("Loaded stage 2", "", LogLevel::Info);
    model.ProcessPendingLogs();
    EXPECT_EQ(model.GetFilteredEntry(0).FirstLine, "Disk full");
    EXPECT_EQ(model.CountOf(ELogFilter::Error), 6);

    model.SetCollapseEnabled(true);
    ASSERT_EQ(model.GetFilteredCount(), 4);
    EXPECT_EQ(model.GetFilteredEntry(0).Count, 5);
    EXPECT_EQ(model.GetFilteredEntry(0).Id, 1) << "a group keeps its first member";

    struct Case {
        ELogFilter off;
        std::string search;
        int count;
    };
    for (const Case& c : {Case{ELogFilter::Error, "", 2}, Case{ELogFilter::Verbose, "", 3},
                          Case{ELogFilter::Warning, "DISK", 2}, Case{ELogFilter::Warning, "at save", 1}}) {
        model.SetFilterEnabled(c.off, false);
        model.SetSearchText(c.search);
        EXPECT_EQ(model.GetFilteredCount(), c.count) << EnumName(c.off) << " off, searching '" << c.search << "'";
        model.SetFilterEnabled(c.off, true);
    }
}

TEST(LogConsoleLayout, TakesThreeQuartersOfTheCanvasAndSplitsItsBody) {
    const auto sizes = LogConsoleLayout::Measure(1920);
    EXPECT_FLOAT_EQ(sizes.console, 1440);
    EXPECT_FLOAT_EQ(sizes.body, 1194);
    EXPECT_FLOAT_EQ(sizes.detail, 348.6f);
    EXPECT_FLOAT_EQ(sizes.list, 813.4f);
    EXPECT_FLOAT_EQ(LogConsoleLayout::Measure(1920, false).list, 1194) << "without its detail the list has the body";
}

TEST(LogTextLimiter, CutsOnlyWhatALabelCannotHold) {
    EXPECT_EQ(LogTextLimiter::Clamp("short"), "short");
    EXPECT_EQ(LogTextLimiter::Clamp(std::string(20000, 'a')).size(), LogTextLimiter::MaxCharacterCount);
}

class LogConsolePlay : public Play {
protected:
    void SetUp() override {
        game.developer = true;
        game.Launch();
        RuntimeDebugLogger::Open();
        game.Step();
        view = RuntimeDebugLogger::Current()->_view;
    }

    Ref<LogView> view;
};

TEST_F(LogConsolePlay, ShowsRepeatedErrorsAsOneRowAndCopiesAHeldMessage) {
    ASSERT_TRUE(view->IsConsoleVisible());
    for (int i = 0; i < 5; ++i) Log::Warning("[Test] The same warning");
    game.Step(2);
    game.Tap(view->collapseToggle);
    const auto shown = [&] {
        for (const auto& row : view->Rows())
            if (row->gameObject->ActiveSelf() && row->messageText->Text() == "[Test] The same warning") return row;
        return Ref<LogItemUI>();
    };
    ASSERT_TRUE(shown());
    EXPECT_EQ(shown()->countText->Text(), "5");

    game.Tap(shown()->button);
    EXPECT_EQ(view->SelectedEntryId(), shown()->EntryId());
    EXPECT_EQ(view->detailText->Text(), "[Test] The same warning\n");

    // Held for a second it copies; moved away before that it does not.
    const Vec2 detail = RectOf(*view->copyGesture)->ScreenCenter();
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
    EXPECT_EQ(view->SelectedEntryId(), -1) << "a new search drops the selection";
    EXPECT_FALSE(shown());
}

}  // namespace
