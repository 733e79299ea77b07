#include "devtools/log_console/log_console_layout.h"

#include "engine/ui/rect_transform.h"

LogConsoleLayout::Sizes LogConsoleLayout::Measure(float canvasHeight, bool showsDetail) {
    Sizes sizes{};
    sizes.console = canvasHeight * CONSOLE_SHARE;
    sizes.body = std::max(sizes.console - HEADER_HEIGHT, 0.f);
    const float split = std::max(sizes.body - SPLITTER_HEIGHT, 0.f);
    sizes.detail = showsDetail ? split * DETAIL_SHARE : 0;
    sizes.list = showsDetail ? split - sizes.detail : sizes.body;
    return sizes;
}

void LogConsoleLayout::LateUpdate() {
    if (canvas->Size().y != _appliedHeight || detailPanel->ActiveSelf() != _appliedDetail) Apply();
}

void LogConsoleLayout::Apply() {
    _appliedHeight = canvas->Size().y;
    _appliedDetail = detailPanel->ActiveSelf();
    const Sizes sizes = Measure(_appliedHeight, _appliedDetail);
    panel->SetSizeDelta({panel->SizeDelta().x, sizes.console});
    detail->SetSizeDelta({detail->SizeDelta().x, sizes.detail});
    detail->SetAnchoredPosition({detail->AnchoredPosition().x, 0});
    splitter->gameObject->SetActive(_appliedDetail);
    splitter->SetAnchoredPosition({splitter->AnchoredPosition().x, sizes.detail});
    list->SetSizeDelta({list->SizeDelta().x, sizes.list});
    list->SetAnchoredPosition({list->AnchoredPosition().x, _appliedDetail ? sizes.detail + SPLITTER_HEIGHT : 0});
}
