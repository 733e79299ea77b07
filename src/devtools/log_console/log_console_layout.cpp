/*
 * Places the parts of the log console by writing anchors and offsets, and handles the drags,
 * opacity, touch pass-through and floating button around it. Drag handles report screen-pixel
 * steps, which the layout divides by the canvas scale and turns into a console height or a
 * list-to-detail ratio. It then applies the rectangles from the outside in, because each inner
 * height is measured from the outer one, and tells its listener through OnLayoutApplied. Nothing
 * is applied by ApplyLayout until InitializeLayout has chosen the first sizes. The floating button
 * works apart from this, as a small press, hold and drag state machine driven by routines.
 */
#include "devtools/log_console/log_console_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace {

// The rectangle's own object is tried before its children. A missing rectangle or handle gives an
// empty reference, and the caller then leaves that drag unconnected.
Ref<LogDragHandle> HandleOn(const Ref<RectTransform>& rect) {
    if (!rect) return {};
    if (const Ref<LogDragHandle> handle = rect->gameObject->GetComponent<LogDragHandle>()) return handle;
    return rect->gameObject->GetComponentInChildren<LogDragHandle>(true);
}

}  // namespace

void LogDragHandle::OnDrag(PointerEvent& event) {
    // The exchange stores the new position and yields the old one, so each event reports only the
    // step since the last: from 100 to 130 reports 30. OnBeginDrag sets the first position,
    // without which the first step would be measured from an earlier drag.
    const Vec2 delta = event.position - std::exchange(_lastPosition, event.position);
    if (OnDragDelta) OnDragDelta(delta);
}

void LogConsoleLayout::Awake() {
    _canvas = consolePanel ? consolePanel->EnclosingCanvas() : Ref<Canvas>();
    if (const Ref<LogDragHandle> grip = HandleOn(topResizeHandle))
        grip->OnDragDelta = [this](Vec2 delta) { HandleConsoleTopDrag(delta); };
    if (const Ref<LogDragHandle> splitter = HandleOn(splitterHandle))
        splitter->OnDragDelta = [this](Vec2 delta) { HandleSplitterDrag(delta); };
}

// In canvas units. Without a canvas it falls back to screen pixels, which agrees with the scale
// factor of 1 that GetCanvasScaleFactor then gives.
float LogConsoleLayout::GetCanvasHeight() const {
    if (!_canvas) return Screen::Size().y;
    // A console that has only just been shown may not have been fitted to the window yet.
    _canvas->FitToScreen();
    return RectOf(_canvas)->Size().y;
}

float LogConsoleLayout::GetCanvasScaleFactor() const { return _canvas ? _canvas->ScaleFactor() : 1; }

void LogConsoleLayout::InitializeLayout() {
    // The default height is taken from the canvas once. A canvas 1000 high gives a console of 750,
    // and later calls only reapply what the drags have left.
    if (!_isInitialized) {
        _consoleHeight = GetCanvasHeight() * DEFAULT_CONSOLE_HEIGHT_RATIO;
        _logAreaRatio = DEFAULT_LOG_AREA_RATIO;
        _isInitialized = true;
    }
    ApplyLayout();
}

void LogConsoleLayout::ApplyLayout() {
    if (!_isInitialized) return;
    // The order matters: the body stretches with the panel, and the split reads the body's height.
    ApplyConsolePanelSize();
    ApplyBodyAreaInsets();
    ApplyLogDetailSplit();
    if (OnLayoutApplied) OnLayoutApplied();
}

void LogConsoleLayout::ApplyConsolePanelSize() {
    consolePanel->SetAnchors({0, 0}, {1, 0});
    consolePanel->SetPivot({0.5f, 0});
    // The anchors lie on the parent's bottom edge, so the offsets are plain distances from it: a
    // height of 750 spans from 12 to 762, with 24 free at either side.
    consolePanel->SetOffsets({PANEL_SIDE_MARGIN, PANEL_BOTTOM_PADDING},
                             {-PANEL_SIDE_MARGIN, PANEL_BOTTOM_PADDING + _consoleHeight});
    if (!topResizeHandle) return;
    // A grip strip directly above the panel.
    topResizeHandle->SetAnchors({0, 1}, {1, 1});
    topResizeHandle->SetPivot({0.5f, 1});
    topResizeHandle->SetOffsets({0, 0}, {0, GRIP_HEIGHT});
}

