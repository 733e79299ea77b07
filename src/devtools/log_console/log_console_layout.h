#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/event_system.h"

class Button;
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class TextLabel;
class Toggle;

// Reports the drags of the console's grip strip and of its splitter, in screen pixels.
class LogDragHandle : public Component, public DragHandler {
public:
    std::function<void(Vec2)> OnDragDelta;

    void OnBeginDrag(PointerEvent& event) override { _lastPosition = event.position; }
    void OnDrag(PointerEvent& event) override;

private:
    Vec2 _lastPosition{0};
};

// Sizes the console from its canvas, and lets the grip strip above it resize it and the splitter move the share of the
// list and the detail. The share is kept as a ratio, so a resized console keeps it within the smallest heights.
class LogConsoleLayout : public Component {
public:
    static constexpr float DEFAULT_CONSOLE_HEIGHT_RATIO = 0.75f, DEFAULT_LOG_AREA_RATIO = 0.7f;
    static constexpr float MIN_CONSOLE_HEIGHT = 320, MIN_LOG_HEIGHT = 120, MIN_DETAIL_HEIGHT = 80, SPLITTER_HEIGHT = 32;
    static constexpr float PANEL_HORIZONTAL_PADDING = 12, PANEL_BOTTOM_PADDING = 12, PANEL_SIDE_MARGIN = 24;
    static constexpr float SCROLLBAR_WIDTH = 20, GRIP_HEIGHT = 50, CANVAS_TOP_ROOM = 48;

    Ref<RectTransform> consolePanel, topResizeHandle, header, searchBar, bodyArea, logScrollView, splitterHandle,
        detailPanel;
    Ref<ScrollRect> logScrollRect;
    LINKS(consolePanel, topResizeHandle, header, searchBar, bodyArea, logScrollView, splitterHandle, detailPanel,
          logScrollRect)

    std::function<void()> OnLayoutApplied;

    void Awake() override;
    // Sizes the console at its first opening; later openings keep what the user left.
    void InitializeLayout();
    void ApplyLayout();
    void SetDetailPanelVisible(bool visible);
    void ShowDetailPanel() { SetDetailPanelVisible(true); }
    bool IsDetailPanelVisible() const { return _isDetailPanelVisible; }
    float ConsoleHeight() const { return _consoleHeight; }
    float LogAreaRatio() const { return _logAreaRatio; }

    void HandleConsoleTopDrag(Vec2 delta);
    void HandleSplitterDrag(Vec2 delta);

private:
    void ApplyConsolePanelSize();
    void ApplyBodyAreaInsets();
    void ApplyLogDetailSplit();
    void ApplyScrollbarInset();
    float GetBodyHeight();
    float GetCanvasHeight() const;
    float GetCanvasScaleFactor() const;

    Ref<Canvas> _canvas;
    float _consoleHeight = 0, _logAreaRatio = DEFAULT_LOG_AREA_RATIO;
    bool _isInitialized = false, _isDetailPanelVisible = true;
};

// The console's opacity slider and its "Raycast Pass Through" switch, which let the game be seen and played through it.
class LogConsoleAppearance : public Component {
public:
    static constexpr float PercentToAlpha = 0.01f;

    Ref<CanvasGroup> panelGroup;
    // The backgrounds that stop touches unless the console lets them through.
    std::vector<Ref<Image>> backgrounds;
    Ref<Slider> opacitySlider;
    Ref<TextLabel> opacityValue;
    Ref<Toggle> passThroughToggle;
    LINKS(panelGroup, opacitySlider, opacityValue, passThroughToggle)

    void Start() override;
    void OnDestroy() override;
    void AddBackgroundRaycastListener(Owner owner, std::function<void(bool)> listener);
    void RemoveBackgroundRaycastListener(Owner owner);
    bool IsPassThrough() const { return _isPassThrough; }
    void ApplyOpacity(float percent);
    void ApplyBackgroundRaycast(bool isPassThrough);

private:
    Event<bool> _passThroughChanged;
    bool _isPassThrough = false;
};

// Lets the floating button be moved: held for a moment it grows and lightens and follows the finger, and stays inside
// its canvas when let go. A short tap stays a tap.
class FloatingButtonMover : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float LONG_PRESS_SECONDS = 0.4f, MOVE_MODE_SCALE = 1.12f, EDGE_PADDING = 8, LIGHTEN = 0.15f;

    Ref<RectTransform> target;
    Ref<Button> button;
    LINKS(target, button)

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    bool IsInMoveMode() const { return _isMoveMode; }

private:
    Routine WaitLongPress();
    Routine ClickableNextFrame();
    void EnterMoveMode();
    void ExitMoveMode(bool settle);
    void MoveTo(Vec2 screenPoint);
    void KeepInsideParent();

    RoutineHandle _waiting;
    bool _isPointerDown = false, _isMoveMode = false;
    Vec2 _downPosition{0}, _restingScale{1};
    Color _restingColor = Color::WHITE;
};
