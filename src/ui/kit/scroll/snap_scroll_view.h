#pragma once

#include "engine/core/curve.h"
#include "engine/ui/controls/scroll_rect.h"

class LayoutGroup;

// A horizontal list of equally wide pages that always comes to rest with one of them centred. Its content is padded so
// that the first and the last can be.
class SnapScrollView : public ScrollRect {
public:
    Ref<LayoutGroup> HLG_Contents;
    // Any one page, for its width.
    Ref<RectTransform> RTF_Item;
    LINKS_WITH(ScrollRect, RTF_Item)

    Curve curve = Curve::EaseInOut();
    // A coasting list snaps below snapLimitVelocity, a released one below snapThreshold.
    float snapLimitVelocity = 200, snapThreshold = 10, snapLimitDuration = 0.25f;
    bool dragLock = false;

    Event<> OnBeginScrollEvent, OnEndedScrollEvent;
    Event<int> OnChangeItemIndexEvent;

    void Init();
    // Call it once the pages are in the content.
    void ResetItemNormals();
    void GoItemPos(int index, bool immediate);
    void SetItemIndex(int index);

    bool IsInited() const { return _isInited; }
    int ItemIndex() const { return _itemIndex; }
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void StartSnap();
    Routine Snap();
    Routine GoTo(int index);
    Routine Glide(float to, float seconds);

    std::vector<float> _itemNormlas;
    float _itemWidth = 0, _spacing = 0, _padding = 0;
    int _itemIndex = 0;
    bool _isInited = false, _isOnDrag = false;
    RoutineHandle _motion;
};
