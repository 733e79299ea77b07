#pragma once

#include <vector>

#include "engine/engine.h"

class Canvas;
class SpriteRenderer;

// Hides a label over the world, with all that is drawn beneath this object, while any of it would lie under the top bar
// or a side button, so that it shows whole or not at all: a sliver of a price or an order beside a button would be
// misread, or taken for a part of the HUD. Once hidden, it shows again only when clear by a little more, so that it
// does not flicker at the rim. Disabling this shows it for good.
class HiddenUnderTheHud : public Component {
public:
    void LateUpdate() override;
    void OnDisable() override;

    bool IsHidden() const { return _hidden; }

private:
    void Show(bool show);

    bool _hidden = false, _found = false;
    // In metres: the furthest that a corner of the label has been from this object.
    float _reach = 0;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<SpriteRenderer>> _pictures;
};
