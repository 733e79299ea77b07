#pragma once

#include "engine/scene/transform.h"

class MeshRenderer;
class SkinnedMeshRenderer;

// Dresses a model in one of the player's outfits.
class PlayerSkin : public Component {
public:
    Ref<SkinnedMeshRenderer> playerMeshRenderer;
    Ref<MeshRenderer> playerHatMeshRenderer;
    LINKS(playerMeshRenderer, playerHatMeshRenderer)

    // An index without a look changes nothing that shows.
    void Change(int index);
    // -1 before the first change.
    int CurrentIndex() const { return _currentIndex; }

private:
    int _currentIndex = -1;
};
