/*
 * Passes control events on to a view and keeps a reference to one mounted view for the run.
 * Mounting replaces the earlier view without telling it.
 */
#include "ui/kit/views/ui_base.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"

namespace {

struct Mount {
    Ref<IClickEventable> mountedScript;
};

}  // namespace

Ref<Button> UIBase::Bind(Ref<Button> button) {
    // Capturing the control lets the one shared operation tell which control fired.
    button->onClick.Add(this, [this, button] { OnButtonEvent(button); });
    return button;
}

Ref<Toggle> UIBase::Bind(Ref<Toggle> toggle) {
    toggle->onValueChanged.Add(this, [this, toggle](bool) { OnToggleEvent(toggle); });
    return toggle;
}

bool AssignHelper::MountUI(const Ref<IClickEventable>& view) {
    if (!view) {
        Log::Error("[AssignHelper.MountUI] The view or its object is missing.");
        return false;
    }
    PerRun<Mount>().mountedScript = view;
    return true;
}

void AssignHelper::UnmountUI(const Ref<IClickEventable>& view) {
    // A view that closes after another has mounted must not clear its successor.
    if (Mounted() == view) PerRun<Mount>().mountedScript = {};
}

Ref<IClickEventable> AssignHelper::Mounted() { return PerRun<Mount>().mountedScript; }
