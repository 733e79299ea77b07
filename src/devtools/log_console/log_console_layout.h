#pragma once

#include "engine/engine.h"

class RectTransform;

// Sizes the console from the canvas: three quarters of its height, a header of fixed height, and a body split between
// the list and the detail.
class LogConsoleLayout : public Component {
public:
    static constexpr float CONSOLE_SHARE = 0.75f, HEADER_HEIGHT = 246, SPLITTER_HEIGHT = 32, DETAIL_SHARE = 0.3f;

    struct Sizes {
        float console, body, list, detail;
    };

    Ref<RectTransform> canvas, panel, list, splitter, detail;
    Ref<GameObject> detailPanel;
    LINKS(canvas, panel, list, splitter, detail, detailPanel)

    static Sizes Measure(float canvasHeight, bool showsDetail = true);

    void InitializeLayout() { Apply(); }
    void LateUpdate() override;
    void Apply();

private:
    float _appliedHeight = -1;
    bool _appliedDetail = true;
};
