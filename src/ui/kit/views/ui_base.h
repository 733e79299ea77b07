#pragma once

#include "engine/engine.h"

class Button;
class Toggle;

// Whatever hears of its controls through one operation for each kind.
class IClickEventable {
public:
    virtual void OnButtonEvent(Ref<Button> button) = 0;
    virtual void OnToggleEvent(Ref<Toggle> toggle) = 0;

protected:
    ~IClickEventable() = default;
};

// Base of a screen or widget that tells its controls apart by comparing them with its links.
class UIBase : public Component, public IClickEventable {
public:
    void OnButtonEvent(Ref<Button>) override {}
    void OnToggleEvent(Ref<Toggle>) override {}

    // For templates: the control reports to this view from now on.
    Ref<Button> Bind(Ref<Button> button);
    Ref<Toggle> Bind(Ref<Toggle> toggle);
};

// Remembers the one view that is mounted.
namespace AssignHelper {
bool MountUI(const Ref<IClickEventable>& view);
// Does nothing unless this view is the mounted one.
void UnmountUI(const Ref<IClickEventable>& view);
Ref<IClickEventable> Mounted();
}  // namespace AssignHelper
