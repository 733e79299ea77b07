#pragma once

#include <vector>
#include "engine/ui/rect_transform.h"

// A popup's entrance: the window slides up, its panels fade in one after another, and the way out comes last. Every
// part is optional.
class InAppPopupTransition : public Component {
public:
    Ref<Transform> popup;
    std::vector<Ref<CanvasGroup>> canvasGroups;
    Ref<CanvasGroup> button;
    Ref<GameObject> close;
    std::vector<Ref<GameObject>> particles;

    void OnEnable() override { StartRoutine("CO_Enable", CO_Enable()); }

private:
    Routine CO_Enable();
    void ShowParticles(bool shown) const;
};
