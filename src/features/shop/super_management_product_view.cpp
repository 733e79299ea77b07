/*
 * Slides ProductViews by one card for an arrow press. OnButtonEvent starts Co_MoveTo, which stores
 * the new index only when the slide ends and then has UpdateButtons bring the arrows and dots in
 * line.
 */
#include "features/shop/super_management_product_view.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_transform.h"

void SuperManagementProductView::UpdateButtons() {
    // Without items this is 0, which keeps the clamp's range valid and hides both arrows.
    const int last = std::max(static_cast<int>(_items.size()) - 1, 0);
    _visibleItemIndex = std::clamp(_visibleItemIndex, 0, last);
    BTN_MoveLeft->gameObject->SetActive(_visibleItemIndex > 0);
    BTN_MoveRight->gameObject->SetActive(_visibleItemIndex < last);
    for (int i = 0; i < std::ssize(LIST_CLS_ContentsBtn); ++i) {
        LIST_CLS_ContentsBtn[i].GO_Off->SetActive(i != _visibleItemIndex);
        LIST_CLS_ContentsBtn[i].GO_On->SetActive(i == _visibleItemIndex);
    }
}

void SuperManagementProductView::OnButtonEvent(Ref<Button> button) {
    if (button == BTN_MoveLeft && _visibleItemIndex > 0) StartRoutine(Co_MoveTo(_visibleItemIndex - 1));
    if (button == BTN_MoveRight && _visibleItemIndex < std::ssize(_items) - 1)
        StartRoutine(Co_MoveTo(_visibleItemIndex + 1));
}

Routine SuperManagementProductView::Co_MoveTo(int index) {
    // The strip moves left as the index grows: card 2 lies at -1120.
    const Vec2 from = ProductViews->AnchoredPosition(), to{static_cast<float>(index) * -PITCH, 0};
    for (float elapsed = 0; elapsed < MOVE_SECONDS; elapsed += Time::Delta()) {
        const float t = std::clamp(_curve.Evaluate(elapsed / MOVE_SECONDS), 0.f, 1.f);
        ProductViews->SetAnchoredPosition(from + (to - from) * t);
        co_await NextFrame();
    }
    // The loop stops short of the full time, so the exact place is set here.
    ProductViews->SetAnchoredPosition(to);
    _visibleItemIndex = index;
    UpdateButtons();
}