void LogConsoleLayout::ApplyBodyAreaInsets() {
    // A missing part takes no room. The sizes are read afresh on each call, so a changed header or
    // search bar is taken into account.
    const float grip = topResizeHandle ? topResizeHandle->Size().y : 0, bar = header ? header->Size().y : 0,
                search = searchBar ? searchBar->Size().y : 0;
    bodyArea->SetAnchors({0, 0}, {1, 1});
    bodyArea->SetOffsets({PANEL_HORIZONTAL_PADDING, PANEL_BOTTOM_PADDING},
                         {-PANEL_HORIZONTAL_PADDING, -(grip + bar + search)});
}

void LogConsoleLayout::ApplyLogDetailSplit() {
    const float body = bodyArea->Size().y;
    // A body without height has not been laid out or has no room, and dividing by it would spoil
    // the ratio.
    if (body <= 0) return;
    if (_isDetailPanelVisible) {
        detailPanel->gameObject->SetActive(true);
        splitterHandle->gameObject->SetActive(true);
        // Below 32 + 120 + 80 = 232 the two smallest heights cannot both be met, so the rectangles
        // and the ratio stay as they were.
        if (body < SPLITTER_HEIGHT + MIN_LOG_HEIGHT + MIN_DETAIL_HEIGHT) return;
        const float available = body - SPLITTER_HEIGHT;
        // The list's minimum caps the detail first, then the detail's own minimum is applied. The
        // check above ensures that the two do not conflict.
        const float detail =
            std::max(std::min(available * (1 - _logAreaRatio), available - MIN_LOG_HEIGHT), MIN_DETAIL_HEIGHT);
        // The limited share replaces the wanted one. With a body of 232, 200 is available and a
        // ratio of 0.7 asks for a detail of 60; it gets 80, and the ratio becomes 0.6, which a
        // later, taller console starts from.
        _logAreaRatio = (available - detail) / available;
        detailPanel->SetAnchors({0, 0}, {1, 0});
        detailPanel->SetPivot({0.5f, 0});
        detailPanel->SetOffsets({0, 0}, {0, detail});
        splitterHandle->SetAnchors({0, 0}, {1, 0});
        splitterHandle->SetPivot({0.5f, 0});
        splitterHandle->SetOffsets({0, detail}, {0, detail + SPLITTER_HEIGHT});
        splitterHandle->SetAsLastSibling();
        logScrollView->SetAnchors({0, 0}, {1, 1});
        // The list takes what is left above the splitter, so the three parts meet without gap or
        // overlap.
        logScrollView->SetOffsets({0, detail + SPLITTER_HEIGHT}, {0, 0});
    } else {
        detailPanel->gameObject->SetActive(false);
        splitterHandle->gameObject->SetActive(false);
        logScrollView->SetAnchors({0, 0}, {1, 1});
        logScrollView->SetOffsets({0, 0}, {0, 0});
    }
    ApplyScrollbarInset();
}

void LogConsoleLayout::ApplyScrollbarInset() {
    // Keeps a strip at the right of the viewport free for the scrollbar, so that rows do not run
    // beneath it.
    if (!logScrollRect || !logScrollRect->viewport) return;
    logScrollRect->viewport->SetAnchors({0, 0}, {1, 1});
    logScrollRect->viewport->SetOffsets({0, 0}, {-SCROLLBAR_WIDTH, 0});
}

void LogConsoleLayout::SetDetailPanelVisible(bool visible) {
    // An unchanged state does no work and sends no notice, so callers may ask for the panel
    // repeatedly.
    if (std::exchange(_isDetailPanelVisible, visible) == visible) return;
    ApplyLogDetailSplit();
    if (OnLayoutApplied) OnLayoutApplied();
}

void LogConsoleLayout::HandleConsoleTopDrag(Vec2 delta) {
    // The lower limit wins where the two cross.
    _consoleHeight =
        std::max(std::min(_consoleHeight + delta.y / GetCanvasScaleFactor(), GetCanvasHeight() - CANVAS_TOP_ROOM),
                 MIN_CONSOLE_HEIGHT);
    ApplyLayout();
}

