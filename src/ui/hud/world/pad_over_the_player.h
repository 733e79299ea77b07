#pragma once

#include <array>
#include <optional>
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
// him. Under him, his body hid the price ("Expand 31?"), so while he stands there the face stands aside of his figure
// along the floor, as little as clears it with its middle still over the tile, and is drawn over him with the outline:
// the price beside him reads whole, on the pad that plainly lies beyond his feet.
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

    // On the screen, in pixels: how far its face stands aside from its place, clear of him.
    Vec2 Aside() const { return _aside; }

private:
    // Whether its face, drawn over him, lies over his figure above his legs.
    bool FaceIsOverHim(const Camera& camera) const;
    // The least shift on the screen that takes the face, from its own place, off his figure above his legs with its
    // middle still over the tile; none where no shift to a side or up does.
    std::optional<Vec2> AsideOfHim(const Camera& camera) const;
    // Moves the face's pictures and texts that far from their places on the screen, along the floor.
    void StandAside(const Camera& camera, Vec2 pixels);
    // The tile's corners on the screen.
    std::array<Vec2, 4> TileOnScreen(const Camera& camera) const;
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
    Vec2 _aside{0};
    // The face's parts, which stand aside, and where each stands in its own place.
    std::vector<std::pair<Ref<Transform>, Vec3>> _faceParts;
};
