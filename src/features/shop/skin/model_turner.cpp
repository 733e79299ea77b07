/*
 * Measures each drag from the press, not from the previous event, so small errors do not add up.
 */
#include "features/shop/skin/model_turner.h"

void ModelTurner::Awake() { RememberBase(); }

// The screen that owns it may reset the turn before this has woken.
void ModelTurner::RememberBase() {
    // Only the first call stores the rotation; later ones would store a turned model.
    if (std::exchange(_hasBase, true)) return;
    _baseRotate = _downRotate = model->LocalRotation();
}

void ModelTurner::OnDragPossible(PointerEvent& event) {
    _downRotatePos = event.position;
    _downRotate = model->LocalRotation();
}

void ModelTurner::OnDrag(PointerEvent& event) {
    // Moving from 200 to 300 gives -100 * 0.3 = -30 degrees.
    const float degrees = (Along(_downRotatePos) - Along(event.position)) * DEGREES_PER_UNIT;
    model->SetLocalRotation(_downRotate * Euler(0, degrees, 0));
}

void ModelTurner::ResetTurn() {
    RememberBase();
    model->SetLocalRotation(_baseRotate);
}
