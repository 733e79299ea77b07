/*
 * Plays the developer overlays, the cheat menu with its sample scenes, the ad test panel and the
 * frame rate measuring inside a launched game. Text for the overlay passes through the screen log
 * printer, which hands out one line for each key, and the writers fill these lines whether or not
 * the overlay is drawn. The tests therefore often read a line directly instead of the screen. Some
 * launch a player's run or a run without a scene, while those on the developer fixture begin with
 * the developer flag set and the game launched.
 */
#include <gmock/gmock.h>

#include "devtools/cheats/ad_test_ui.h"
#include "devtools/cheats/cheat_menu.h"
#include "devtools/cheats/developer_cheats.h"
#include "devtools/overlays/frame_helper.h"
#include "devtools/overlays/screen_log_printer.h"
#include "devtools/samples/scroll_view_sample.h"
#include "engine/scene/scenes.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/text_label.h"
#include "support/play.h"

namespace {

// Counts the presses of one button that it draws each frame.
class PressCounter : public GuiDrawer {
public:
    int presses = 0;

    // Rectangles are given as left, top, width and height, with the top counted downwards. The
    // button thus covers 100 to 300 across and 100 to 180 down, and it is drawn after the box so
    // that it lies on top. The call both draws the button and reports its press.
    void OnGUI(ImmediateGui& gui) override {
        gui.Box({0, 0, 300, 300}, Color::BLACK);
        if (gui.Button({100, 100, 200, 80}, "Press")) ++presses;
    }
};

TEST_F(Play, TheImmediatePassDrawsAboveAllAndTakesTheSameTaps) {
    game.Launch();
    EXPECT_FALSE(GameObject::Find("[ImmediateGui]")) << "nothing of it exists until something draws";
    const Ref<PressCounter> counter = GameObject::Create("Counter")->AddComponent<PressCounter>();
    game.Step(2);
    // 150 pixels from the left and 140 from the top, in the middle of the button.
    game.TapAt({200, Screen::Size().y - 140});
    game.Step(2);
    // Several frames are drawn after the tap, yet it must be reported in a single one of them.
    EXPECT_EQ(counter->presses, 1);
    game.TapAt({50, Screen::Size().y - 400});
    game.Step(2);
    EXPECT_EQ(counter->presses, 1) << "a tap beside the button presses nothing";
}

TEST_F(Play, ThePrinterKeepsOneLineForEachKeyBelowTheSafeAreasTop) {
    game.LaunchWithoutScene();
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    EXPECT_FALSE(printer.HasPrinter()) << "a player's run draws none";
    ScreenLogPrinter::PrinterHandler& fps = printer.GetPrinterHandler("FPS");
    // Comparing addresses shows that asking again returns the same line and not a copy, so a
    // writer can keep its reference.
    EXPECT_EQ(&printer.GetPrinterHandler("FPS"), &fps);
    printer.GetPrinterHandler("DI-INFO");
    EXPECT_EQ(printer.Handlers().back()->Key, "DI-INFO");
    // The line sits 15 below the top of the safe area. With 1920 - 1880 = 40 cut off that makes 40
    // + 15 = 55, and with nothing cut off 15.
    EXPECT_FLOAT_EQ(ScreenLogPrinter::TopOf({1080, 1920}, 40, 1880), 55);
    EXPECT_FLOAT_EQ(ScreenLogPrinter::TopOf({1080, 1920}, 0, 1920), 15);
    printer.SetUseDebugLogScreen(false);
    // The overlay can be turned on in a player's run as well, and the printer then comes into
    // being.
    printer.SetUseDebugLogScreen(true);
    EXPECT_TRUE(printer.HasPrinter());
}

class DeveloperScenes : public Play {
protected:
    void SetUp() override {
        game.developer = true;
        game.Launch();
    }
};

TEST_F(DeveloperScenes, TheOverlayShowsTheTierAndTheFrameRate) {
    game.RunFor(2);
    const std::string content = game.Find<FPSDisplayOnGUI>()->Content();
    EXPECT_TRUE(content.starts_with("Tier : ")) << content;
    EXPECT_TRUE(content.ends_with(" | FPS: 60")) << content;

    // Its line keeps clear of the currency counters, which take the top right corner.
    const auto bounds = [](const RectTransform& rect) {
        const std::array<Vec3, 4> corners = rect.WorldCorners();
        return std::pair(Vec2(corners[0]), Vec2(corners[2]));
    };
    const auto overlaps = [&](const RectTransform& a, const RectTransform& b) {
        const auto [aMin, aMax] = bounds(a);
        const auto [bMin, bMax] = bounds(b);
        // The comparisons are strict, so rectangles that merely share an edge do not overlap.
        return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
    };
    // Finds the line by its exact text and skips the black label, which can carry the same words.
    // The parent's rectangle stands for the whole line. It is looked up anew at each use, because
    // the line may have moved or been rebuilt.
    const auto shownLine = [&]() -> Ref<RectTransform> {
        for (const Ref<TextLabel>& label : game.FindAll<TextLabel>())
            if (label->Text() == content && label->color != Color::BLACK)
                return RectOf(*label->transform->Parent()->gameObject);
        return {};
    };
    ASSERT_TRUE(shownLine());
    const Ref<GameObject> money = game.FindByPath("Currencies/Money");
    ASSERT_TRUE(money);
    EXPECT_FALSE(overlaps(*shownLine(), *RectOf(*money)));
    // Nor does it run under the log console's button, which rests in its corner.
    const Ref<GameObject> floating = game.FindByPath("RuntimeDebugLogger/FloatingButton");
    ASSERT_TRUE(floating && floating->ActiveInHierarchy());
    EXPECT_FALSE(overlaps(*shownLine(), *RectOf(*floating)));

    // Nor across the words of the banner at the foot of the screen.
    const float bannerTop = ShowTheBanner(game);
    ASSERT_GT(bannerTop, 0);
    game.Step(2);
    ASSERT_TRUE(shownLine());
    // The lower edge of the line has to be at or above the upper edge of the banner.
    EXPECT_GE(bounds(*shownLine()).first.y, bannerTop);
}

TEST_F(DeveloperScenes, TheCheatMenuOpensEachDeveloperSceneAndComesBack) {
    DeveloperCheats::ShowCheatMenu();
    game.Tap("Scenes/Group");
    game.Tap("Ad test scene/Execute");
    game.RunUntil([] { return Scenes::ActiveName() == SampleAds::SCENE; }, 10);
    const Ref<SampleAds> ads = game.Find<SampleAds>();
    game.Step(2);
    // Three steps lead from the filter set at the start to the one that shows all.
    for (int i = 0; i < 3; ++i) ads->NextFilter();
    EXPECT_EQ(ads->logType, OptimizerLogType::All);
    // A content of 100 in a view of 600 leaves nothing to scroll, so the position stays at 0.
    ads->HandleScroll(100, 600);
    EXPECT_EQ(ads->scrollPosition, 0) << "a short log does not scroll";

    DeveloperCheats::ShowCheatMenu();
    game.Tap("Scenes/Group");
    game.Tap("Scroll view sample/Execute");
    game.RunUntil([] { return Scenes::ActiveName() == ScrollViewSample::SCENE; }, 10);
    const Ref<TestScrollManager> list = game.Find<TestScrollManager>();
    game.Step(2);
    EXPECT_EQ(list->Data().size(), static_cast<size_t>(TestScrollManager::TEST_ITEM_COUNT));
    // Every third cell holds a list of its own, whose cells show their items as the outer ones do.
    const Ref<TestScrollCellView> withList = game.Find<TestScrollCellView>();
    ASSERT_TRUE(withList);
    // Titles count from 0, so the first cell with a list of its own, the third one, is called "2".
    EXPECT_EQ(withList->_txtTitle->Text(), "2");
    std::vector<std::string> inner;
    for (const Ref<TestCellView>& cell : withList->_scrollView->content->GetComponentsInChildren<TestCellView>())
        inner.push_back(cell->_txtTitle->Text() + "/" + cell->_txtDescription->Text());
    EXPECT_THAT(inner, testing::ElementsAre("0/0", "1/1", "2/2"));
    EXPECT_GE(game.log.Count("[TestScrollManager] 테스트 데이터 생성 완료: 총 3개"), 1);
    // Removing one and adding one cancel out, which brings the list back to its starting length
    // for the index checks below.
    game.Tap("Remove");
    game.Tap("Add");
    EXPECT_EQ(list->Data().size(), static_cast<size_t>(TestScrollManager::TEST_ITEM_COUNT));

    // Just past the end appends; further off, or before the start, only warns.
    constexpr int COUNT = TestScrollManager::TEST_ITEM_COUNT;
    // COUNT is the index just past the last item, so this appends and the list holds COUNT + 1.
    // The end is then COUNT + 1, which makes COUNT + 2 the first index out of range. It and -1
    // change nothing and give one warning each.
    list->InsertItemAtIndex(COUNT);
    for (const int index : {COUNT + 2, -1}) list->InsertItemAtIndex(index);
    ASSERT_EQ(list->Data().size(), static_cast<size_t>(COUNT + 1));
    EXPECT_EQ(game.log.Count("잘못된 인덱스"), 2);
    EXPECT_EQ(list->Data().back().Title, std::to_string(COUNT));
    list->InsertItemAtIndex(0);
    // The 0 is the index and the 1 stands for the insertion already made at the end. The two
    // refused ones are not counted.
    EXPECT_EQ(list->Data().front().Description, "0_1") << "the description tells where and how many came before";
    list->RemoveItemAtIndex(0);
    list->RemoveLastItem();
    game.Tap("Game");
    game.RunUntil([] { return Scenes::ActiveName() == "Game"; }, 60);
}

TEST_F(DeveloperScenes, TheAdTestPanelOpensOnceAndLogsWhatItAsks) {
    AdTestUI::Create();
    // The second call must find the panel that exists and not add another on top of it.
    AdTestUI::Create();
    EXPECT_EQ(game.FindAll<AdTestUI>().size(), 1u);
    game.Tap("AdTestUI/ShowBanner");
    EXPECT_NE(game.FindByPath("AdTestUI/Log")->GetComponentInChildren<TextLabel>()->Text().find("AdManager.ShowBanner"),
              std::string::npos);
    game.Tap("AdTestUI/Close");
    // The panel counts as gone after a frame has passed.
    game.Step();
    EXPECT_FALSE(AdTestUI::Current());
}

TEST_F(DeveloperScenes, TheAdPacingWritesItsStateAndTakesTheOverlayAway) {
    game.RunFor(2);
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    EXPECT_FALSE(printer.HasPrinter()) << "the game starts the pacing with the overlay off";
    // Asking for an unknown key creates an empty line, so it is the text that proves the pacing
    // wrote here. The lines can be read although no printer draws them.
    EXPECT_TRUE(printer.GetPrinterHandler("DI-INFO").Log.starts_with("group "));
    EXPECT_TRUE(printer.GetPrinterHandler("DI_WAIT").Log.starts_with("next ad in"));
    EXPECT_EQ(printer.GetPrinterHandler("DI-IWP").Log, "waiting for the interval");
}

TEST_F(Play, TheFrameHelperAveragesARingAndTellsOfWholeFrameChanges) {
    game.LaunchWithoutScene();
    // Averages over a ring of 60 frames. The average becomes valid once the ring has been filled
    // for the first time.
    FrameHelper::Init(true, 60);
    std::vector<float> changes;
    FrameHelper::AddOnChangeFrameListener({&Runtime::Current(), [&](float avg) { changes.push_back(avg); }});
    const ScreenLogPrinter::PrinterHandler& line = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    game.frameSeconds = 1 / 60.f;
    game.Step(60);
    ASSERT_TRUE(FrameHelper::ValidAvgFPS());
    // The frames of the first ring, with the start-up among them, do not count towards the lowest
    // and highest. Both are set again by the next frame, which is why one more is played before
    // the line is read.
    EXPECT_FLOAT_EQ(FrameHelper::MaxFPS(), 0) << "the lowest and highest restart after the first ring";
    game.Step(1);
    EXPECT_EQ(line.Log, "MIN: 60.0,  MAX: 60.0,  AVG: 60.0");

    game.frameSeconds = 1 / 59.5f;
    // Sixty frames replace the whole ring, so the average becomes 59.5. That is half a frame away
    // from the last value told, 60, so no listener is called and the old average stays.
    game.Step(60);
    EXPECT_NEAR(FrameHelper::AvgFPS(), 59.5f, 0.01f);
    EXPECT_TRUE(changes.empty());
    EXPECT_NEAR(FrameHelper::OldAvgFPS(), 60, 0.01f);
    game.frameSeconds = 1 / 58.f;
    game.Step(60);
    ASSERT_FALSE(changes.empty());
    // Each frame at 58 lowers the average by about 1.5 / 60 = 0.025, so it comes down from 59.5 to
    // 59 after some 20 frames. The distance is measured from the 60 told last and not from the
    // frame before.
    EXPECT_NEAR(changes.front(), 59, 0.05f) << "told once the average had moved a whole frame";

    // Hiding empties the line, while the rate is still taken from each frame.
    FrameHelper::Visible() = false;
    game.Step(1);
    EXPECT_EQ(line.Log, "");
    EXPECT_NEAR(FrameHelper::FPS(), 58, 0.01f) << "the measuring goes on";
}

TEST_F(Play, TheFrameHelperWithoutAveragingShowsTheCurrentRate) {
    game.LaunchWithoutScene();
    FrameHelper::Init(false, 60);
    game.frameSeconds = 1 / 50.f;
    game.Step(2);
    // The second start is ignored: the line keeps the plain form without minimum and maximum, and
    // no second component appears. Whoever starts the measuring first decides its mode.
    FrameHelper::Init(true, 60);
    game.Step(5);
    EXPECT_TRUE(ScreenLogPrinter::Instance().GetPrinterHandler("FPS").Log.ends_with("FPS: 50.0"))
        << "set when it started";
    EXPECT_EQ(FindObjectsOfType<FrameHelper::Comp>().size(), 1);
}

}  // namespace