float LogConsoleLayout::GetBodyHeight() {
    // The insets are applied first, so that the height measured fits the present header and search
    // bar.
    ApplyBodyAreaInsets();
    return bodyArea->Size().y;
}

void LogConsoleLayout::HandleSplitterDrag(Vec2 delta) {
    const float available = GetBodyHeight() - SPLITTER_HEIGHT;
    if (available <= 0) return;
    const float detail = std::max(
        std::min(delta.y / GetCanvasScaleFactor() + available * (1 - _logAreaRatio), available - MIN_LOG_HEIGHT),
        MIN_DETAIL_HEIGHT);
    _logAreaRatio = 1 - detail / available;
    ApplyLogDetailSplit();
    if (OnLayoutApplied) OnLayoutApplied();
}

// Each control's present value is applied once by hand, since its handler only hears of later
// changes.
void LogConsoleAppearance::Start() {
    if (opacitySlider) {
        opacitySlider->onValueChanged.Add(this, [this](float percent) { ApplyOpacity(percent); });
        ApplyOpacity(opacitySlider->Value());
    }
    if (passThroughToggle) {
        passThroughToggle->onValueChanged.Add(this, [this](bool on) { ApplyBackgroundRaycast(on); });
        ApplyBackgroundRaycast(passThroughToggle->IsOn());
    }
}

void LogConsoleAppearance::OnDestroy() {
    if (opacitySlider) opacitySlider->onValueChanged.Remove(this);
    if (passThroughToggle) passThroughToggle->onValueChanged.Remove(this);
}

// The listener is not called with the present state on joining. One that needs it reads
// IsPassThrough as well, as LogItemUI does.
void LogConsoleAppearance::AddBackgroundRaycastListener(Owner owner, std::function<void(bool)> listener) {
    _passThroughChanged.Add(owner, std::move(listener));
}

void LogConsoleAppearance::RemoveBackgroundRaycastListener(Owner owner) { _passThroughChanged.Remove(owner); }

void LogConsoleAppearance::ApplyOpacity(float percent) {
    // The alpha keeps fractions that the label rounds away: 74.6 gives an alpha of 0.746 and the
    // text "75%".
    if (panelGroup) panelGroup->alpha = percent * PercentToAlpha;
    if (opacityValue) opacityValue->SetText(std::to_string(static_cast<int>(std::nearbyint(percent))) + "%");
}

void LogConsoleAppearance::ApplyBackgroundRaycast(bool isPassThrough) {
    // Stored before the listeners are told, so that one asking IsPassThrough gets the new state.
    _isPassThrough = isPassThrough;
    for (const Ref<Image>& background : backgrounds)
        if (background) background->raycastTarget = !isPassThrough;
    _passThroughChanged.Raise(isPassThrough);
}

void FloatingButtonMover::Awake() {
    if (!target) target = RectOf(*this);
    if (!button) button = gameObject->GetComponent<Button>();
    // The resting look is read once, before any move mode, and ExitMoveMode returns to it.
    _restingScale = Vec2(target->LocalScale());
    if (const Ref<Image> image = target->gameObject->GetComponent<Image>()) _restingColor = image->color;
}

void FloatingButtonMover::OnPointerDown(PointerEvent& event) {
    _isPointerDown = true;
    _downPosition = event.position;
    StopRoutine(_waiting);
    _waiting = StartRoutine(WaitLongPress());
}

