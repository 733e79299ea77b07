#pragma once

#include "engine/engine.h"

class SpriteRenderer;

// A picture that is drawn over everything, the player too, while he stands near it: the edge of a station's mark on
// the floor, which his body hides when he stops just short of it with the camera behind him.
class SeenPastThePlayer : public Component {
public:
    Ref<SpriteRenderer> picture;
    // How near the player's feet come to its middle, along the floor, before it shows.
    float reach = 1.6f;
    LINKS(picture)

    void Update() override;
    void OnDisable() override;
};
