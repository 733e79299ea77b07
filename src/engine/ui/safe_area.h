#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

enum class ExcludedTargetMode { TopAnchored, BottomAnchored, VerticalStretch };

// A child of a fitted panel that reaches back out to the screen's edge.
class ExcludedTarget {
public:
    ExcludedTarget(Ref<RectTransform> target, ExcludedTargetMode mode) : _target(target), _mode(mode) {}

    // Always starts from the layout that the target had the first time, so that refits do not drift.
    void Apply(float topInset, float bottomInset);

private:
    Ref<RectTransform> _target;
    ExcludedTargetMode _mode;
    bool _hasCachedBaseState = false;
    Vec2 _baseAnchoredPosition{0}, _baseOffsetMin{0}, _baseOffsetMax{0};
};

// Keeps its rectangle, whose parent fills the screen, clear of notches and gesture bars.
class SafeArea final : public Component {
public:
    // Whether the top and the bottom inset count, and what share of each.
    bool upper = true, under = true;
    float upperRatio = 1, underRatio = 1;
    std::vector<ExcludedTarget> excludedTargets;

    void Awake() override { Refresh(); }
    void Update() override;

    void Refresh();

private:
    struct Surroundings {
        Rect safeArea;
        Vec2 screenSize{0};
        float parentHeight = 0;

        bool operator==(const Surroundings&) const = default;
    };

    Surroundings Measure() const;
    Rect UsableArea() const;

    Surroundings _fittedTo;
};
