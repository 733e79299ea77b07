#pragma once

#include "engine/engine.h"

// Scales its rectangle to its parent's, once.
class UISimpleRectMatchScaler : public Component {
public:
    // Expand goes by the axis that overflows more.
    enum class EMatchMode { Width, Height, Expand };
    EMatchMode matchMode = EMatchMode::Expand;

    void Start() override;
};

// Anchors its rectangle, whose parent fills the screen, to the safe area or to the margin beside it.
class SafeAreaFitter : public Component {
public:
    enum AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

    // Covers the margin of an axis that has one side named.
    bool isOuter = false;
    int type = Vertical;

    void LateUpdate() override;

private:
    Vec2 Span(bool low, bool high, float safeMin, float safeMax) const;

    std::optional<Rect> _fittedTo;
};
