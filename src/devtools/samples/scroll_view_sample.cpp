/*
 * Feeds scroll lists with numbered items and drives changes to the big one. TestScrollManager
 * holds the items in a vector, and the view reads them by index through a callback, so each edit
 * changes the vector first and then tells the view the same index. Cells get their data from a
 * ScrollItemComponent on the same object, as an index or as an std::any. An index outside the
 * vector yields an empty any, which a cell ignores.
 */
#include "devtools/samples/scroll_view_sample.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/kit/scroll/scroll_item_component.h"

namespace {

void Say(std::string_view text) { Log::Info("[TestScrollManager] " + std::string(text)); }

}  // namespace

void TestCellView::Awake() {
    // The component is used without a test, so a cell's object must carry a ScrollItemComponent.
    const Ref<ScrollItemComponent> item = GetComponent<ScrollItemComponent>();
    // Both handlers call the virtual UpdateData, so a derived cell that overrides it needs no
    // subscriptions of its own.
    item->onUpdateDataWithIndex.Add(this, [this](int index) { UpdateData(index); });
    item->onUpdateDataWithItem.Add(this, [this](const std::any& data) { UpdateData(data); });
    _btnClick->onClick.Add(this, [] { Log::Info("[TestCellView] Button clicked"); });
}

void TestCellView::OnDestroy() {
    if (_btnClick) _btnClick->onClick.Remove(this);
}

void TestCellView::UpdateData(const std::any& data) {
    // The pointer form of any_cast returns null for an empty any or another type instead of
    // throwing; the cell then keeps the texts it had.
    const auto* item = std::any_cast<TestDataItem>(&data);
    if (!item) return;
    _txtTitle->SetText(item->Title);
    _txtDescription->SetText(item->Description);
    // Items made by Numbered have no Icon, so for them the image stays untouched.
    if (_imgIcon && item->Icon) _imgIcon->SetSprite(item->Icon);
}

void TestCellView::UpdateData(int index) { UpdateDataByIndex(index); }

void TestCellView::UpdateDataByIndex(int index) { _txtTitle->SetText(Format("Item {0}", index)); }

void TestScrollCellView::Awake() {
    TestCellView::Awake();
    for (int i = 0; i < _testItemCount; ++i) _testDataList.push_back(TestDataItem::Numbered(i));
    Say(Format("테스트 데이터 생성 완료: 총 {0}개", _testItemCount));
    // One zero for each item, {0, 0, 0} for three items: all of them use kind 0, the single prefab
    // given below.
    _scrollView->Init(std::vector(_testDataList.size(), 0),
                      [this](int index) {
                          return index >= 0 && index < static_cast<int>(_testDataList.size())
                                     ? std::any(_testDataList[index])
                                     : std::any();
                      },
                      {{0, _type0Prefab}});
    Say("InfiniteScrollView 초기화 완료");
}

void TestScrollCellView::UpdateData(const std::any& data) {
    TestCellView::UpdateData(data);
    // The inner items stay the same whatever the outer item is; only the scroll position has to be
    // reset when the cell is reused.
    _scrollView->ScrollReset();
}

void TestScrollCellView::UpdateData(int index) {
    UpdateDataByIndex(index);
    _scrollView->ScrollReset();
}

void TestScrollManager::Start() {
    std::vector<int> types;
    for (int i = 0; i < TEST_ITEM_COUNT; ++i) {
        _testDataList.push_back(TestDataItem::Numbered(i));
        // Kinds repeat 0, 1, 2, 0 and so on, matching the three templates passed to Init.
        types.push_back(i % 3);
    }
    Say(Format("테스트 데이터 생성 완료: 총 {0}개", Count()));
    _scrollView->Init(
        std::move(types),
        [this](int index) { return index >= 0 && index < Count() ? std::any(_testDataList[index]) : std::any(); },
        {{0, Template(TYPE_PATHS[0])}, {1, Template(TYPE_PATHS[1])}, {2, Template(TYPE_PATHS[2])}});
    Say("InfiniteScrollView 초기화 완료");
    _scrollView->OnItemClicked.Add(this, [this](int index) {
        if (index >= 0 && index < Count()) Say(Format("아이템 클릭: {0} - {1}", index, _testDataList[index].Title));
    });
    // Empty handlers subscribe to the remaining events; OnDestroy removes them by the same owner.
    _scrollView->OnScrollStarted.Add(this, [] {});
    _scrollView->OnScrollEnded.Add(this, [] {});
    _scrollView->OnItemBecameVisible.Add(this, [](int) {});
    _scrollView->OnItemBecameInvisible.Add(this, [](int) {});
}

