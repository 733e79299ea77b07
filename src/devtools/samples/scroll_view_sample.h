#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "ui/kit/scroll/custom_scroll_view.h"

class Button;
class Image;
class TextLabel;

// The data behind one cell of the sample.
struct TestDataItem {
    int Id = 0;
    std::string Title, Description;
    SpritePtr Icon;
    int ItemTypeValue = 0;

    // Item i of a generated list: its number as title and description.
    static TestDataItem Numbered(int id) { return {id, std::to_string(id), std::to_string(id)}; }
};

// A plain cell of the sample list: its item's title and description, or "Item 3" for data of another kind.
class TestCellView : public Component {
public:
    Ref<TextLabel> _txtTitle, _txtDescription;
    Ref<Image> _imgIcon;
    Ref<Button> _btnClick;
    LINKS(_txtTitle, _txtDescription, _btnClick)

    void Awake() override;
    void OnDestroy() override;
    virtual void UpdateData(const std::any& data);
    virtual void UpdateData(int index);
    void UpdateDataByIndex(int index);
};

// A cell that holds a short list of its own, which returns to its start whenever the cell shows other data.
class TestScrollCellView : public TestCellView {
public:
    static constexpr char INNER_PATH[] = "Samples/ScrollInnerCell";

    Ref<CustomScrollView> _scrollView;
    Template _type0Prefab{INNER_PATH};
    int _testItemCount = 3;
    LINKS(_txtTitle, _txtDescription, _btnClick, _scrollView)

    void Awake() override;
    void UpdateData(const std::any& data) override;
    void UpdateData(int index) override;
    const std::vector<TestDataItem>& Data() const { return _testDataList; }

private:
    std::vector<TestDataItem> _testDataList;
};

// The recycling list's test bed: a thousand items in three kinds of cells, and buttons for every change of the list.
class TestScrollManager : public Component {
public:
    static constexpr int TEST_ITEM_COUNT = 1000;
    static constexpr char TYPE_PATHS[3][24] = {"Samples/ScrollCell0", "Samples/ScrollCell1", "Samples/ScrollCell2"};

    Ref<CustomScrollView> _scrollView;
    LINKS(_scrollView)

    void Start() override;
    void OnDestroy() override;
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

    std::vector<TestDataItem> _testDataList;
    int insertCount = 0;
};

namespace ScrollViewSample {
inline constexpr char SCENE[] = "ScrollViewSample";
}
