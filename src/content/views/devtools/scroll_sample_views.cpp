/*
 * Builds the developer scene for trying out the recycling scroll view, together with the cell
 * templates it shows. A screen canvas holds a TestScrollManager, a long vertical list and a grid
 * of buttons, each bound to one of the manager's operations. The cells come from templates
 * registered by type; the third type holds a horizontal list of its own, with a separate template
 * for its cells. RegisterScrollSampleViews has to run before the scene is used, so that the
 * template paths can be resolved.
 */
#include "content/gallery.h"
#include "content/views/devtools/devtools_views.h"
#include "content/views/hud/hud_parts.h"
#include "devtools/samples/scroll_view_sample.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "ui/kit/scroll/scroll_item_component.h"

using namespace ui;

namespace {

// Scrolls along exactly one axis. The ScrollRect and the CustomScrollView share the same content,
// so both work on one position. A vertical list keeps the direction that CustomScrollView starts
// with.
Ref<CustomScrollView> RecyclingList(Parent parent, std::string name, Vec2 size, bool horizontal = false) {
    const auto area = Make<ScrollRect>(parent, std::move(name)).Size(size.x, size.y).On("Well");
    area->horizontal = horizontal;
    area->vertical = !horizontal;
    area->viewport = Make<RectMask>(area, "Viewport").Stretch(10).Solid().rect;
    const Ref<CustomScrollView> list = area.Add<CustomScrollView>();
    list->scrollRect = area;
    list->content = area->content = Box(area->viewport, "Content");
    if (horizontal) list->direction = EScrollDirection::Horizontal;
    return list;
}

// The three kinds: a line, a card with its description, and a card with a short list of its own.
Ref<GameObject> BuildCell(Ref<Transform> parent, int type) {
    constexpr float HEIGHTS[] = {90, 150, 220};
    const auto card = Column(parent, 4).Named(Format("Cell{0}", type)).On("Card").Size(600, HEIGHTS[type]).Pad(12);
    card.Add<ScrollItemComponent>();
    // Type 2 gets the richer component, and `view` then refers to that same component, so the code
    // below fills the common fields in one way for all three types. `type` also indexes HEIGHTS,
    // so it has to be 0, 1 or 2.
    const Ref<TestScrollCellView> withList = type == 2 ? card.Add<TestScrollCellView>() : Ref<TestScrollCellView>();
    const Ref<TestCellView> view = withList ? Ref<TestCellView>(withList) : card.Add<TestCellView>();
    const auto top = Row(card, 10).Fill();
    view->_imgIcon = Icon(top, "Disc", 56).Tinted(TEAL);
    view->_txtTitle = Label(top, "", HEADING.To(Align::Left)).Grow();
    view->_btnClick = TextButton(top, "Tap", "Btn_Blue2").Size(120, 60);
    view->_txtDescription = Label(card, "", NOTE.To(Align::Left)).Fill();
    view->_txtDescription->gameObject->SetActive(type == 1);
    // In the card of 220, the padding leaves 196; the row of 60, a gap of 4 and this list of 110
    // need 174 of it. The description is inactive for this type and takes no room.
    if (withList) withList->_scrollView = RecyclingList(card, "Inner", {560, 110}, true);
    return card;
}

// A cell of the inner list: its item's title over its description, and its own button.
Ref<GameObject> BuildInnerCell(Ref<Transform> parent) {
    const auto cell = Column(parent, 2).Named("InnerCell").On("Balloon").Size(170, 96).Pad(6);
    cell.Add<ScrollItemComponent>();
    const Ref<TestCellView> view = cell.Add<TestCellView>();
    const auto top = Row(cell, 6).Fill();
    view->_txtTitle = Label(top, "", BODY.To(Align::Left)).Grow();
    view->_btnClick = TextButton(top, "Tap", "Btn_Blue2").Size(64, 44);
    view->_txtDescription = Label(cell, "", NOTE.To(Align::Left)).Fill();
    return cell;
}

}  // namespace

void BuildScrollViewSampleScene(Ref<Transform> root) {
    const auto canvas = ScreenCanvas(root, "ScrollViewSample", HudOrder::HUD);
    Plate(canvas, BLUE, 0).Stretch();
    const auto column = Column(SafePanel(canvas), 14).Stretch().Pad(20);
    const Ref<TestScrollManager> manager = canvas.Add<TestScrollManager>();
    // At the top, as a way back is, and clear of the console's button in the bottom right corner.
    TextButton(column, "Game", "Btn_Green2").Named("Game").Size(210, 72)->onClick.Add(manager.Get(), [] {
        Scenes::Load("Loader");
    });
    manager->_scrollView = RecyclingList(column, "List", {660, 680});
    // The same as the height of the plainest cell, type 0 in BuildCell.
    manager->_scrollView->defaultItemHeight = 90;
    // Three columns of 210 with two gaps of 10 are 650 wide, just inside the list's 660. The
    // fourteen buttons and the spare cell fill five rows.
    const auto buttons = Grid(column, 3, {210, 72}, 10);
    const auto button = [&](const char* name, void (TestScrollManager::*operation)()) {
        TextButton(buttons, name, "Btn_Cream2").Named(name)->onClick.Add(manager.Get(), operation);
    };
    button("Top", &TestScrollManager::ScrollToTop);
    button("Middle", &TestScrollManager::ScrollToMiddle);
    button("Bottom", &TestScrollManager::ScrollToBottom);
    button("Add", &TestScrollManager::AddNewItem);
    button("Insert", &TestScrollManager::InsertItemInMiddle);
    button("Random", &TestScrollManager::InsertItemAtRandom);
    button("Near", &TestScrollManager::InsertItemNearVisible);
    button("Remove", &TestScrollManager::RemoveItemInMiddle);
    button("Last", &TestScrollManager::RemoveLastItem);
    button("Refresh", &TestScrollManager::RefreshAllItems);
    button("Clear", &TestScrollManager::ClearAllItems);
    button("Start", &TestScrollManager::SetAlignmentStart);
    button("Center", &TestScrollManager::SetAlignmentCenter);
    button("End", &TestScrollManager::SetAlignmentEnd);
    // The last cell stays empty under the console's button.
    Box(buttons, "Spare");
}

void RegisterScrollSampleViews() {
    // `type` is captured by value, because each builder is called after the loop has moved on. A
    // further type needs a path in TYPE_PATHS and a height in BuildCell.
    for (int type = 0; type < 3; ++type)
        Resources::AddTemplate(TestScrollManager::TYPE_PATHS[type],
                               [type](Ref<Transform> parent) { return BuildCell(parent, type); });
    Resources::AddTemplate(TestScrollCellView::INNER_PATH, BuildInnerCell);
    Gallery::AddView("devtools/scroll_sample", [](GalleryRun& run) {
        const Ref<GameObject> root = GameObject::Create<RectTransform>("Sample");
        BuildScrollViewSampleScene(root->transform);
        run.RunFor(0.5f);
    });
}
