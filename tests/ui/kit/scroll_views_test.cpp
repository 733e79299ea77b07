/*
 * Tests scrolling at two levels: the layout arithmetic alone, and whole views driven by simulated
 * finger drags. The fixture builds a canvas with a 400 by 400 viewport and either a recycling list
 * or a paged view on it. List tests compare the letters on screen as one string, in index order,
 * so a wrong, missing or misplaced view shows up in a single comparison.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "support/engine/engine_test.h"
#include "ui/kit/scroll/custom_scroll_view.h"
#include "ui/kit/scroll/snap_scroll_view.h"

using testing::ElementsAre;

namespace {

TEST(ScrollLayouts, CentreTheFirstAndLastRowsAndWrapWhatDoesNotFit) {
    ScrollLayout layout;
    // Half the free height goes above the first row: (400 - 100) / 2 = 150. Rows are 10 apart, so
    // row 1 spans 260 to 310 with its centre at 285. Row 2 ends at 420, and another 150 below
    // makes 570.
    layout.Rebuild({.viewportCrossAxisSize = 300, .viewportScrollAxisSize = 400}, {{100, 100}, {100, 50}, {100, 100}});
    EXPECT_EQ(layout.CalculateItemPosition(1), Vec2(0, 285));
    EXPECT_EQ(layout.CalculateTotalContentSize(), Vec2(300, 570));

    layout.Rebuild({.viewportScrollAxisSize = 400}, std::vector(10, Vec2(100)));
    EXPECT_EQ(layout.CalculateVisibleRange(0, 400), (VisibleRange{0, 2}));

    // Three columns would need 320 of the 300 available, so there are two. They fill 210 from the
    // left edge at -150, which puts the first centre at -100 and the middle of the pair at -45,
    // where the lone fifth item goes.
    layout.Rebuild({.isGridMode = true, .viewportCrossAxisSize = 300}, std::vector(5, Vec2(100)));
    EXPECT_EQ(layout.CalculateItemPosition(0), Vec2(-100, 0)) << "against the starting edge";
    EXPECT_EQ(layout.CalculateItemPosition(4), Vec2(-45, 220)) << "centred under the others";

    // Here each row is centred by itself: the first two items take 210, so the second is centred
    // at 55. The third is wider than the viewport and still gets a row of its own.
    layout.Rebuild({.isDynamicColumnMode = true, .viewportCrossAxisSize = 300}, {{100, 100}, {100, 100}, {350, 100}});
    EXPECT_EQ(layout.CalculateItemPosition(1), Vec2(55, 0));
    EXPECT_EQ(layout.CalculateItemPosition(2), Vec2(0, 110));
}

class ScrollViews : public EngineTest {
protected:
    static Ref<RectTransform> Box(const Ref<Transform>& parent, Vec2 size) {
        const Ref<RectTransform> rect = RectOf(GameObject::Create<RectTransform>("Box", parent));
        rect->SetSize(size);
        return rect;
    }

    template <class Area>
    Ref<Area> MakeArea() {
        const Ref<RectTransform> canvas = Box({}, {}), viewport = Box(canvas, {400, 400});
        // The canvas stays inactive until the area has its viewport and content, so the area does
        // not awake half set up.
        canvas->gameObject->SetActive(false);
        canvas->gameObject->AddComponent<Canvas>();
        // The image gives the finger something to hit; without a raycast target the drags would
        // not reach the area.
        viewport->gameObject->AddComponent<Image>()->raycastTarget = true;
        const Ref<Area> area = viewport->gameObject->AddComponent<Area>();
        area->viewport = viewport;
        area->content = Box(viewport, {400, 400});
        area->movementType = ScrollMovement::Clamped;
        canvas->gameObject->SetActive(true);
        return area;
    }

    Ref<CustomScrollView> MakeList() {
        Resources::AddTemplate("Item", [](Ref<Transform> parent) {
            return Box(parent, {100, 100})->gameObject->AddComponent<ScrollItemComponent>()->gameObject;
        });
        const Ref<ScrollRect> area = MakeArea<ScrollRect>();
        const Ref<CustomScrollView> list = area->gameObject->AddComponent<CustomScrollView>();
        list->scrollRect = area;
        list->content = area->content;
        return list;
    }

    // The data of the item views on screen, in the order of their indices.
    static std::string Shown(const CustomScrollView& list) {
        // The map sorts by data index because recycled views need not be children in that order.
        // Two views with the same index would count as one.
        std::map<int, char> byIndex;
        for (const auto& item : list.content->GetComponentsInChildren<ScrollItemComponent>())
            byIndex[item->dataIndex] = item->GetData<char>();
        std::string shown;
        for (const auto& [index, letter] : byIndex) shown += letter;
        return shown;
    }

    // Moves a finger from the centre of the area by an offset in its local units. The first Step
    // lets the layout settle before positions are read, the move is spread over frames like a real
    // drag, and the closing wait lets any movement or snap come to rest.
    void Drag(const Ref<RectTransform>& area, Vec2 by) {
        constexpr int STEPS = 30;
        Step();
        const Vec2 from = area->ScreenCenter(), to = area->LocalToScreen(by);
        InputFeed::FingerDown(0, from);
        for (int step = 0; step <= STEPS; ++step, Step()) InputFeed::FingerMove(0, Lerp(from, to, 1.f * step / STEPS));
        InputFeed::FingerUp(0, to);
        RunFor(3);
    }

    std::string letters = "abcdefghijklmnopqrstuvwxyz";
    // The source reads letters at the moment of the call, so a test must edit the string first and
    // then tell the list.
    CustomScrollView::DataSource source = [this](int index) { return letters.at(index); };
};

TEST_F(ScrollViews, ALongListRecyclesAFewViewsAndFollowsItsData) {
    const Ref<CustomScrollView> list = MakeList();
    list->Init(std::vector(letters.size(), 0), source, {{0, "Item"}});
    EXPECT_EQ(Shown(*list), "abc");

    list->ScrollToBottom(true);
    RunFor(1);
    EXPECT_EQ(Shown(*list), "wxyz");
    EXPECT_LE(list->content->ChildCount(), 7);

    // Index 24 is "y". Both the string and the list lose it, and "v" moves into view to fill the
    // gap.
    letters.erase(24, 1);
    list->RemoveItem(24);
    Step();
    EXPECT_EQ(Shown(*list), "vwxz");

    letters.insert(0, "!");
    list->InsertItem(0, 0);
    // No template is registered for type 9, so this item is refused with one error, and the
    // insertion made before it must still show.
    list->AddItem(9);
    Step();
    EXPECT_EQ(Shown(*list), "!ab");
    EXPECT_EQ(log.TakeErrors("ItemType 9"), 1);
}

TEST_F(ScrollViews, ALoopRunsOnPastItsDataAndSnapsToTheItemInFocus) {
    const Ref<CustomScrollView> list = MakeList();
    list->enableDynamicContentExpansion = list->enableSnap = list->enableFocusScaling = true;
    list->Init({0, 0, 0}, source, {{0, "Item"}});

    // A drag of 240 is a little over two rows of 110. Snapping after each one, four drags come to
    // row 8, far beyond the three items given.
    for (int drag = 0; drag < 4; ++drag) Drag(list->scrollRect->viewport, {0, 240});

    EXPECT_FLOAT_EQ(list->ScrollPosition().y, 8 * 110);
    // Comparing two conditions checks both directions: the item at index 8 has the focus scale and
    // no other item has it.
    for (const auto& item : list->content->GetComponentsInChildren<ScrollItemComponent>())
        EXPECT_EQ(item->transform->LocalScale().x == list->focusScale, item->dataIndex == 8) << item->dataIndex;
    EXPECT_THAT(Shown(*list), testing::HasSubstr("abcab"));
}

TEST_F(ScrollViews, PagesComeToRestCentredUnlessLocked) {
    const Ref<SnapScrollView> pages = MakeArea<SnapScrollView>();
    pages->horizontal = true;
    pages->vertical = pages->inertia = false;
    // Four pages of 200 plus 100 of margin at either end, so that the first and last page can be
    // centred in the 400 wide viewport. The scroll range is then 1000 - 400 = 600, or three page
    // steps, and page 1 rests at 1/3.
    pages->content->SetSize({4 * 200 + 200, 400});
    pages->RTF_Item = Box(pages->content, {200, 200});
    std::vector<int> visited;
    pages->OnChangeItemIndexEvent.Add(pages, [&](int index) { visited.push_back(index); });
    pages->Init();
    pages->ResetItemNormals();
    pages->GoItemPos(0, true);
    EXPECT_EQ(pages->TotalItemCount(), 4);

    Drag(pages->viewport, {-170, 0});
    EXPECT_NEAR(pages->HorizontalNormalizedPosition(), 1 / 3.f, 1e-4f);
    // The lock stops the finger but not GoItemPos, which still reaches page 3. Page 4 is out of
    // range, so neither it nor the locked drag adds a visit.
    pages->dragLock = true;
    Drag(pages->viewport, {-170, 0});
    pages->GoItemPos(3, false);
    pages->GoItemPos(4, false);
    RunFor(1);
    EXPECT_THAT(visited, ElementsAre(1, 3));
}

}  // namespace
