#pragma once

#include "engine/engine.h"
#include "world/zones/camera_side_reach.h"

class SpriteRenderer;

// Pictures of a station's mark on the floor that are drawn over everything, the player too, while he stands near it.
// With the camera behind him, a chef who stops short of the mark covers it with his body, and a player takes him to
// stand on it: while his figure lies over the mark on the screen and the ring at his feet does not touch it, the whole
// mark shows over him where it lies on the floor, so that it is plain that his feet fall short of it. Over his hat it
// is see-through, and its rim is drawn there in a dark shade of its colour, which reads on a white floor and a white
// hat where a white one was lost: a rim alone there read as a ring round his head, and players took him to stand in
// it. Over his face nothing of it is drawn, for even see-through it hid his face. Once the ring touches it, or the mark
// lies behind his legs as its spot's trigger takes him there, only its edge does, and only where it lies no higher than
// his legs.
class SeenPastThePlayer : public Component {
public:
    // The share of his figure on the screen, from his feet up, that his legs take, that lies below his head, and below
    // his hat.
    static constexpr float LEGS = 0.35f, BELOW_THE_HEAD = 0.42f, BELOW_THE_HAT = 0.67f;

    // How solid the mark is drawn over his head.
    static constexpr float OVER_THE_HEAD_ALPHA = 0.35f;

    Ref<SpriteRenderer> edge, whole, rim, overTheHead;
    // How near the player's feet come to its middle, along the floor, before its edge shows.
    float reach = 1.6f;
    // How far from its middle his feet may be while his figure can still lie over it on the screen: as far as a figure
    // of 2.3 m hides the floor behind him at the camera's pitch, and the mark's radius.
    float covers = 2.4f;
    // How near to its middle the middle of his feet is when the ring round them touches it.
    float touch = 0.95f;
    // How much further its spot takes him on the camera's side, and how much further still while he heads onto it.
    CameraSideReach cameraSide, headedFor;
    // The floor beside it that its spot takes in as well, where there is any.
    Ref<SpotTrigger> spot;
    LINKS(edge, whole, rim, overTheHead)

    void Update() override;
    void OnDisable() override;
};
