#pragma once

#include "engine/engine.h"

class CanvasGroup;
class Graphic;

// Fades and scales a popup in or out.
class ShowHideDirector : public Component {
public:
    std::vector<Ref<CanvasGroup>> canvasGroupList;
    std::vector<Ref<Graphic>> imageList;
    std::vector<Ref<Transform>> transforms;
    float duration = 0;
    Curve curveForShow = Curve::Linear(), curveForHide = Curve::Linear();
    // The hiding curve is the scale itself, instead of how much of it has gone.
    bool normalizedProgress = false;
    // The groups take input only once they are fully shown.
    bool controllableInteractable = false;

    // The state last asked for.
    bool IsShown() const { return _isShown.value_or(false); }
    void SetDuration(float seconds) { duration = seconds; }

    // Takes the hidden look at once.
    void Init() { Apply(0, 0); }
    // Asking for the state last asked for does nothing. That request, and one that is cut short, never calls back.
    void Show(Callback<> done = {}, bool isImmediately = false) { Request(true, std::move(done), isImmediately); }
    void Hide(Callback<> done = {}, bool isImmediately = false) { Request(false, std::move(done), isImmediately); }

private:
    void Request(bool show, Callback<> done, bool isImmediately);
    Routine Direct(bool show, Callback<> done);
    void Finish(bool show, const Callback<>& done);
    void Apply(float alpha, float scale);

    RoutineHandle _coDirecting;
    std::optional<bool> _isShown;
};
