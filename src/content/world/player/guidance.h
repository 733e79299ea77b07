#pragma once

#include "engine/core/ref.h"

class Transform;

// The pooled arrow and its pointer, and the joystick's pictures.
void RegisterGuidance();

// On a canvas under all others, so that it gets the touches that nothing else wants.
void AddJoystick(const Ref<Transform>& root);
