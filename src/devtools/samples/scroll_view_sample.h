#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "ui/kit/scroll/custom_scroll_view.h"

class Button;
class Image;
class TextLabel;

// The data behind one cell of the sample.
struct TestDataItem {
    int Id = 0;
    std::string Title, Description;
};

// A plain cell of the sample list.
class TestCellView : public Component {
public:
    static constexpr char INNER_PATH[] = "Samples/ScrollInnerCell";
    static constexpr int INNER_ITEM_COUNT = 3;

    Ref<TextLabel> _txtTitle, _txtDescription;
    Ref<Button> _btnClick;
    // An inner list that returns to its start with each new data, in the cells that have one.
    Ref<CustomScrollView> _scrollView;
    LINKS(_txtTitle, _txtDescription, _btnClick)

    void Awake() override;
    void UpdateData(const std::any& data);
    void UpdateDataByIndex(int index);
};

// The recycling list's test bed: a thousand items in three kinds of cells, and buttons for every change of the list.
class TestScrollManager : public Component {
public:
    static constexpr int TEST_ITEM_COUNT = 1000;
    static constexpr char TYPE_PATHS[3][24] = {"Samples/ScrollCell0", "Samples/ScrollCell1", "Samples/ScrollCell2"};

    Ref<CustomScrollView> _scrollView;
    LINKS(_scrollView)

    void Start() override;
    const std::vector<TestDataItem>& Data() const { return _testDataList; }

    void ScrollToTop() { _scrollView->ScrollToTop(true); }
    void ScrollToBottom() { _scrollView->ScrollToBottom(true); }
    void ScrollToMiddle() { _scrollView->ScrollToIndex(Count() / 2, true); }
    void AddNewItem();
    void RemoveLastItem();
    void RefreshAllItems();
    void ClearAllItems();
    void InsertItemAtIndex(int index);
    void InsertItemInMiddle() { InsertItemAtIndex(Count() / 2); }
    void InsertItemAtRandom();
    void RemoveItemAtIndex(int index);
    void RemoveItemInMiddle();
    void InsertItemNearVisible();
    void SetAlignmentStart();
    void SetAlignmentCenter();
    void SetAlignmentEnd();

private:
    int Count() const { return static_cast<int>(_testDataList.size()); }
    static TestDataItem Item(int id);

    std::vector<TestDataItem> _testDataList;
    int insertCount = 0;
};

namespace ScrollViewSample {
inline constexpr char SCENE[] = "ScrollViewSample";
}
