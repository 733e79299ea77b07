#pragma once

#include <vector>

#include "engine/engine.h"

class Camera;
class Collider;
class Drawable;
class HiddenUnderTheHud;
class MarkOnTheFloor;
struct Solid;

// Draws a pad's outline, picture and price over the chef while his figure covers any of the pad's tile on the screen
// and the ring at his feet does not reach it. With the camera's pitch, a chef who stops just short of the pad on the
// camera's side covers its middle and its price with his body and hat, or its rim with his coat, and a player takes him
// to stand on it while nothing is paid: drawn over him, the pad plainly lies beyond his feet. Once the ring touches it,
// he is on it, and it lies under him again. While its face would lie over his body or his head, the face is drawn under
// him, as the labels that stand up are, and the outline alone stays over him: faded over his hat, the price still hid
// him.
class PadOverThePlayer : public Component {
public:
    // The pad's tile, and the trigger that takes the player onto it.
    Ref<MarkOnTheFloor> tile;
    Ref<Collider> trigger;
    // What is drawn over him, with all that lies under them.
    std::vector<Ref<Transform>> parts;
    // Its icon and price.
    Ref<HiddenUnderTheHud> face;
    LINKS(tile, trigger, parts, face)

    void LateUpdate() override;
    void OnDisable() override;

    bool IsOverThePlayer() const { return _isOver; }
    // Draws the pad over the player's figure, each of its layers still over those under it, or back in its place.
    void SetOver(bool over);
    // Whether the figure of a chef whose body is `body`, whose feet are at `feet` and who heads along `heading` covers
    // any of the pad's tile on the screen while the trigger does not take him.
    bool CoversItShort(const Camera& camera, const Solid& body, Vec3 feet, Vec3 heading) const;

private:
    // Whether its face, drawn over him, lies over his figure above his legs.
    bool FaceIsOverHim(const Camera& camera) const;
    // While the pad is drawn over him, draws its face in its own place, under him, or over him with the rest.
    void SetFaceUnderHim(bool under);

    bool _isOver = false, _isFaceUnderHim = false;
    struct Drawn {
        Ref<Drawable> drawable;
        // In its own place, and over him.
        int sortingOrder, overOrder;
        bool drawOnTop, onFace;
    };
    std::vector<Drawn> _drawn;
};