void TestScrollManager::OnDestroy() {
    if (!_scrollView) return;
    _scrollView->OnItemClicked.Remove(this);
    _scrollView->OnScrollStarted.Remove(this);
    _scrollView->OnScrollEnded.Remove(this);
    _scrollView->OnItemBecameVisible.Remove(this);
    _scrollView->OnItemBecameInvisible.Remove(this);
    // The callback from Start captures this and reads _testDataList, so it is replaced before
    // Release and cannot reach a destroyed manager.
    _scrollView->SetGetDataItem([](int) { return std::any(); });
    _scrollView->Release();
}

void TestScrollManager::AddNewItem() {
    // The number is the count before the push: with 1000 items the new one is 1000. It is not
    // unique, for after a removal from the middle the next item repeats the last one's number.
    _testDataList.push_back(TestDataItem::Numbered(Count()));
    _scrollView->AddItem(0);
    Say("아이템 추가: " + _testDataList.back().Title);
}

void TestScrollManager::RemoveLastItem() {
    if (_testDataList.empty()) return;
    _testDataList.pop_back();
    // After pop_back, Count() equals the index of the removed item: 1000 items become 999, and
    // index 999 goes.
    _scrollView->RemoveItem(Count());
    Say(Format("아이템 제거: {0}", Count()));
}

void TestScrollManager::RefreshAllItems() {
    _scrollView->RefreshAll();
    Say("전체 갱신");
}

void TestScrollManager::ClearAllItems() {
    _testDataList.clear();
    _scrollView->ClearAll();
    Say("전체 삭제");
}

// An index just past the end appends; one further off changes nothing. Inserted cells take their kind in turn.
void TestScrollManager::InsertItemAtIndex(int index) {
    if (index < 0 || index > Count())
        return Log::Warning(Format("[TestScrollManager] 잘못된 인덱스: {0} (0~{1} 범위)", index, Count()));
    // The first insertion at 500 into 1000 items gets title "1000" and description "500_0".
    const TestDataItem item{Count(), std::to_string(Count()), Format("{0}_{1}", index, insertCount)};
    _testDataList.insert(_testDataList.begin() + index, item);
    _scrollView->InsertItem(index, insertCount % 3);
    // Raised only after both uses above, and not reset by ClearAllItems, so the kinds go on in
    // turn.
    ++insertCount;
    Say(Format("아이템 삽입: 인덱스 {0}, 제목: {1}", index, item.Title));
}

void TestScrollManager::InsertItemAtRandom() {
    if (_testDataList.empty()) return AddNewItem();
    // Count() itself would also be a valid result, as it appends.
    InsertItemAtIndex(Random::Range(0, Count()));
}

void TestScrollManager::RemoveItemAtIndex(int index) {
    if (index < 0 || index >= Count())
        return Log::Warning(Format("[TestScrollManager] 잘못된 인덱스: {0} (0~{1} 범위)", index, Count() - 1));
    _testDataList.erase(_testDataList.begin() + index);
    _scrollView->RemoveItem(index);
}

void TestScrollManager::RemoveItemInMiddle() {
    if (_testDataList.empty()) return Log::Warning("[TestScrollManager] 제거할 아이템이 없습니다");
    // Rounds down: five items give index 2, a single one gives 0.
    RemoveItemAtIndex(Count() / 2);
}

void TestScrollManager::InsertItemNearVisible() {
    // The visible count only chooses between the front and a third of the list: 1000 items give
    // 333. For an empty list min yields -1, which max lifts to 0.
    InsertItemAtIndex(_scrollView->VisibleItemCount() == 0 ? 0 : std::max(0, std::min(Count() - 1, Count() / 3)));
}

void TestScrollManager::SetAlignmentStart() {
    _scrollView->SetCrossAxisAlignment(ECrossAxisAlignment::Start);
    Say("교차축 정렬: Start");
}

void TestScrollManager::SetAlignmentCenter() {
    _scrollView->SetCrossAxisAlignment(ECrossAxisAlignment::Center);
    Say("교차축 정렬: Center");
}

void TestScrollManager::SetAlignmentEnd() {
    _scrollView->SetCrossAxisAlignment(ECrossAxisAlignment::End);
    Say("교차축 정렬: End");
}
