#pragma once

// When a popup may open, and how it opens.
#include "engine/core/curve.h"
#include "engine/scene/transform.h"

class CanvasGroup;

namespace Common::Helper {

// Either flag overrides the camera's gate, but not the restore, the opening cut-scene or a transition.
bool ShowEnable(bool forceOpen = false, bool isTutorial = false);
Routine ShowEnableWait();
// Whether the camera is away on its visits or the doors are moving: what keeps a screen shut for a moment only.
bool IsPassing();

// Fades the group in, if there is one, and then grows the contents.
Routine ShowPopup(Ref<CanvasGroup> group, Ref<Transform> contents, Curve curve);
Routine Co_ChangeCanvasAlpha(Ref<CanvasGroup> group, float begin, float end, float duration);
Routine Co_ChangeScale(Ref<Transform> target, Curve curve, Vec3 begin, Vec3 end, float duration);

// Whether the point, or else the pointer, is over the interface.
bool IsPointerOverUIObject();
bool IsPointerOverUIObject(Vec2 screenPoint);

}  // namespace Common::Helper
