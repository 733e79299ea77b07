/*
 * Tracks whether a control is pressed and may be used, and shows it by a tint and a sinking part.
 * A press is judged as it lands, and BeginUse consults that verdict when the click comes.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) SetPressed(false);
    ShowState();
}

bool Selectable::AcceptsInput() const {
    return _interactable && IsActiveAndEnabled() && GroupState::At(*transform).interactable;
}

bool Selectable::IsSettling() const { return settleSeconds > 0 && Time::UnscaledNow() - _shownAt < settleSeconds; }

void Selectable::OnEnable() { _shownAt = Time::UnscaledNow(); }

void Selectable::OnPointerDown(PointerEvent&) {
    // Kept until the click, because the control may have settled by the time the finger lifts.
    _isEarlyPress = IsSettling();
    SetPressed(AcceptsInput() && !_isEarlyPress);
}

bool Selectable::BeginUse() const {
    if (!AcceptsInput() || _isEarlyPress) return false;
    EventSystem::ControlUsed().Raise();
    return true;
}

void Selectable::SetPressed(bool pressed) {
    // The offset is moved by a difference, so a repeated call must stop here or the part would
    // sink twice.
    if (std::exchange(_pressed, pressed) == pressed) return;
    if (sinkingPart) sinkingPart->SetOffsetMax(sinkingPart->OffsetMax() + Vec2(0, pressed ? -sinkDepth : sinkDepth));
    ShowState();
}

void Selectable::ShowState() {
    if (targetGraphic) targetGraphic->stateTint = !_interactable ? disabledTint : _pressed ? pressedTint : Color::WHITE;
}