Routine FloatingButtonMover::WaitLongPress() {
    // Counts unscaled time, so the hold does not depend on the game's time scale. The loop also
    // ends on release, hence the second look at the flag below.
    for (float elapsed = 0; elapsed < LONG_PRESS_SECONDS && _isPointerDown;) {
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    if (_isPointerDown) EnterMoveMode();
}

void FloatingButtonMover::OnBeginDrag(PointerEvent&) {
    // A quick drag is no long press.
    if (!_isMoveMode) StopRoutine(_waiting);
}

void FloatingButtonMover::OnDrag(PointerEvent& event) {
    // Until the hold is complete, drags do not move the button.
    if (_isMoveMode) MoveTo(event.position);
}

void FloatingButtonMover::OnPointerUp(PointerEvent&) {
    _isPointerDown = false;
    StopRoutine(_waiting);
    if (!_isMoveMode) return;
    ExitMoveMode(true);
    // The release is no click.
    StartRoutine(ClickableNextFrame());
}

Routine FloatingButtonMover::ClickableNextFrame() {
    // The button stays disabled for the rest of this frame, so that the release ending a move does
    // not also press it.
    co_await NextFrame();
    if (button) button->SetInteractable(true);
}

void FloatingButtonMover::OnDisable() {
    // Clearing the flag makes a running WaitLongPress end without entering move mode. The button
    // is enabled here directly, so it does not depend on ClickableNextFrame finishing.
    _isPointerDown = false;
    if (_isMoveMode) ExitMoveMode(false);
    if (button) button->SetInteractable(true);
}

void FloatingButtonMover::EnterMoveMode() {
    if (_isMoveMode) return;
    _isMoveMode = true;
    if (button) button->SetInteractable(false);
    // Scale and colour are worked out from the resting values, so repeated moves do not add up. A
    // channel of 0.9 stops at 1, and the alpha is kept.
    target->SetLocalScale(Vec3(_restingScale * MOVE_MODE_SCALE, 1));
    if (const Ref<Image> image = target->gameObject->GetComponent<Image>()) {
        image->color = {std::min(_restingColor.r + LIGHTEN, 1.f), std::min(_restingColor.g + LIGHTEN, 1.f),
                        std::min(_restingColor.b + LIGHTEN, 1.f), _restingColor.a};
    }
    MoveTo(_downPosition);
}

void FloatingButtonMover::ExitMoveMode(bool settle) {
    _isMoveMode = false;
    target->SetLocalScale(Vec3(_restingScale, 1));
    if (const Ref<Image> image = target->gameObject->GetComponent<Image>()) image->color = _restingColor;
    // Done after the scale is restored, because the corners are measured with the current scale.
    if (settle) KeepInsideParent();
}

namespace {

// Where the rectangle's anchors put its pivot when its anchored position is 0, in its parent's space.
Vec2 AnchorReference(const RectTransform& rect, const Rect& room) {
    // Stretched anchors count by their midpoint. In a parent reaching from -500 to 500, anchors at
    // 1 give 500.
    return room.Min() + room.Size() * ((rect.AnchorMin() + rect.AnchorMax()) * 0.5f);
}

}  // namespace

// The button's pivot, its bottom right corner, follows the finger.
void FloatingButtonMover::MoveTo(Vec2 screenPoint) {
    const Ref<RectTransform> parent = target->ParentRect();
    if (!parent) return;
    const std::optional<Vec2> local = parent->ScreenToLocal(screenPoint);
    if (!local) return;
    // An anchored position is relative to the anchors: a finger at 300 with the anchors at 500
    // gives -200.
    target->SetAnchoredPosition(*local - AnchorReference(*target, parent->LocalRect()));
    KeepInsideParent();
}

void FloatingButtonMover::KeepInsideParent() {
    const Ref<RectTransform> parent = target->ParentRect();
    if (!parent) return;
    const Rect& room = parent->LocalRect();
    // The corners in the parent's space, as its scale makes them now.
    const Vec2 pivot = AnchorReference(*target, room) + target->AnchoredPosition(), scale(target->LocalScale());
    const Vec2 low = pivot + target->LocalRect().Min() * scale, high = pivot + target->LocalRect().Max() * scale;
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        // Moves the button by just the amount it sticks out. With the parent's edge at -500 and a
        // low corner at -510, the shift is -500 + 8 + 510 = 18.
        if (low[axis] < room.Min()[axis] + EDGE_PADDING) shift[axis] += room.Min()[axis] + EDGE_PADDING - low[axis];
        if (high[axis] > room.Max()[axis] - EDGE_PADDING) shift[axis] += room.Max()[axis] - EDGE_PADDING - high[axis];
    }
    if (shift != Vec2(0)) target->SetAnchoredPosition(target->AnchoredPosition() + shift);
}
