#pragma once

#include "engine/render/roster.h"
#include "engine/scene/transform.h"

// On the way out of a screen or a popup, such as its close button: the back key, Escape on a desktop, taps it. It does
// so only where a tap at its middle would reach it, so that whatever stands over it, another popup or a tutorial's dim,
// keeps the key from it as it keeps a finger, and the control refuses the key as it refuses a tap.
class BackKeyTarget final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    RosterSlot _slot;
};

namespace BackKey {

// Taps the way out that lies in front, if a tap would reach one. Gives whether it tapped one. The event system calls it
// when the back key goes down.
bool Press();
// Whether a press would tap one now.
bool CanPress();

}  // namespace BackKey
